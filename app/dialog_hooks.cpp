#include "app/dialog_hooks.h"

// The About box (template AboutBox, AboutBoxProc) and the settings dialog (template SettingBox,
// SettingBoxProc) open here with DialogBoxParamA(module, template, owner, procedure, 0) once
// their templates and procedures are part of the program; until then the menu items do nothing.
void OpenAboutBox(HWND) {}
void OpenSettingBox(HWND) {}
