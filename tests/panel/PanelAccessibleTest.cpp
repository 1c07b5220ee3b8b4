// tests/panel/PanelAccessibleTest.cpp
// The real control panel as a screen reader meets it from its own process:
// AccessibleObjectFromWindow on the canvas (COM in both processes, the
// objects marshalled by oleacc), then the tree (the canvas, its four
// children, the presets' group and its eight), names, roles, states,
// locations, navigation, hit testing, default actions and the graph's
// value; the default actions push and store as clicks do, and the changes
// are announced as window events, the focus at open among them.
// Built again for each language prefix, where the names and the action
// names are the labels of the language the programs pick there.
#include <doctest/doctest.h>
#include <oleacc.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "AccessibleReading.h"
#include "PanelInput.h"
#include "PanelProcess.h"
#include "PanelStore.h"
#include "PresetCurves.h"
#include "StandinClient.h"
#include "core/LabelTable.h"
#include "panel/AccessibleTree.h"
#include "tests/support/DriverRequests.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Poll.h"
#include "tests/support/PrefixLanguage.h"

using namespace panel_test;
using namespace testsupport;

namespace {

// What the panel says in its language, written out here.
struct Words {
  const wchar_t *boost;  // as the panel's caption shows it
  const wchar_t *curve;  // the graph's name
  const wchar_t *check;
  const wchar_t *uncheck;
  const wchar_t *click;
  const wchar_t *band;
};

const Words kEnglishWords = {L"Boost Volume", L"Equalizer curve", L"Check", L"Uncheck",
                             L"Click", L"Band"};
const Words kTraditionalChineseWords = {
    L"\u97F3\u91CF\u52A0\u5F37", L"\u7B49\u5316\u5668\u66F2\u7DDA", L"\u52FE\u9078",
    L"\u53D6\u6D88\u52FE\u9078", L"\u6309\u4E00\u4E0B",           L"\u983B\u6BB5"};
const Words kSimplifiedChineseWords = {
    L"\u97F3\u91CF\u52A0\u5F3A", L"\u7B49\u5316\u5668\u66F2\u7EBF", L"\u52FE\u9009",
    L"\u53D6\u6D88\u52FE\u9009", L"\u5355\u51FB",                 L"\u9891\u6BB5"};

// The language the prefix's row says the programs pick there.
const UiLanguage kLanguage = testsupport::kPrefixLanguage.picked;
const Words &kWords = ForUiLanguage<const Words &>(kLanguage, kEnglishWords,
                                                   kTraditionalChineseWords,
                                                   kSimplifiedChineseWords);

// The canvas's children and the group's, by child id.
constexpr long kBoostChild = 1, kSurroundChild = 2, kPresetsChild = 3, kGraphChild = 4;
constexpr long kCanvasChildren = 4;

RECT Cell(int preset) {
  const LONG left = 220 + (preset / 5) * 200, top = 50 + (preset % 5) * 30;
  return RECT{left, top, left + 200, top + 30};
}

const RECT kBoostRect = {30, 40, 170, 79};
const RECT kSurroundRect = {30, 100, 170, 139};
const RECT kGraphRect = {220, 220, 620, 380};
const RECT kPresetsRect = {220, 50, 620, 200};  // the cells of the eight presets

const LabelId kPresetLabels[kTargetPresets] = {LBL_POP,  LBL_LIVE,      LBL_ROCK, LBL_DANCE,
                                               LBL_JAZZ, LBL_CLASSICAL, LBL_FLAT, LBL_PIANO};

// "Band 1: +2, Band 2: -1, Band 3: 0, ..." in the panel's language.
std::wstring GraphValue(const std::vector<int> &levels) {
  std::wstring text;
  for (size_t i = 0; i < levels.size(); ++i) {
    if (i > 0) text += L", ";
    text += kWords.band;
    text += L" " + std::to_wstring(i + 1) + L": ";
    if (levels[i] > 0) text += L"+";
    text += std::to_wstring(levels[i]);
  }
  return text;
}

// The events the panel announces, as an out-of-context hook receives them.
struct Heard {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};
std::vector<Heard> theEvents;

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
  theEvents.push_back({event, window, object, child});
}

void PumpEvents() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

bool HeardEvent(DWORD event, LONG object, LONG child) {
  PumpEvents();
  for (const Heard &h : theEvents)
    if (h.event == event && h.object == object && h.child == child) return true;
  return false;
}

