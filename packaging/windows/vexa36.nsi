; SPDX-License-Identifier: MIT
; The Vexa36 installer: the package's tree (both architectures) under
; Program Files, Start-menu entries, and an uninstaller registered with
; Add/Remove Programs. Silent with /S; /D=<folder> (last, unquoted) chooses
; the folder. packaging/windows/pack.sh defines VERSION, OUTFILE, LICENSE_FILE
; and the two file lists that it writes from the package's tree.
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include x64.nsh
!include FileFunc.nsh

!define PRODUCT "Vexa36"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexa36"
!define MENU "$SMPROGRAMS\Vexa36"
!define MENU_TOOL "${MENU}\Vexa36 command-line tool.lnk"
!define MENU_REFERENCE "${MENU}\Vexa36 API reference.lnk"
!define MENU_README "${MENU}\Vexa36 read me.lnk"
!define MENU_DEMO "${MENU}\Vexa36DEMO.lnk"
!define MENU_DEMO_ZH "${MENU}\Vexa36DEMO (中文).lnk"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
; Chosen in .onInit, unless /D= gave one.
InstallDir ""
LicenseData "${LICENSE_FILE}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup (library, tool and demo, x86 and x64)"
VIAddVersionKey "LegalCopyright" "Copyright (c) The Vexa36 contributors, MIT License"

Page license
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
  ${If} $INSTDIR == ""
    ; The 64-bit Program Files on 64-bit Windows (the same folder as
    ; $PROGRAMFILES on 32-bit Windows).
    StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
  ${EndIf}
FunctionEnd

Function un.onInit
  ${If} ${RunningX64}
    SetRegView 64
  ${EndIf}
FunctionEnd

Section "Vexa36"
  SetShellVarContext all
  !include "${INSTALL_FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The Start menu starts the programs of the machine's own word size.
  ${If} ${RunningX64}
    StrCpy $0 "$INSTDIR\x64"
  ${Else}
    StrCpy $0 "$INSTDIR\x86"
  ${EndIf}
  CreateDirectory "${MENU}"
  ; A shortcut starts in the current output folder.
  SetOutPath "$0"
  CreateShortCut "${MENU_TOOL}" "$SYSDIR\cmd.exe" "/k vexa36.exe --help" "$SYSDIR\cmd.exe" 0 \
    SW_SHOWNORMAL "" "The vexa36 command-line tool: its help, in a command prompt in its folder"
  CreateShortCut "${MENU_DEMO}" "$0\Vexa36DEMO.exe" "" "" 0 SW_SHOWNORMAL "" \
    "Vexa36DEMO: move the axes, switch outputs, read inputs"
  CreateShortCut "${MENU_DEMO_ZH}" "$0\Vexa36DEMO_zh.exe" "" "" 0 SW_SHOWNORMAL "" \
    "Vexa36DEMO (中文)"
  SetOutPath "$INSTDIR"
  CreateShortCut "${MENU_REFERENCE}" "$INSTDIR\docs\index.html" "" "" 0 SW_SHOWNORMAL "" \
    "The API reference of vexa36.dll"
  CreateShortCut "${MENU_README}" "$INSTDIR\README-windows.txt"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Vexa36 contributors"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "${MENU_TOOL}"
  Delete "${MENU_REFERENCE}"
  Delete "${MENU_README}"
  Delete "${MENU_DEMO}"
  Delete "${MENU_DEMO_ZH}"
  RMDir "${MENU}"
  ; Only the files that the installer wrote: a file of the user's in the
  ; folder stays, and so does the folder then.
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
