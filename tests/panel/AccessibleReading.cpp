// tests/panel/AccessibleReading.cpp
#include "AccessibleReading.h"

namespace panel_test {

namespace {

// A text property of a child, or "(failed)".
std::wstring Text(IAccessible *object,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *), long id) {
  BSTR text = nullptr;
  std::wstring result = L"(failed)";
  if ((object->*get)(ChildId(id), &text) == S_OK && text != nullptr) result = text;
  SysFreeString(text);
  return result;
}

long Int(HRESULT result, const VARIANT &v) { return result == S_OK && v.vt == VT_I4 ? v.lVal : -1; }

}  // namespace

VARIANT ChildId(long id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::wstring Name(IAccessible *object, long id) {
  return Text(object, &IAccessible::get_accName, id);
}

std::wstring Value(IAccessible *object, long id) {
  return Text(object, &IAccessible::get_accValue, id);
}

std::wstring DefaultAction(IAccessible *object, long id) {
  return Text(object, &IAccessible::get_accDefaultAction, id);
}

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

IAccessible *Answer::Object() {
  if (object_ != nullptr) return object_;
  if (result != S_OK || variant.vt != VT_DISPATCH || variant.pdispVal == nullptr) return nullptr;
  if (FAILED(variant.pdispVal->QueryInterface(IID_IAccessible,
                                              reinterpret_cast<void **>(&object_))))
    object_ = nullptr;
  // The answer keeps its own reference in `variant`; this one goes with it.
  if (object_ != nullptr) object_->Release();
  return object_;
}

void Focus(IAccessible *object, Answer &answer) { answer.result = object->get_accFocus(&answer.variant); }

void Navigate(IAccessible *object, long direction, long from, Answer &answer) {
  answer.result = object->accNavigate(direction, ChildId(from), &answer.variant);
}

void HitTest(IAccessible *object, long x, long y, Answer &answer) {
  answer.result = object->accHitTest(x, y, &answer.variant);
}

IAccessible *ChildObject(IAccessible *object, long id, HRESULT &result) {
  IDispatch *dispatch = nullptr;
  result = object->get_accChild(ChildId(id), &dispatch);
  if (result != S_OK || dispatch == nullptr) return nullptr;
  IAccessible *child = nullptr;
  if (FAILED(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&child))))
    child = nullptr;
  dispatch->Release();
  return child;
}

Reader::Reader(HWND canvas) {
  com_ = SUCCEEDED(CoInitialize(nullptr));
  result = AccessibleObjectFromWindow(canvas, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                      reinterpret_cast<void **>(&object));
}

Reader::~Reader() {
  if (object != nullptr) object->Release();
  if (com_) CoUninitialize();
}

}  // namespace panel_test