const LONG kPresetsObject = TreeObjectId(kPresetGroupNode);

// A hook on every process's events, from before the panel starts.
class EventHook {
 public:
  EventHook(DWORD first, DWORD last, DWORD process = 0) {
    theEvents.clear();
    hook_ = SetWinEventHook(first, last, nullptr, OnEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  }
  ~EventHook() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
  }
  EventHook(const EventHook &) = delete;
  EventHook &operator=(const EventHook &) = delete;
  bool Set() const { return hook_ != nullptr; }

 private:
  HWINEVENTHOOK hook_;
};

void CheckLed(const Led &got, const Led &want) {
  CHECK(got.result == want.result);
  CHECK(got.id == want.id);
  CHECK(got.role == want.role);
}

// Starts the panel on `stored` with the headset plugged in, and gives its
// canvas's object as a screen reader in this process gets it.
AccessiblePtr StartPanel(PanelProcess &panel, const std::vector<std::wstring> &stored) {
  REQUIRE(standin::Plug() == L"");
  ResetStore(stored);
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  HRESULT result = E_FAIL;
  AccessiblePtr canvas = CanvasObject(panel.Canvas(), result);
  REQUIRE(result == S_OK);
  REQUIRE(canvas != nullptr);
  return canvas;
}

DWORD ProcessOf(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process;
}

}  // namespace

