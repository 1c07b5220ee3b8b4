// panel/PanelAccessible.cpp
#include "panel/PanelAccessible.h"

#include <string>

#include "panel/PanelAccessibility.h"

namespace {

BSTR Text(const std::wstring &text) { return SysAllocString(text.c_str()); }

void SetChild(VARIANT *variant, LONG child) {
  VariantInit(variant);
  variant->vt = VT_I4;
  variant->lVal = child;
}

LONG RoleOf(LONG target) {
  switch (KindOf(target)) {
    case TargetKind::Switch: return ROLE_SYSTEM_CHECKBUTTON;
    case TargetKind::Preset: return ROLE_SYSTEM_RADIOBUTTON;
    default: return ROLE_SYSTEM_GRAPHIC;
  }
}

}  // namespace

PanelAccessible::PanelAccessible(PanelAccessibility *layer) : layer_(layer) {}

PanelAccessible::~PanelAccessible() {
  if (standard_ != nullptr) standard_->Release();
}

void PanelAccessible::Disconnect() {
  layer_ = nullptr;
  if (standard_ != nullptr) standard_->Release();
  standard_ = nullptr;
}

IAccessible *PanelAccessible::Standard() {
  if (standard_ == nullptr && layer_ != nullptr)
    CreateStdAccessibleObject(layer_->Canvas(), OBJID_CLIENT, IID_IAccessible,
                              reinterpret_cast<void **>(&standard_));
  return standard_;
}

template <typename Call>
HRESULT PanelAccessible::WithStandard(Call call) {
  IAccessible *standard = Standard();
  return standard != nullptr ? call(standard) : RPC_E_DISCONNECTED;
}

LONG PanelAccessible::ChildOf(const VARIANT &child) const {
  if (layer_ == nullptr || child.vt != VT_I4) return -1;
  if (child.lVal < CHILDID_SELF || child.lVal > kTargetCount) return -1;
  return child.lVal;
}

// IUnknown

STDMETHODIMP PanelAccessible::QueryInterface(REFIID riid, void **object) {
  if (object == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *object = static_cast<IAccessible *>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) PanelAccessible::AddRef() { return InterlockedIncrement(&references_); }

STDMETHODIMP_(ULONG) PanelAccessible::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// IDispatch: no type information; clients call IAccessible directly.

STDMETHODIMP PanelAccessible::GetTypeInfoCount(UINT *count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

STDMETHODIMP PanelAccessible::GetTypeInfo(UINT, LCID, ITypeInfo **info) {
  if (info != nullptr) *info = nullptr;
  return E_NOTIMPL;
}

STDMETHODIMP PanelAccessible::GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) {
  return E_NOTIMPL;
}

STDMETHODIMP PanelAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) {
  return E_NOTIMPL;
}

// IAccessible

STDMETHODIMP PanelAccessible::get_accParent(IDispatch **parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  return WithStandard([&](IAccessible *standard) { return standard->get_accParent(parent); });
}

STDMETHODIMP PanelAccessible::get_accChildCount(long *count) {
  if (count == nullptr) return E_POINTER;
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  *count = kTargetCount;
  return S_OK;
}

// The children are simple elements, not objects of their own.
STDMETHODIMP PanelAccessible::get_accChild(VARIANT child, IDispatch **object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  const LONG id = ChildOf(child);
  if (id <= CHILDID_SELF) return E_INVALIDARG;
  return S_FALSE;
}

STDMETHODIMP PanelAccessible::get_accName(VARIANT child, BSTR *name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) {
    return WithStandard([&](IAccessible *standard) { return standard->get_accName(child, name); });
  }
  *name = Text(TargetName(layer_->Widgets(), id));
  return *name != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP PanelAccessible::get_accValue(VARIANT child, BSTR *value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id != kTargetGraph) return DISP_E_MEMBERNOTFOUND;
  *value = Text(GraphValueText(layer_->Widgets().bandGraph->GetBands()));
  return *value != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP PanelAccessible::get_accDescription(VARIANT child, BSTR *description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id != CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
  return WithStandard(
      [&](IAccessible *standard) { return standard->get_accDescription(child, description); });
}

STDMETHODIMP PanelAccessible::get_accRole(VARIANT child, VARIANT *role) {
  if (role == nullptr) return E_POINTER;
  VariantInit(role);
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) {
    return WithStandard([&](IAccessible *standard) { return standard->get_accRole(child, role); });
  }
  SetChild(role, RoleOf(id));
  return S_OK;
}

