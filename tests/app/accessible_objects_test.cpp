// The clock face's accessible objects on a real clock window of this process: every object a
// query makes ends when the reader lets it go, however often it is asked.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include "tests/support/clock_window_test.h"
#include "win32/standard_accessible.h"

namespace {

constexpr int kQueries = 1000;

class AccessibleObjectsTest : public ClockWindowTest {
 protected:
  void SetUp() override {
    ClockWindowTest::SetUp();
    apartment_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    // Only a successful CoInitializeEx, S_FALSE included, may be balanced by CoUninitialize; the
    // initial E_FAIL covers a setup that never got that far.
    if (SUCCEEDED(apartment_)) CoUninitialize();
    ClockWindowTest::TearDown();
  }

  // The caller owns the one reference returned and must release it. The status is dropped, so a
  // failed query shows as null.
  IAccessible* Query() {
    void* object = nullptr;
    AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, &object);
    return static_cast<IAccessible*>(object);
  }

  HRESULT apartment_ = E_FAIL;
};

VARIANT Child(LONG id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

TEST_F(AccessibleObjectsTest, NothingIsLeftAfterAThousandQueries) {
  // Counted as a difference, so objects alive before the test do not matter.
  const std::int32_t before = LiveAccessibleObjects();
  for (int i = 0; i < kQueries; ++i) {
    IAccessible* face = Query();
    ASSERT_NE(face, nullptr) << "query " << i;
    BSTR text = nullptr;
    EXPECT_EQ(face->get_accName(Child(1), &text), S_OK);
    SysFreeString(text);
    text = nullptr;
    EXPECT_EQ(face->get_accValue(Child(2), &text), S_OK);
    SysFreeString(text);
    IDispatch* dispatch = nullptr;
    // QueryInterface adds a reference of its own, so each round needs both releases below; one
    // missed release per round would leave the count up to 1000 too high.
    ASSERT_EQ(face->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    dispatch->Release();
    face->Release();
  }
  EXPECT_EQ(LiveAccessibleObjects(), before);
}

TEST_F(AccessibleObjectsTest, AnObjectLivesWhileHeldAndAnswersOnlyItsOwnChildren) {
  const std::int32_t before = LiveAccessibleObjects();
  IAccessible* face = Query();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(LiveAccessibleObjects(), before + 1);

  IEnumVARIANT* children = nullptr;
  EXPECT_EQ(face->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children)),
            E_NOINTERFACE);
  EXPECT_EQ(children, nullptr);
  IOleWindow* oleWindow = nullptr;
  ASSERT_EQ(face->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&oleWindow)), S_OK);
  HWND window = nullptr;
  EXPECT_EQ(oleWindow->GetWindow(&window), S_OK);
  EXPECT_EQ(window, window_);
  oleWindow->Release();

  // Ids just outside the valid ones: 0 is the face itself, 1 and 2 are its lines.
  for (const LONG id : {3L, -1L}) {
    // A non-null start value, never dereferenced, so the null check proves that the call cleared
    // it.
    BSTR text = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(face->get_accValue(Child(id), &text), E_INVALIDARG) << "child " << id;
    EXPECT_EQ(text, nullptr);
  }
  IDispatch* line = reinterpret_cast<IDispatch*>(1);
  // S_FALSE with a null pointer means that the line is a simple element, answered through its
  // parent and without an object of its own.
  EXPECT_EQ(face->get_accChild(Child(1), &line), S_FALSE);
  EXPECT_EQ(line, nullptr);

  // Release returns the references left, so 0 shows that the queries above kept none.
  EXPECT_EQ(face->Release(), 0u);
  EXPECT_EQ(LiveAccessibleObjects(), before);
}

TEST_F(AccessibleObjectsTest, WithoutOleaccTheWindowGetsThePlatformsOwnObject) {
  const LateLibrary oleacc = OleaccDll;
  // The library is replaced for one query only and put back before the first assertion, since a
  // failing ASSERT_NE returns at once and would leave later tests without it.
  OleaccDll = LateLibrary("zelvane-missing.dll");
  const std::int32_t before = LiveAccessibleObjects();
  IAccessible* client = Query();
  OleaccDll = oleacc;
  ASSERT_NE(client, nullptr);
  // An unchanged count shows that the object is not one of the program's own.
  EXPECT_EQ(LiveAccessibleObjects(), before);
  LONG children = -1;
  EXPECT_EQ(client->get_accChildCount(&children), S_OK);
  EXPECT_EQ(children, 0);
  VARIANT role;
  VariantInit(&role);
  EXPECT_EQ(client->get_accRole(Child(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(role.vt, VT_I4);
  EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
  client->Release();
}

}  // namespace