TEST_CASE("a screen reader in another process reads the canvas's tree") {
  PanelProcess panel;
  const AccessiblePtr canvasObject =
      StartPanel(panel, Join({L"Enable=1", L"Surround=0"}, Bands({6, 3, 4, 5, 10, -2, 8, 4, 2, 8})));
  IAccessible *canvas = canvasObject.get();
  const HWND window = panel.Canvas();

  // The canvas itself: a client that has the focus, its parent the system's.
  long count = 0;
  CHECK(canvas->get_accChildCount(&count) == S_OK);
  CHECK(count == kCanvasChildren);
  CHECK(Role(canvas, CHILDID_SELF) == ROLE_SYSTEM_CLIENT);
  CHECK((State(canvas, CHILDID_SELF) & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) ==
        (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED));
  CHECK(canvas->accSelect(SELFLAG_TAKEFOCUS, ChildId(CHILDID_SELF)) == S_OK);
  CHECK(ParentObject(canvas) != nullptr);

  // Its four children. Boost Volume is on, Virtual 3D off, no preset picked;
  // the focus is on Boost Volume, where the panel opens with it.
  const LabelTable labels(kLanguage);
  struct Child {
    long id;
    std::wstring name;
    long role;
    RECT rect;
    long state;  // of checked, focusable, focused and unavailable
    const wchar_t *action;
  };
  const Child children[] = {
      {kBoostChild, kWords.boost, ROLE_SYSTEM_CHECKBUTTON, kBoostRect,
       STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, kWords.uncheck},
      {kSurroundChild, labels.GetLabel(LBL_VIRTUAL_3D), ROLE_SYSTEM_CHECKBUTTON, kSurroundRect,
       STATE_SYSTEM_FOCUSABLE, kWords.check},
      {kPresetsChild, labels.GetLabel(LBL_EQUALIZER), ROLE_SYSTEM_GROUPING, kPresetsRect, 0,
       L"(failed)"},
      {kGraphChild, kWords.curve, ROLE_SYSTEM_GRAPHIC, kGraphRect, 0, kWords.click},
  };
  const long flags = STATE_SYSTEM_CHECKED | STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED |
                     STATE_SYSTEM_UNAVAILABLE;
  for (const Child &c : children) {
    CAPTURE(c.id);
    CHECK(Name(canvas, c.id) == c.name);
    CHECK(Role(canvas, c.id) == c.role);
    CHECK(SameRect(Location(canvas, c.id), OnScreen(window, c.rect)));
    CHECK((State(canvas, c.id) & flags) == c.state);
    CHECK(DefaultAction(canvas, c.id) == c.action);
  }
  CHECK(DefaultAction(canvas, CHILDID_SELF) == L"(failed)");
  CHECK(Value(canvas, kGraphChild) == GraphValue({2, -1, 0, 1, 6, -6, 4, 0, -2, 4}));

  // The group is an object of its own; the others are simple elements.
  HRESULT result = S_OK;
  for (long id : {kBoostChild, kSurroundChild, kGraphChild}) {
    CAPTURE(id);
    CHECK(ChildObject(canvas, id, result) == nullptr);
    CHECK(result == S_FALSE);
  }
  for (long id : {0L, kCanvasChildren + 1}) {
    CAPTURE(id);
    CHECK(ChildObject(canvas, id, result) == nullptr);
    CHECK(result == E_INVALIDARG);
  }
  const AccessiblePtr presetsObject = ChildObject(canvas, kPresetsChild, result);
  REQUIRE(presetsObject != nullptr);
  IAccessible *presets = presetsObject.get();

  // The group: its name, role, place, parent, and the eight presets.
  CHECK(Name(presets, CHILDID_SELF) == labels.GetLabel(LBL_EQUALIZER));
  CHECK(Role(presets, CHILDID_SELF) == ROLE_SYSTEM_GROUPING);
  CHECK(SameRect(Location(presets, CHILDID_SELF), OnScreen(window, kPresetsRect)));
  const AccessiblePtr parentObject = ParentObject(presets);
  REQUIRE(parentObject != nullptr);
  CHECK(Role(parentObject.get(), CHILDID_SELF) == ROLE_SYSTEM_CLIENT);
  long parentChildren = 0;
  CHECK(parentObject->get_accChildCount(&parentChildren) == S_OK);
  CHECK(parentChildren == kCanvasChildren);
  count = 0;
  CHECK(presets->get_accChildCount(&count) == S_OK);
  CHECK(count == kTargetPresets);
  for (long id = 1; id <= kTargetPresets; ++id) {
    CAPTURE(id);
    CHECK(Name(presets, id) == labels.GetLabel(kPresetLabels[id - 1]));
    CHECK(Role(presets, id) == ROLE_SYSTEM_RADIOBUTTON);
    CHECK(SameRect(Location(presets, id), OnScreen(window, Cell(int(id - 1)))));
    CHECK((State(presets, id) & flags) == STATE_SYSTEM_FOCUSABLE);
    CHECK(DefaultAction(presets, id) == kWords.check);
    CHECK(ChildObject(presets, id, result) == nullptr);
    CHECK(result == S_FALSE);
  }
  CHECK(Name(presets, kTargetPresets + 1) == L"(failed)");

  // Navigation: the canvas's children in order, the group as an object
  // among them; the presets inside the group.
  struct Step {
    IAccessible *object;
    long direction;
    long from;
    Led to;  // result, simple child, role of an object
  };
  const Step steps[] = {
      {canvas, NAVDIR_FIRSTCHILD, CHILDID_SELF, {S_OK, kBoostChild, 0}},
      {canvas, NAVDIR_LASTCHILD, CHILDID_SELF, {S_OK, kGraphChild, 0}},
      {canvas, NAVDIR_NEXT, kBoostChild, {S_OK, kSurroundChild, 0}},
      {canvas, NAVDIR_NEXT, kSurroundChild, {S_OK, -1, ROLE_SYSTEM_GROUPING}},
      {canvas, NAVDIR_NEXT, kPresetsChild, {S_OK, kGraphChild, 0}},
      {canvas, NAVDIR_PREVIOUS, kGraphChild, {S_OK, -1, ROLE_SYSTEM_GROUPING}},
      {canvas, NAVDIR_NEXT, kGraphChild, {S_FALSE, -1, 0}},
      {canvas, NAVDIR_PREVIOUS, kBoostChild, {S_FALSE, -1, 0}},
      {presets, NAVDIR_FIRSTCHILD, CHILDID_SELF, {S_OK, 1, 0}},
      {presets, NAVDIR_LASTCHILD, CHILDID_SELF, {S_OK, kTargetPresets, 0}},
      {presets, NAVDIR_NEXT, 3, {S_OK, 4, 0}},
      {presets, NAVDIR_PREVIOUS, 2, {S_OK, 1, 0}},
      {presets, NAVDIR_NEXT, kTargetPresets, {S_FALSE, -1, 0}},
      {presets, NAVDIR_PREVIOUS, 1, {S_FALSE, -1, 0}},
  };
  for (const Step &step : steps) {
    CAPTURE(step.object == canvas);
    CAPTURE(step.direction);
    CAPTURE(step.from);
    CheckLed(Navigate(step.object, step.direction, step.from), step.to);
  }

  // Hit testing: the canvas gives the group where the presets are, the
  // group the preset; the canvas itself between its children.
  struct Hit {
    IAccessible *object;
    POINT at;  // canvas client coordinates
    Led found;
  };
  const Point rock = PresetPoint(2);
  const Point boost = BoostTogglePoint();
  const Point graph = GraphPoint();
  const Hit hits[] = {
      {canvas, {boost.x, boost.y}, {S_OK, kBoostChild, 0}},
      {canvas, {graph.x, graph.y}, {S_OK, kGraphChild, 0}},
      {canvas, {rock.x, rock.y}, {S_OK, -1, ROLE_SYSTEM_GROUPING}},
      {canvas, {100, 200}, {S_OK, CHILDID_SELF, 0}},
      {presets, {rock.x, rock.y}, {S_OK, 3, 0}},
      {presets, {boost.x, boost.y}, {S_FALSE, -1, 0}},
  };
  for (const Hit &hit : hits) {
    CAPTURE(hit.at.x);
    CAPTURE(hit.at.y);
    POINT at = hit.at;
    ClientToScreen(window, &at);
    CheckLed(HitTest(hit.object, at.x, at.y), hit.found);
  }

  CheckLed(Focus(canvas), {S_OK, kBoostChild, 0});
  CheckLed(Focus(presets), {S_FALSE, -1, 0});
  CHECK(panel.Close());
}