STDMETHODIMP PanelAccessible::get_accState(VARIANT child, VARIANT *state) {
  if (state == nullptr) return E_POINTER;
  VariantInit(state);
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) {
    return WithStandard(
        [&](IAccessible *standard) { return standard->get_accState(child, state); });
  }
  const PanelWidgets &widgets = layer_->Widgets();
  LONG flags = 0;
  if (KindOf(id) == TargetKind::Graph) {
    flags = STATE_SYSTEM_READONLY;
  } else {
    flags = STATE_SYSTEM_FOCUSABLE;
    if (layer_->FocusedTarget() == id) flags |= STATE_SYSTEM_FOCUSED;
    if (TargetChecked(widgets, id)) flags |= STATE_SYSTEM_CHECKED;
  }
  if (!TargetAvailable(widgets, id)) flags |= STATE_SYSTEM_UNAVAILABLE;
  SetChild(state, flags);
  return S_OK;
}

STDMETHODIMP PanelAccessible::get_accHelp(VARIANT, BSTR *help) {
  if (help == nullptr) return E_POINTER;
  *help = nullptr;
  return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PanelAccessible::get_accHelpTopic(BSTR *file, VARIANT, long *topic) {
  if (file != nullptr) *file = nullptr;
  if (topic != nullptr) *topic = -1;
  return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PanelAccessible::get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) {
  if (shortcut == nullptr) return E_POINTER;
  *shortcut = nullptr;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id != CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
  return WithStandard(
      [&](IAccessible *standard) { return standard->get_accKeyboardShortcut(child, shortcut); });
}

STDMETHODIMP PanelAccessible::get_accFocus(VARIANT *child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  const LONG focused = layer_->FocusedTarget();
  if (focused == 0) return S_FALSE;  // the focus is not in the canvas
  SetChild(child, focused);
  return S_OK;
}

STDMETHODIMP PanelAccessible::get_accSelection(VARIANT *children) {
  if (children == nullptr) return E_POINTER;
  VariantInit(children);
  return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PanelAccessible::get_accDefaultAction(VARIANT child, BSTR *action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
  const wchar_t *verb = L"Click";
  if (KindOf(id) == TargetKind::Switch)
    verb = TargetChecked(layer_->Widgets(), id) ? L"Uncheck" : L"Check";
  else if (KindOf(id) == TargetKind::Preset)
    verb = L"Check";
  *action = SysAllocString(verb);
  return *action != nullptr ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP PanelAccessible::accSelect(long flags, VARIANT child) {
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) {
    return WithStandard([&](IAccessible *standard) { return standard->accSelect(flags, child); });
  }
  if (flags != SELFLAG_TAKEFOCUS) return DISP_E_MEMBERNOTFOUND;
  return layer_->TakeFocus(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PanelAccessible::accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  *left = *top = *width = *height = 0;
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) {
    return WithStandard([&](IAccessible *standard) {
      return standard->accLocation(left, top, width, height, child);
    });
  }
  const RECT r = TargetRect(layer_->Widgets(), id);
  POINT corner = {r.left, r.top};
  ClientToScreen(layer_->Canvas(), &corner);
  *left = corner.x;
  *top = corner.y;
  *width = r.right - r.left;
  *height = r.bottom - r.top;
  return S_OK;
}

STDMETHODIMP PanelAccessible::accNavigate(long direction, VARIANT start, VARIANT *end) {
  if (end == nullptr) return E_POINTER;
  VariantInit(end);
  const LONG id = ChildOf(start);
  if (id < 0) return E_INVALIDARG;
  LONG to = 0;
  if (id == CHILDID_SELF) {
    if (direction == NAVDIR_FIRSTCHILD) {
      to = 1;
    } else if (direction == NAVDIR_LASTCHILD) {
      to = kTargetCount;
    } else {
      return WithStandard(
          [&](IAccessible *standard) { return standard->accNavigate(direction, start, end); });
    }
  } else if (direction == NAVDIR_NEXT) {
    to = id + 1;
  } else if (direction == NAVDIR_PREVIOUS) {
    to = id - 1;
  } else {
    return DISP_E_MEMBERNOTFOUND;
  }
  if (to < 1 || to > kTargetCount) return S_FALSE;  // no element there
  SetChild(end, to);
  return S_OK;
}

STDMETHODIMP PanelAccessible::accHitTest(long x, long y, VARIANT *child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  POINT at = {x, y};
  ScreenToClient(layer_->Canvas(), &at);
  const LONG target = TargetAt(layer_->Widgets(), at.x, at.y);
  if (target != 0) {
    SetChild(child, target);
    return S_OK;
  }
  RECT client;
  if (GetClientRect(layer_->Canvas(), &client) && PtInRect(&client, at)) {
    SetChild(child, CHILDID_SELF);
    return S_OK;
  }
  return S_FALSE;  // outside the canvas
}

// What a click does, done once the caller has returned, so that a message
// box of a failed apply never holds up the screen reader.
STDMETHODIMP PanelAccessible::accDoDefaultAction(VARIANT child) {
  const LONG id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  if (id == CHILDID_SELF) return DISP_E_MEMBERNOTFOUND;
  layer_->PressLater(id);
  return S_OK;
}

STDMETHODIMP PanelAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

STDMETHODIMP PanelAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
