// tests/panel/AccessibleReading.h
// What a screen reader asks of an accessible object, as the control panel's
// tests ask it: each property of a child as a plain value ("(failed)" or -1
// when the call does not give S_OK), and COM with the canvas's object for
// the test's thread.
#pragma once
#include <oleacc.h>
#include <windows.h>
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

// Where a call that answers with a VARIANT led: a simple child (its id), an
// object (held here, released by the destructor), or nowhere (`result`
// other than S_OK, or an empty answer).
class Answer {
 public:
  Answer() { VariantInit(&variant); }
  ~Answer() { VariantClear(&variant); }
  Answer(const Answer &) = delete;
  Answer &operator=(const Answer &) = delete;

  // The child id of a simple child; -1 for anything else.
  long Id() const { return result == S_OK && variant.vt == VT_I4 ? variant.lVal : -1; }
  // The object it gave (borrowed from this answer), or null.
  IAccessible *Object();

  HRESULT result = E_FAIL;
  VARIANT variant;

 private:
  IAccessible *object_ = nullptr;
};

void Focus(IAccessible *object, Answer &answer);
void Navigate(IAccessible *object, long direction, long from, Answer &answer);
void HitTest(IAccessible *object, long x, long y, Answer &answer);
// The child object `id` of `object` (the caller releases it); null with
// `result` set when get_accChild gives none.
IAccessible *ChildObject(IAccessible *object, long id, HRESULT &result);

// COM for this thread and the canvas's object, as a screen reader holds them.
class Reader {
 public:
  explicit Reader(HWND canvas);
  ~Reader();
  Reader(const Reader &) = delete;
  Reader &operator=(const Reader &) = delete;

  HRESULT result;
  IAccessible *object = nullptr;

 private:
  bool com_;
};

}  // namespace panel_test
