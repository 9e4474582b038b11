# Cross-building for 64-bit Windows on Debian with mingw-w64 against a static
# Qt (make windows; scripts/build-windows.sh names the Qt with QUORVANE_WIN_QT).
# The posix thread model: the win32 one has no std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QUORVANE_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QUORVANE_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVANE_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVANE_MINGW}-windres)

# The Qt folder is where its CMake files and libraries are found; the
# programs in its bin/ (moc, rcc) are Linux ones and are run from there.
if(NOT QUORVANE_WIN_QT AND DEFINED ENV{QUORVANE_WIN_QT})
  set(QUORVANE_WIN_QT $ENV{QUORVANE_WIN_QT})
endif()
if(NOT QUORVANE_WIN_QT)
  message(FATAL_ERROR "Name the Qt for Windows: -DQUORVANE_WIN_QT=<folder with lib/cmake/Qt5>")
endif()
# try_compile runs in a project of its own and must see the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUORVANE_WIN_QT)
set(CMAKE_FIND_ROOT_PATH ${QUORVANE_WIN_QT} /usr/${QUORVANE_MINGW})
set(CMAKE_PREFIX_PATH ${QUORVANE_WIN_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One .exe that needs no DLL beside Windows' own.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
# A release .exe carries no symbols: 20 MB rather than several times that.
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")
add_compile_definitions(UNICODE _UNICODE)
# Else FindZLIB takes libz.dll.a, and the .exe wants a zlib1.dll beside it.
set(ZLIB_USE_STATIC_LIBS ON)

# The Linux Qt's lrelease compiles the translations; the Windows Qt has none.
set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools CACHE PATH "")

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
