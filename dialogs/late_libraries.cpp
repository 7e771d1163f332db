#include "dialogs/late_libraries.h"

namespace {
// The tab strip and the speed page's two spinners.
constexpr DWORD kControlClasses = ICC_TAB_CLASSES | ICC_UPDOWN_CLASS;

bool RegisterControlClasses(HMODULE library) {
  const auto initialise = reinterpret_cast<decltype(&InitCommonControlsEx)>(
      reinterpret_cast<void (*)()>(GetProcAddress(library, "InitCommonControlsEx")));
  const INITCOMMONCONTROLSEX classes{sizeof classes, kControlClasses};
  return initialise != nullptr && initialise(&classes) != FALSE;
}
}  // namespace

LateLibrary CommonControlsDll("comctl32.dll", RegisterControlClasses);
LateLibrary ShellDll("shell32.dll");

HMODULE LateLibrary::Load() {
  if (module_ != nullptr) return module_;
  // From the system folder by its full path: COMCTL32 is no known DLL, and by its name alone it
  // would first be looked for beside the program, wherever that was unzipped.
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length + 1 + lstrlenA(fileName_) >= MAX_PATH) return nullptr;
  path[length] = '\\';
  lstrcpyA(path + length + 1, fileName_);
  const HMODULE module = LoadLibraryA(path);
  if (module != nullptr && (prepare_ == nullptr || prepare_(module))) module_ = module;
  return module_;
}

bool LoadCommonControls() {
  return CommonControlsDll.Load() != nullptr;
}

HIMAGELIST CreateImageList(int width, int height, UINT flags, int initial, int growth) {
  const auto create = CommonControlsDll.Find<decltype(ImageList_Create)>("ImageList_Create");
  return create != nullptr ? create(width, height, flags, initial, growth) : nullptr;
}

int ReplaceImageListIcon(HIMAGELIST list, int index, HICON icon) {
  const auto replace =
      CommonControlsDll.Find<decltype(ImageList_ReplaceIcon)>("ImageList_ReplaceIcon");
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
