// tests/panel/AccessibleReading.cpp
#include "AccessibleReading.h"

namespace panel_test {

namespace {

// A text property of a child, or "(failed)".
std::wstring Text(IAccessible *object,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR *), long id) {
  // The string starts null because SysFreeString accepts null, so one exit serves every outcome.
  // The text is copied into the result before it is freed. S_FALSE, or S_OK with a null string,
  // reads as "(failed)", while an empty string that was really given stays empty.
  BSTR text = nullptr;
  std::wstring result = L"(failed)";
  if ((object->*get)(ChildId(id), &text) == S_OK && text != nullptr) result = text;
  SysFreeString(text);
  return result;
}

// The variant comes by reference because callers fill it in the same argument list: a copy could
// be taken before the call had written to it. A role or state given as anything but VT_I4, such as
// a string, reads as -1.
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
  // Only S_OK counts, so S_FALSE also gives the failure rectangle. The call answers with a width
  // and height: 30, 40, 140, 39 becomes {30, 40, 170, 79}.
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

namespace {

// What `variant` (as `result` came with it) led to; the variant is cleared.
Led LedFrom(HRESULT result, VARIANT &variant) {
  // A failed call keeps its result beside the default id -1 and role 0. CHILDID_SELF arrives as id
  // 0, so the object itself stays distinct from no child.
  Led led;
  led.result = result;
  if (result == S_OK && variant.vt == VT_I4) led.id = variant.lVal;
  if (result == S_OK && variant.vt == VT_DISPATCH && variant.pdispVal != nullptr) {
    IAccessible *object = nullptr;
    // QueryInterface adds a reference of its own, released once the role is read. The variant's
    // reference is separate and goes with VariantClear below, which must therefore come last.
    if (SUCCEEDED(variant.pdispVal->QueryInterface(IID_IAccessible,
                                                   reinterpret_cast<void **>(&object)))) {
      led.role = Role(object, CHILDID_SELF);
      object->Release();
    }
  }
  VariantClear(&variant);
  return led;
}

}  // namespace

Led Focus(IAccessible *object) {
  VARIANT v;
  VariantInit(&v);
  const HRESULT result = object->get_accFocus(&v);
  return LedFrom(result, v);
}

Led Navigate(IAccessible *object, long direction, long from) {
  VARIANT v;
  VariantInit(&v);
  const HRESULT result = object->accNavigate(direction, ChildId(from), &v);
  return LedFrom(result, v);
}

Led HitTest(IAccessible *object, long x, long y) {
  VARIANT v;
  VariantInit(&v);
  const HRESULT result = object->accHitTest(x, y, &v);
  return LedFrom(result, v);
}

namespace {

// The object behind `dispatch` (released here), or empty.
AccessiblePtr FromDispatch(IDispatch *dispatch) {
  IAccessible *object = nullptr;
  if (dispatch == nullptr) return AccessiblePtr();
  if (FAILED(dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void **>(&object))))
    object = nullptr;
  // The new interface holds its own reference by now, so the dispatch one is dropped whether or
  // not the query succeeded. Releasing it earlier could destroy the object before it was asked.
  dispatch->Release();
  return AccessiblePtr(object);
}

// The objects are marshalled from the panel's process through COM.
const HRESULT theCom = CoInitialize(nullptr);

}  // namespace

AccessiblePtr CanvasObject(HWND canvas, HRESULT &result) {
  IAccessible *object = nullptr;
  // A failed COM start is reported as the result without asking for the object. S_FALSE, which
  // means COM was already initialised on this thread, is not a failure and goes on.
  result = FAILED(theCom) ? theCom
                          : AccessibleObjectFromWindow(canvas, static_cast<DWORD>(OBJID_CLIENT),
                                                       IID_IAccessible,
                                                       reinterpret_cast<void **>(&object));
  return AccessiblePtr(result == S_OK ? object : nullptr);
}

AccessiblePtr ChildObject(IAccessible *object, long id, HRESULT &result) {
  IDispatch *dispatch = nullptr;
  // A simple element answers S_FALSE, which callers can tell from an error through the result,
  // though both give an empty pointer.
  result = object->get_accChild(ChildId(id), &dispatch);
  return FromDispatch(result == S_OK ? dispatch : nullptr);
}

AccessiblePtr ParentObject(IAccessible *object) {
  IDispatch *dispatch = nullptr;
  return FromDispatch(object->get_accParent(&dispatch) == S_OK ? dispatch : nullptr);
}

}  // namespace panel_test
