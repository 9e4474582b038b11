; The Windows installer (make package-windows; scripts/package-windows.sh
; gives the defines below). It installs for the user who runs it, without
; administrator rights, into %LOCALAPPDATA%\Programs\Quorvane: quorvane.exe
; with its examples and translations beside it. The Start-menu entry starts
; the window in the user's own folder (%USERPROFILE%\Quorvane), which the
; program seeds from the examples at its first start; the uninstaller removes
; what was installed, file by file, and never that folder nor anything the
; user put in the program's.
;
; Defines: VERSION (2021.03.09, say), RELEASE_DATE (2021-03-09), VI_VERSION
; (2021.3.9.0), OUTFILE, FILES (the folder of install.nsh and uninstall.nsh,
; the file lists written from the staged tree), INSTALLED_KB, and ICON when
; the build drew one.

Target amd64-unicode
SetCompressor /SOLID lzma

!ifndef VERSION | RELEASE_DATE | VI_VERSION | OUTFILE | FILES | INSTALLED_KB
  !error "Run scripts/package-windows.sh: it gives VERSION, RELEASE_DATE, VI_VERSION, OUTFILE, FILES and INSTALLED_KB"
!endif

!define PRODUCT "Quorvane"
!define PUBLISHER "The Quorvane developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane"
; The menu entry passes what the desktop entry on Linux passes: the program
; then works in the user's folder wherever it is started from.
!define START_ARGUMENTS "--user-folder"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quorvane"
; An update goes where the last install went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${RELEASE_DATE}"

VIProductVersion "${VI_VERSION}"
VIFileVersion "${VI_VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "ProductVersion" "${RELEASE_DATE}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${RELEASE_DATE} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${PUBLISHER}"

!include MUI2.nsh

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvane.exe"
!define MUI_FINISHPAGE_RUN_PARAMETERS "${START_ARGUMENTS}"

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The window's own languages; the installer takes the one of the system
; when it is among them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Arabic"

Section "Quorvane"
  !include "${FILES}/install.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The entry starts in the home folder, never in the program's own, which
  ; the user can write to and would otherwise take for a grammar folder.
  SetOutPath "$PROFILE"
  CreateShortcut "$SMPROGRAMS\Quorvane.lnk" "$INSTDIR\quorvane.exe" "${START_ARGUMENTS}" \
    "$INSTDIR\quorvane.exe" 0 SW_SHOWNORMAL "" "Draws constituent trees from phrase-structure rules"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${RELEASE_DATE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Only the files installed, then their folders if nothing else is left
  ; in them (RMDir without /r).
  !include "${FILES}/uninstall.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Quorvane.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
