// tests/panel/PanelAccessibleTest.cpp
// The real control panel as a screen reader meets it from its own process:
// AccessibleObjectFromWindow on the canvas (COM in both processes, the
// object marshalled by oleacc), then the children's names, roles, states,
// locations and the graph's value; the default actions push and store as
// clicks do, and the changes are announced as window events. Built a second
// time for the Traditional Chinese prefix, where the names are the Chinese
// labels.
#include <doctest/doctest.h>
#include <oleacc.h>
#include <windows.h>

#include <string>
#include <vector>

#include "PanelProcess.h"
#include "PanelStore.h"
#include "PresetCurves.h"
#include "StandinClient.h"
#include "core/LabelTable.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/Poll.h"
#include "tests/support/PrefixLanguage.h"

using namespace panel_test;
using namespace testsupport;

namespace {

const UiLanguage kLanguage = testsupport::kPrefixLanguage.picked;
// Boost Volume's name as the panel's caption shows it.
const wchar_t *const kBoostName = kLanguage == UiLanguage::TraditionalChinese
                                      ? L"\u97F3\u91CF\u52A0\u5F37"
                                      : L"Boost Volume";

const long kChildren = 11;

struct Child {
  LabelId label;
  long role;
  RECT rect;  // canvas client coordinates
};

RECT Cell(int preset) {
  const LONG left = 220 + (preset / 5) * 200, top = 50 + (preset % 5) * 30;
  return RECT{left, top, left + 200, top + 30};
}

const Child kExpected[kChildren] = {
    {LBL_BOOST_VOLUME, ROLE_SYSTEM_CHECKBUTTON, {30, 40, 170, 79}},
    {LBL_VIRTUAL_3D, ROLE_SYSTEM_CHECKBUTTON, {30, 100, 170, 139}},
    {LBL_POP, ROLE_SYSTEM_RADIOBUTTON, Cell(0)},
    {LBL_LIVE, ROLE_SYSTEM_RADIOBUTTON, Cell(1)},
    {LBL_ROCK, ROLE_SYSTEM_RADIOBUTTON, Cell(2)},
    {LBL_DANCE, ROLE_SYSTEM_RADIOBUTTON, Cell(3)},
    {LBL_JAZZ, ROLE_SYSTEM_RADIOBUTTON, Cell(4)},
    {LBL_CLASSICAL, ROLE_SYSTEM_RADIOBUTTON, Cell(5)},
    {LBL_FLAT, ROLE_SYSTEM_RADIOBUTTON, Cell(6)},
    {LBL_PIANO, ROLE_SYSTEM_RADIOBUTTON, Cell(7)},
    {LBL_EQUALIZER, ROLE_SYSTEM_GRAPHIC, {220, 220, 620, 380}},
};

VARIANT ChildId(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// A text property of a child, or "(failed)".
std::wstring Text(IAccessible *object,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *), long id) {
  BSTR text = nullptr;
  std::wstring result = L"(failed)";
  if ((object->*get)(ChildId(id), &text) == S_OK && text != nullptr) result = text;
  SysFreeString(text);
  return result;
}

std::wstring Name(IAccessible *object, long id) {
  return Text(object, &IAccessible::get_accName, id);
}

std::wstring Value(IAccessible *object, long id) {
  return Text(object, &IAccessible::get_accValue, id);
}

long Int(HRESULT result, const VARIANT &v) { return result == S_OK && v.vt == VT_I4 ? v.lVal : -1; }

long Role(IAccessible *object, long id) {
  VARIANT v;
  VariantInit(&v);
  return Int(object->get_accRole(ChildId(id), &v), v);
}

long State(IAccessible *object, long id) {
  VARIANT v;
  VariantInit(&v);
  return Int(object->get_accState(ChildId(id), &v), v);
}

long Focus(IAccessible *object) {
  VARIANT v;
  VariantInit(&v);
  return Int(object->get_accFocus(&v), v);
}

RECT Location(IAccessible *object, long id) {
  long x = -1, y = -1, w = -1, h = -1;
  if (object->accLocation(&x, &y, &w, &h, ChildId(id)) != S_OK) return RECT{-1, -1, -1, -1};
  return RECT{x, y, x + w, y + h};
}

bool SameRect(const RECT &a, const RECT &b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT OnScreen(HWND canvas, RECT r) {
  POINT origin = {0, 0};
  ClientToScreen(canvas, &origin);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

// The events the panel announces, as an out-of-context hook receives them.
struct Heard {
  DWORD event;
  LONG child;
};
std::vector<Heard> theEvents;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND, LONG object, LONG child, DWORD, DWORD) {
  if (object == OBJID_CLIENT) theEvents.push_back({event, child});
}

bool HeardEvent(DWORD event, LONG child) {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  for (const Heard &h : theEvents)
    if (h.event == event && h.child == child) return true;
  return false;
}

// What a screen reader holds: COM and the canvas's object.
class Reader {
 public:
  explicit Reader(HWND canvas) {
    com_ = SUCCEEDED(CoInitialize(nullptr));
    result = AccessibleObjectFromWindow(canvas, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void **>(&object));
  }
  ~Reader() {
    if (object != nullptr) object->Release();
    if (com_) CoUninitialize();
  }
  Reader(const Reader &) = delete;
  Reader &operator=(const Reader &) = delete;

  HRESULT result;
  IAccessible *object = nullptr;

 private:
  bool com_;
};

}  // namespace

TEST_CASE("a screen reader in another process reads the canvas's eleven children") {
  REQUIRE(standin::Plug() == L"");
  ResetStore(Join({L"Enable=1", L"Surround=0"}, Bands({6, 3, 4, 5, 10, -2, 8, 4, 2, 8})));
  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  Reader reader(panel.Canvas());
  REQUIRE(reader.result == S_OK);
  REQUIRE(reader.object != nullptr);
  IAccessible *canvas = reader.object;

  long count = 0;
  CHECK(canvas->get_accChildCount(&count) == S_OK);
  CHECK(count == kChildren);
  CHECK(Role(canvas, CHILDID_SELF) == ROLE_SYSTEM_CLIENT);
  IDispatch *parent = nullptr;
  CHECK(canvas->get_accParent(&parent) == S_OK);
  CHECK(parent != nullptr);
  if (parent != nullptr) parent->Release();

  const LabelTable labels(kLanguage);
  CHECK(Name(canvas, 1) == kBoostName);
  for (long id = 1; id <= kChildren; ++id) {
    const Child &want = kExpected[id - 1];
    CAPTURE(id);
    CHECK(Name(canvas, id) == labels.GetLabel(want.label));
    CHECK(Role(canvas, id) == want.role);
    CHECK(SameRect(Location(canvas, id), OnScreen(panel.Canvas(), want.rect)));
    const long state = State(canvas, id);
    // Boost Volume is on, Virtual 3D off, no preset shown as picked; the
    // focus is on Boost Volume, where the panel opens with it.
    const long checked = id == 1 ? STATE_SYSTEM_CHECKED : 0;
    const long focusable = id == kChildren ? 0 : STATE_SYSTEM_FOCUSABLE;
    CHECK((state & (STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_UNAVAILABLE)) ==
          (checked | focusable));
    CHECK(((state & STATE_SYSTEM_FOCUSED) != 0) == (id == 1));
  }
  CHECK(Focus(canvas) == 1);
  CHECK(Value(canvas, kChildren) ==
        L"128: +2, band 2: -1, band 3: +0, 1K: +1, band 5: +6, band 6: -6, 4K: +4, "
        L"band 8: +0, 16K: -2, band 10: +4");

  // Where the pointer would find Rock.
  const RECT rock = OnScreen(panel.Canvas(), Cell(2));
  VARIANT hit;
  VariantInit(&hit);
  CHECK(Int(canvas->accHitTest(rock.left + 60, rock.top + 15, &hit), hit) == 5);
  CHECK(panel.Close());
}

TEST_CASE("the default actions push and store as clicks do, and are announced") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({});
  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  Reader reader(panel.Canvas());
  REQUIRE(reader.object != nullptr);
  IAccessible *canvas = reader.object;
  theEvents.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr,
                                       OnEvent, panel.Id(), 0, WINEVENT_OUTOFCONTEXT);
  CHECK(hook != nullptr);

  // Boost Volume: as the click with nothing stored.
  REQUIRE(standin::ClearLog() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(1)) == S_OK);
  std::vector<DriverRequest> log = WaitForPush();
  CHECK(DescribeRequests(log) ==
        DescribeRequests({SetEqualizer(kFours), SetEffects(0x4), Activate()}));
  CHECK(
      DescribeStore(ReadStore()) ==
      DescribeStore(ExpectedStore(Join(Join({L"Enable=1"}, Bands(kFours)), {L"Surround=0"}), {})));
  CHECK((State(canvas, 1) & STATE_SYSTEM_CHECKED) != 0);
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_STATECHANGE, 1); }, 5000));

  // Rock, with Boost Volume now on: its values go out, the graph shows it.
  REQUIRE(standin::ClearLog() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(5)) == S_OK);
  log = WaitForPush();
  CHECK(DescribeRequests(log) ==
        DescribeRequests({SetEqualizer(kRockValues), SetEffects(0x4), Activate()}));
  CHECK((State(canvas, 5) & STATE_SYSTEM_CHECKED) != 0);
  CHECK(Value(canvas, kChildren) ==
        L"128: +3, band 2: +2, band 3: +1, 1K: +0, band 5: -1, band 6: -1, 4K: +0, "
        L"band 8: +1, 16K: +2, band 10: +3");
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_STATECHANGE, 5); }, 5000));
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_VALUECHANGE, 11); }, 5000));

  // Taking the focus to Virtual 3D.
  CHECK(canvas->accSelect(SELFLAG_TAKEFOCUS, ChildId(2)) == S_OK);
  CHECK(Focus(canvas) == 2);
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_FOCUS, 2); }, 5000));

  if (hook != nullptr) UnhookWinEvent(hook);
  CHECK(panel.Running());
  CHECK(panel.Close());
}
