// tests/panel/AccessibleReading.h
// What a screen reader asks of an accessible object, as the control panel's
// tests ask it: each property of a child as a plain value ("(failed)" or -1
// when the call does not give S_OK), where a navigation, hit test or focus
// led, and the objects themselves, each with its reference held.
#pragma once
#include <oleacc.h>
#include <windows.h>
#include <memory>
#include <string>

namespace panel_test {

VARIANT ChildId(long id);

std::wstring Name(IAccessible *object, long id);
std::wstring Value(IAccessible *object, long id);
std::wstring DefaultAction(IAccessible *object, long id);
long Role(IAccessible *object, long id);
long State(IAccessible *object, long id);
// Screen coordinates, as accLocation gives them; all -1 on failure.
RECT Location(IAccessible *object, long id);
bool SameRect(const RECT &a, const RECT &b);
// `r` (canvas client coordinates) on the screen.
RECT OnScreen(HWND canvas, RECT r);

// Where a call that answers with a VARIANT led: a simple child (`id`), an
// object (`role`, its own role, read at once and the object let go), or
// nowhere (both 0 and -1 as below).
struct Led {
  HRESULT result = E_FAIL;
  long id = -1;   // the child id of a simple child; -1 for anything else
  long role = 0;  // the role of the object it gave; 0 for none
};

Led Focus(IAccessible *object);
Led Navigate(IAccessible *object, long direction, long from);
Led HitTest(IAccessible *object, long x, long y);
// An accessible object and the reference held on it.
struct ReleaseAccessible {
  void operator()(IAccessible *object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, ReleaseAccessible>;

// The canvas's object as a screen reader gets it (AccessibleObjectFromWindow;
// COM is started for the test program's thread before its first test), and
// the child object `id` of `object` (get_accChild); empty with `result` set
// when there is none.
AccessiblePtr CanvasObject(HWND canvas, HRESULT &result);
AccessiblePtr ChildObject(IAccessible *object, long id, HRESULT &result);
// The object's parent as an IAccessible, or empty.
AccessiblePtr ParentObject(IAccessible *object);

}  // namespace panel_test
