# The Windows build's own settings, read by the top CMakeLists.txt on Windows
# only: the program as a window program with its icon and version, and the
# static Qt's plugins that are not linked by themselves.
enable_language(RC)

get_target_property(quorvane_qt_type Qt5::Core TYPE)
# A static Qt brings the windows platform plugin and the image plugins of the
# modules linked, and no other platform: `quorvane export` and the tests ask
# for offscreen (minimal as the last resort), which then "could not be
# initialized". A shared Qt finds its plugins in its folder at run time.
function(quorvane_static_plugins target)
  if(quorvane_qt_type STREQUAL "STATIC_LIBRARY")
    qt5_import_plugins(${target} INCLUDE Qt5::QOffscreenIntegrationPlugin Qt5::QMinimalIntegrationPlugin)
  endif()
endfunction()

# The .exe's icon: the scalable one drawn at the sizes Explorer shows, by
# packaging/'s drawing tool built for the build machine (QUORVANE_ICON_RENDERER,
# as make windows builds it), and put together by icotool (Debian's
# icoutils). Without the tool, the 64-pixel images/icon.png alone.
set(QUORVANE_ICON_RENDERER "" CACHE FILEPATH
    "quorvane_render_icon built for the build machine, to draw the .exe's icon from the SVG")
find_program(QUORVANE_ICOTOOL icotool)

function(quorvane_windows_program target)
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  quorvane_static_plugins(${target})

  # Windows wants four numbers: a release of 2021-03-09 is 2021,3,9,0.
  string(REPLACE "-" ";" parts ${QUORVANE_RELEASE_DATE})
  set(QUORVANE_RC_VERSION)
  foreach(part ${parts})
    string(REGEX REPLACE "^0+([0-9])" "\\1" part ${part})
    string(APPEND QUORVANE_RC_VERSION "${part},")
  endforeach()
  string(APPEND QUORVANE_RC_VERSION "0")

  set(dir ${CMAKE_BINARY_DIR}/windows)
  set(QUORVANE_RC_ICON)
  if(QUORVANE_ICOTOOL)
    set(ico ${dir}/quorvane.ico)
    if(QUORVANE_ICON_RENDERER AND EXISTS ${QUORVANE_ICON_RENDERER})
      set(svg ${CMAKE_SOURCE_DIR}/images/quorvane.svg)
      set(draw)
      set(pngs)
      foreach(size 16 24 32 48 64 128 256)
        set(png ${dir}/icon-${size}.png)
        list(APPEND draw COMMAND ${QUORVANE_ICON_RENDERER} ${svg} ${png} ${size})
        # The large one stays PNG inside the .ico, as Windows reads it.
        if(size EQUAL 256)
          list(APPEND pngs --raw=${png})
        else()
          list(APPEND pngs ${png})
        endif()
      endforeach()
      add_custom_command(OUTPUT ${ico} ${draw}
        COMMAND ${QUORVANE_ICOTOOL} -c -o ${ico} ${pngs}
        DEPENDS ${svg} ${QUORVANE_ICON_RENDERER}
        COMMENT "Icon of the .exe"
        VERBATIM)
    else()
      add_custom_command(OUTPUT ${ico}
        COMMAND ${QUORVANE_ICOTOOL} -c -o ${ico} ${CMAKE_SOURCE_DIR}/images/icon.png
        DEPENDS ${CMAKE_SOURCE_DIR}/images/icon.png
        COMMENT "Icon of the .exe (64 pixels only: no QUORVANE_ICON_RENDERER)"
        VERBATIM)
    endif()
    add_custom_target(${target}_ico DEPENDS ${ico})
    add_dependencies(${target} ${target}_ico)
    set(QUORVANE_RC_ICON "IDI_ICON1 ICON \"${ico}\"")
  else()
    message(STATUS "icotool not found: quorvane.exe has no icon of its own")
  endif()

  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/quorvane.rc.in ${dir}/quorvane.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/quorvane.rc)
  if(QUORVANE_ICOTOOL)
    set_source_files_properties(${dir}/quorvane.rc PROPERTIES OBJECT_DEPENDS ${ico})
  endif()
endfunction()

# A test program run under wine by ctest (make check-windows makes the wine
# prefix). Wine hands a Windows program no QT_* variable, only WINEQT_* ones
# under the plain name; and QtTest's output, with no console to write to, goes
# to a log that scripts/check-windows.sh reads back. Extra arguments go to the
# program (a test function to run, say).
set(QUORVANE_WINE_TEST_LOGS ${CMAKE_BINARY_DIR}/test-logs)
file(MAKE_DIRECTORY ${QUORVANE_WINE_TEST_LOGS})
function(quorvane_wine_test test program)
  set(options ${ARGN})
  cmake_parse_arguments(arg "" "PLATFORM" "" ${options})
  if(NOT arg_PLATFORM)
    set(arg_PLATFORM offscreen)
  endif()
  add_test(NAME ${test}
           COMMAND ${program} ${arg_UNPARSED_ARGUMENTS} -o ${QUORVANE_WINE_TEST_LOGS}/${test}.txt,txt)
  set_tests_properties(${test} PROPERTIES TIMEOUT 300 ENVIRONMENT
    "WINEQT_QPA_PLATFORM=${arg_PLATFORM};WINEQT_QPA_FONTDIR=Z:${QUORVANE_TEST_FONTS}/fonts;WINEQT_LOGGING_TO_CONSOLE=1;QT_QPA_PLATFORM=${arg_PLATFORM}")
endfunction()
