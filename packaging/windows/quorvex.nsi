; SPDX-License-Identifier: MIT
; The Windows installer: the game for the player who installs it, without administrator rights,
; with a Start-menu entry, an entry in the list of installed programs and an uninstaller; /S for
; silent installing and uninstalling. Made by the windows_installer target (packaging/windows),
; which passes VERSION, PUBLISHER, STAGING (the folder to install), INSTALLED_FILES (the
; uninstaller's steps for it), LICENCE, ICON (the program's) and OUTFILE.

Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvex"

Name "Quorvex"
OutFile "${OUTFILE}"
; Where installers for the current user put programs.
InstallDir "$LOCALAPPDATA\Programs\Quorvex"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quorvex ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=0 "ProductName" "Quorvex"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Quorvex ${VERSION} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 The Quorvex developers"

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quorvex.exe"

; No welcome page: NSIS's own text there advises closing every other program so that system
; files can be updated, and this installer touches none.
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The game's languages; the first is used where the player's own is none of them. Both the
; installer and the uninstaller take the player's Windows language by themselves.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"

; Named after the buttons of Windows' own message box in each language.
LangString GameRunning ${LANG_ENGLISH} "Quorvex is running. Close it, then choose Retry."
LangString GameRunning ${LANG_GERMAN} \
    "Quorvex läuft. Beenden Sie es und wählen Sie dann Wiederholen."
LangString GameRunning ${LANG_FRENCH} \
    "Quorvex est en cours d'exécution. Fermez-le, puis choisissez Réessayer."
LangString GameRunning ${LANG_SPANISH} "Quorvex se está ejecutando. Ciérrelo y elija Reintentar."

Section
    SetOutPath "$INSTDIR"
    File /r "${STAGING}\*.*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    ; Straight in the Start menu's programs: a folder for a single entry is no longer the custom.
    CreateShortCut "$SMPROGRAMS\Quorvex.lnk" "$INSTDIR\quorvex.exe" "" "$INSTDIR\quorvex.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quorvex"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quorvex.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the list of installed programs reads it.
    ${GetSize} "$INSTDIR" "/S=0K /G=1" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Everything the installer put there, and no more: the player's record (%LOCALAPPDATA%\Quorvex)
; and settings (HKCU\Software\Quorvex) stay, as uninstalling the Linux package leaves them.
Section "Uninstall"
    ; A running game holds its program and libraries open, and Windows deletes none of them:
    ; half the game would be left. Nothing is removed until it has ended.
    ${DoWhile} ${FileExists} "$INSTDIR\quorvex.exe"
        ClearErrors
        FileOpen $0 "$INSTDIR\quorvex.exe" a
        ${IfNot} ${Errors}
            FileClose $0
            ${Break}
        ${EndIf}
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY +2
        Abort
    ${Loop}
    !include "${INSTALLED_FILES}"
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Quorvex.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
