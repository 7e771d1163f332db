/*
 * Wraps the system's standard accessible object so that a derived class can answer some questions
 * itself and pass the rest on. CreateStandardClient obtains the standard object, a
 * StandardAccessible takes over its reference, and AnswerWithObject turns the wrapper into the
 * reply to WM_GETOBJECT. From then on reference counting alone decides how long the wrapper lives,
 * and its end releases the standard object too. The system functions used for this are looked up
 * by name at each call, so a DLL that cannot be loaded ends in a null or 0 answer.
 */
#include "win32/standard_accessible.h"

// Outside the unnamed namespace because the header declares it extern. The constexpr constructor
// only stores the name's pointer, so nothing is loaded before the first Find.
LateLibrary OleaccDll("oleacc.dll");

namespace {
LateLibrary OleAutomationDll("oleaut32.dll");
LateLibrary OleDll("ole32.dll");

// A plain integer is enough, as objects are made and released on the window's thread.
std::int32_t LiveObjects = 0;

// Calls from a reader in another process must arrive through this thread's message loop, in a
// single-threaded apartment, never on a thread of their own: the clock's state has no locks.
// Done once; the apartment lasts as long as the thread.
void JoinApartment() {
  static bool joined = false;
  if (joined) return;
  const auto initialise = OleDll.Find<decltype(CoInitializeEx)>("CoInitializeEx");
  // Leaves joined false, so the next call looks for the function again.
  if (initialise == nullptr) return;
  // A thread that is in an apartment already answers RPC_E_CHANGED_MODE or S_FALSE: either way
  // there is one.
  initialise(nullptr, COINIT_APARTMENTTHREADED);
  joined = true;
}
}  // namespace

std::int32_t LiveAccessibleObjects() {
  return LiveObjects;
}

// Being noexcept, a null from HeapAlloc makes the new expression yield null without running the
// constructor. The caller then still owns the standard object and must release it, as
// AnswerWithNew does.
void* StandardAccessible::operator new(std::size_t size, OnProcessHeap) noexcept {
  return HeapAlloc(GetProcessHeap(), 0, size);
}

void StandardAccessible::operator delete(void* memory) noexcept {
  if (memory != nullptr) HeapFree(GetProcessHeap(), 0, memory);
}

// Calls no AddRef on standard, since the caller's reference passes to this object. It must not be
// null: the forwarding methods and the destructor use it unchecked.
StandardAccessible::StandardAccessible(HWND window, IAccessible* standard)
    : window_(window), standard_(standard) {
  ++LiveObjects;
}

StandardAccessible::~StandardAccessible() {
  standard_->Release();
  --LiveObjects;
}

// IUnknown is answered through the IAccessible base whichever base is asked, because COM compares
// objects by that pointer and both bases carry an IUnknown of their own.
HRESULT StandardAccessible::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
      IsEqualIID(iid, IID_IAccessible)) {
    *object = static_cast<IAccessible*>(this);
  } else if (IsEqualIID(iid, IID_IOleWindow)) {
    *object = static_cast<IOleWindow*>(this);
  } else {
    // The standard object's other interfaces (its child enumerator among them) would speak of
    // its children, not of ours.
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The pointer handed out carries a reference that the caller must release.
  AddRef();
  return S_OK;
}

ULONG StandardAccessible::AddRef() {
  return ++references_;
}

ULONG StandardAccessible::Release() {
  // Kept in a local because references_ is gone once the object has deleted itself.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

// The IDispatch calls run on the standard object, which knows nothing of this wrapper: a call made
// by Invoke reaches its methods, not a derived class's overrides.
HRESULT StandardAccessible::GetTypeInfoCount(UINT* count) {
  return standard_->GetTypeInfoCount(count);
}
HRESULT StandardAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
  return standard_->GetTypeInfo(index, locale, info);
}
HRESULT StandardAccessible::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) {
  return standard_->GetIDsOfNames(iid, names, count, locale, ids);
}
HRESULT StandardAccessible::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) {
  return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, argumentError);
}

