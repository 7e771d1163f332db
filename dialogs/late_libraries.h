#pragma once
// The two system DLLs that the clock itself does without, COMCTL32 (the settings dialog's tab
// strip, image list and up-down controls) and SHELL32 (the release of dropped files, and the
// icon in the notification area), loaded when they are first needed rather than at start-up: a
// clock that runs all day, without its icon and with its settings opened rarely, should not
// carry them for the whole run. Every call into them goes through here.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <shellapi.h>

#include "win32/late_library.h"

// The two DLLs. A test may give either another file name (one that does not exist) and put it
// back afterwards.
extern LateLibrary CommonControlsDll;
extern LateLibrary ShellDll;

// Loads COMCTL32 and registers the window classes of the tab strip and the up-down control
// (which a second time costs nothing); false when that fails, and then no settings dialog can
// be made.
bool LoadCommonControls();

// ImageList_Create, ImageList_ReplaceIcon and ImageList_Destroy. Without COMCTL32 there is no
// list, no icon is added and nothing is destroyed.
HIMAGELIST CreateImageList(int width, int height, UINT flags, int initial, int growth);
int ReplaceImageListIcon(HIMAGELIST list, int index, HICON icon);
void DestroyImageList(HIMAGELIST list);

// DragFinish. Without SHELL32 the list of dropped files is left to the system.
void FinishDrop(HDROP drop);

// Shell_NotifyIconW, for the clock's icon in the notification area; FALSE without SHELL32, and
// then the clock runs without its icon.
BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data);
