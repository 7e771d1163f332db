/*
 * Forwards calls to COMCTL32 and SHELL32 through functions looked up by name at each call. When a
 * lookup gives null, the wrapper returns a failure value or does nothing, so callers need no check
 * of their own for the DLL.
 */
#include "dialogs/late_libraries.h"

LateLibrary CommonControlsDll("comctl32.dll");
LateLibrary ShellDll("shell32.dll");

bool LoadCommonControls() {
  // The tab strip and the speed page's two spinners.
  const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
  // decltype only takes the function's type and does not use the function, so this line adds no
  // link-time import of the DLL.
  const auto initialise =
      CommonControlsDll.Find<decltype(InitCommonControlsEx)>("InitCommonControlsEx");
  return initialise != nullptr && initialise(&classes) != FALSE;
}

HIMAGELIST CreateImageList(int width, int height, UINT flags, int initial, int growth) {
  const auto create = CommonControlsDll.Find<decltype(ImageList_Create)>("ImageList_Create");
  return create != nullptr ? create(width, height, flags, initial, growth) : nullptr;
}

int ReplaceImageListIcon(HIMAGELIST list, int index, HICON icon) {
  const auto replace =
      CommonControlsDll.Find<decltype(ImageList_ReplaceIcon)>("ImageList_ReplaceIcon");
  // ImageList_ReplaceIcon itself reports failure as -1, so callers see one failure value for both
  // cases.
  return replace != nullptr ? replace(list, index, icon) : -1;
}

void DestroyImageList(HIMAGELIST list) {
  const auto destroy = CommonControlsDll.Find<decltype(ImageList_Destroy)>("ImageList_Destroy");
  if (destroy != nullptr) destroy(list);
}

void FinishDrop(HDROP drop) {
  const auto finish = ShellDll.Find<decltype(DragFinish)>("DragFinish");
  if (finish != nullptr) finish(drop);
}

BOOL NotifyIcon(DWORD message, NOTIFYICONDATAW* data) {
  const auto notify = ShellDll.Find<decltype(Shell_NotifyIconW)>("Shell_NotifyIconW");
  return notify != nullptr ? notify(message, data) : FALSE;
}
