#pragma once
// The two dialogs that the clock window's popup menu opens, modal to the clock window.
#include <windows.h>

void OpenAboutBox(HWND owner);
void OpenSettingBox(HWND owner);