// Child ids go through unchanged and so are read in the standard object's numbering. A derived
// class with children of its own must override each call that takes or returns a child where the
// two would differ.
HRESULT StandardAccessible::get_accParent(IDispatch** parent) {
  return standard_->get_accParent(parent);
}
HRESULT StandardAccessible::get_accChildCount(LONG* count) {
  return standard_->get_accChildCount(count);
}
HRESULT StandardAccessible::get_accChild(VARIANT child, IDispatch** object) {
  return standard_->get_accChild(child, object);
}
HRESULT StandardAccessible::get_accName(VARIANT child, BSTR* name) {
  return standard_->get_accName(child, name);
}
HRESULT StandardAccessible::get_accValue(VARIANT child, BSTR* value) {
  return standard_->get_accValue(child, value);
}
HRESULT StandardAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return standard_->get_accDescription(child, description);
}
HRESULT StandardAccessible::get_accRole(VARIANT child, VARIANT* role) {
  return standard_->get_accRole(child, role);
}
HRESULT StandardAccessible::get_accState(VARIANT child, VARIANT* state) {
  return standard_->get_accState(child, state);
}
HRESULT StandardAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return standard_->get_accHelp(child, help);
}
HRESULT StandardAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) {
  return standard_->get_accHelpTopic(helpFile, child, topic);
}
HRESULT StandardAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT StandardAccessible::get_accFocus(VARIANT* focus) {
  return standard_->get_accFocus(focus);
}
HRESULT StandardAccessible::get_accSelection(VARIANT* selection) {
  return standard_->get_accSelection(selection);
}
HRESULT StandardAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}
HRESULT StandardAccessible::accSelect(LONG flags, VARIANT child) {
  return standard_->accSelect(flags, child);
}
HRESULT StandardAccessible::accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}
HRESULT StandardAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}
HRESULT StandardAccessible::accHitTest(LONG x, LONG y, VARIANT* child) {
  return standard_->accHitTest(x, y, child);
}
HRESULT StandardAccessible::accDoDefaultAction(VARIANT child) {
  return standard_->accDoDefaultAction(child);
}
HRESULT StandardAccessible::put_accName(VARIANT child, BSTR name) {
  return standard_->put_accName(child, name);
}
HRESULT StandardAccessible::put_accValue(VARIANT child, BSTR value) {
  return standard_->put_accValue(child, value);
}

// Answered from the stored handle, without asking the standard object.
HRESULT StandardAccessible::GetWindow(HWND* window) {
  if (window == nullptr) return E_POINTER;
  *window = window_;
  return S_OK;
}
HRESULT StandardAccessible::ContextSensitiveHelp(BOOL) {
  return E_NOTIMPL;
}

IAccessible* CreateStandardClient(HWND window) {
  const auto create =
      OleaccDll.Find<decltype(CreateStdAccessibleObject)>("CreateStdAccessibleObject");
  if (create == nullptr) return nullptr;
  // After the lookup, so that OLE32 is not loaded for nothing when OLEACC is missing, and before
  // the first COM object is made.
  JoinApartment();
  void* standard = nullptr;
  if (FAILED(create(window, OBJID_CLIENT, IID_IAccessible, &standard))) return nullptr;
  return static_cast<IAccessible*>(standard);
}

LRESULT AnswerWithObject(IAccessible* object, WPARAM wParam) {
  const auto answer = OleaccDll.Find<decltype(LresultFromObject)>("LresultFromObject");
  if (answer == nullptr) return 0;
  const LRESULT result = answer(IID_IAccessible, wParam, object);
  // A failure comes back as a negative HRESULT, which is no answer a reader could use.
  return result > 0 ? result : 0;
}

// Converts in two passes: the first counts the UTF-16 units, the second fills a BSTR of just that
// size. With UTF-8, the 4 bytes of "Zoë" count as 3 units. The length is passed explicitly, so
// text needs no terminator.
BSTR AllocateText(const char* text, std::size_t length, UINT codePage) {
  const auto allocate = OleAutomationDll.Find<decltype(SysAllocStringLen)>("SysAllocStringLen");
  if (allocate == nullptr) return nullptr;
  // No text the clock or its dialogs hold comes near this.
  constexpr std::size_t kLongestText = 4096;
  // Limiting before the cast keeps the value within an int: a length of 5000 becomes 4096, and the
  // bytes after that are dropped.
  const int byteCount = static_cast<int>(length < kLongestText ? length : kLongestText);
  const int wideCount = MultiByteToWideChar(codePage, 0, text, byteCount, nullptr, 0);
  // A length of 0 or a failed conversion ends here with a BSTR of length zero.
  if (wideCount <= 0) return allocate(L"", 0);
  const BSTR wide = allocate(nullptr, static_cast<UINT>(wideCount));
  if (wide != nullptr) MultiByteToWideChar(codePage, 0, text, byteCount, wide, wideCount);
  return wide;
}

// A VT_I4 holding 3 gives 3, a VT_EMPTY gives -1. The fallback is not 0 because that is
// CHILDID_SELF, the object itself.
LONG ChildIdOf(const VARIANT& child) {
  return child.vt == VT_I4 ? child.lVal : -1;
}