TEST_CASE("the default actions push and store as clicks do, and are announced") {
  PanelProcess panel;
  const AccessiblePtr canvasObject = StartPanel(panel, {});
  IAccessible *canvas = canvasObject.get();
  HRESULT result = S_OK;
  const AccessiblePtr presetsObject = ChildObject(canvas, kPresetsChild, result);
  REQUIRE(presetsObject != nullptr);
  IAccessible *presets = presetsObject.get();
  EventHook hook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, panel.Id());
  CHECK(hook.Set());

  // Boost Volume: as the click with nothing stored; its action is now the other.
  CHECK(DefaultAction(canvas, kBoostChild) == kWords.check);
  REQUIRE(standin::ClearLog() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(kBoostChild)) == S_OK);
  std::vector<DriverRequest> log = WaitForPush();
  CHECK(DescribeRequests(log) ==
        DescribeRequests({SetEqualizer(kFours), SetEffects(0x4), Activate()}));
  CHECK(
      DescribeStore(ReadStore()) ==
      DescribeStore(ExpectedStore(Join(Join({L"Enable=1"}, Bands(kFours)), {L"Surround=0"}), {})));
  CHECK((State(canvas, kBoostChild) & STATE_SYSTEM_CHECKED) != 0);
  CHECK(DefaultAction(canvas, kBoostChild) == kWords.uncheck);
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_STATECHANGE, OBJID_CLIENT, kBoostChild); },
                5000));

  // Rock, with Boost Volume now on, from the group: its values go out, the
  // graph shows it; the events name it in the group.
  REQUIRE(standin::ClearLog() == L"");
  CHECK(presets->accDoDefaultAction(ChildId(3)) == S_OK);
  log = WaitForPush();
  CHECK(DescribeRequests(log) ==
        DescribeRequests({SetEqualizer(kRockValues), SetEffects(0x4), Activate()}));
  CHECK((State(presets, 3) & STATE_SYSTEM_CHECKED) != 0);
  CHECK(Value(canvas, kGraphChild) == GraphValue(kRock));
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_STATECHANGE, kPresetsObject, 3); }, 5000));
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_VALUECHANGE, OBJID_CLIENT, kGraphChild); },
                5000));

  // The graph sends the state again.
  REQUIRE(standin::ClearLog() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(kGraphChild)) == S_OK);
  CHECK(DescribeRequests(WaitForPush()) ==
        DescribeRequests({SetEqualizer(kRockValues), SetEffects(0x4), Activate()}));
  CHECK(canvas->accDoDefaultAction(ChildId(kPresetsChild)) == DISP_E_MEMBERNOTFOUND);

  // Taking the focus to Virtual 3D, then to Jazz in the group.
  CHECK(canvas->accSelect(SELFLAG_TAKEFOCUS, ChildId(kSurroundChild)) == S_OK);
  CheckLed(Focus(canvas), {S_OK, kSurroundChild, 0});
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_FOCUS, OBJID_CLIENT, kSurroundChild); }, 5000));
  CHECK(presets->accSelect(SELFLAG_TAKEFOCUS, ChildId(5)) == S_OK);
  CheckLed(Focus(canvas), {S_OK, -1, ROLE_SYSTEM_GROUPING});
  CheckLed(Focus(presets), {S_OK, 5, 0});
  CHECK(WaitFor([] { return HeardEvent(EVENT_OBJECT_FOCUS, kPresetsObject, 5); }, 5000));
  // The group's own object, as an event's receiver asks for it.
  IAccessible *fromEvent = nullptr;
  VARIANT child;
  VariantInit(&child);
  CHECK(AccessibleObjectFromEvent(panel.Canvas(), kPresetsObject, 5, &fromEvent, &child) == S_OK);
  if (fromEvent != nullptr) {
    CHECK(Name(fromEvent, child.lVal) == LabelTable(kLanguage).GetLabel(LBL_JAZZ));
    fromEvent->Release();
  }

  CHECK(panel.Running());
  CHECK(panel.Close());
}

TEST_CASE("the focus events at open end on Boost Volume, not on the canvas itself") {
  REQUIRE(standin::Plug() == L"");
  ResetStore({});
  // Set before the panel starts: every process's focus events. Wine sends
  // no EVENT_OBJECT_SHOW; the system's event for the canvas (child 0) comes
  // as the dialog gives it the focus, before the window shows.
  EventHook hook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS);
  REQUIRE(hook.Set());
  PanelProcess panel;
  REQUIRE(panel.Start());
  REQUIRE(panel.WaitForWindow());
  auto panelFocus = [&] {
    PumpEvents();
    std::vector<Heard> heard;
    for (const Heard &h : theEvents)
      if (ProcessOf(h.window) == panel.Id()) heard.push_back(h);
    return heard;
  };
  CHECK(WaitFor([&] { return HeardEvent(EVENT_OBJECT_FOCUS, OBJID_CLIENT, kBoostChild); }, 5000));
  // Nothing after it: what a screen reader says last is Boost Volume.
  const size_t count = panelFocus().size();
  CHECK_FALSE(WaitFor([&] { return panelFocus().size() > count; }, 500));
  const std::vector<Heard> heard = panelFocus();
  REQUIRE_FALSE(heard.empty());
  CHECK(heard.back().window == panel.Canvas());
  CHECK(heard.back().object == OBJID_CLIENT);
  CHECK(heard.back().child == kBoostChild);
  CHECK(panel.Close());
}

TEST_CASE("a default action while the failure box is up does nothing") {
  PanelProcess panel;
  const AccessiblePtr canvasObject = StartPanel(panel, {L"Enable=1"});
  IAccessible *canvas = canvasObject.get();
  const Store before = ReadStore();

  // The device refuses opens right after a device check: the action's apply
  // fails, and its box stays up.
  REQUIRE(standin::ClearLog() == L"");
  REQUIRE(WaitForAnotherOpen(3000));
  std::unique_ptr<standin::RefusedOpens> refused(new standin::RefusedOpens);
  REQUIRE(refused->Error() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(kSurroundChild)) == S_OK);
  HWND box = nullptr;
  REQUIRE(WaitFor([&] { return (box = FindMessageBox(kMessageCaption)) != nullptr; }, 5000));
  refused.reset();
  REQUIRE(WaitFor(standin::DevicePresent, 500));

  // With the dialog disabled under its box: refused, and nothing posted.
  CHECK_FALSE(IsWindowEnabled(panel.Window()));
  REQUIRE(standin::ClearLog() == L"");
  CHECK(canvas->accDoDefaultAction(ChildId(kBoostChild)) == E_FAIL);
  auto boxes = [&] {
    int n = 0;
    for (HWND w = FindWindowW(L"#32770", kMessageCaption); w != nullptr;
         w = FindWindowExW(nullptr, w, L"#32770", kMessageCaption))
      if (ProcessOf(w) == panel.Id()) ++n;
    return n;
  };
  CHECK_FALSE(WaitFor([&] { return boxes() > 1 || !ReadRequests().empty(); }, 1000));
  CHECK(boxes() == 1);
  CHECK(DescribeRequests(ReadRequests()) == L"");

  PostMessageW(box, WM_COMMAND, IDOK, 0);
  CHECK(panel.WaitForExit(5000));
  CHECK(DescribeStore(ReadStore()) == DescribeStore(before));
}
