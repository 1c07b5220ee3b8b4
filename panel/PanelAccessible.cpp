// panel/PanelAccessible.cpp
#include "panel/PanelAccessible.h"

#include <string>

#include "panel/AccessLabels.h"
#include "panel/AccessibleTree.h"
#include "panel/PanelAccessibility.h"

namespace {

// The caller owns the returned string, which is null when memory runs out. It is copied up to the
// first null character of the text.
BSTR Text(const std::wstring &text) { return SysAllocString(text.c_str()); }

// COM hands the string over: the client frees it. An empty text still gives an allocated string of
// length zero, so only a failed allocation becomes E_OUTOFMEMORY.
HRESULT GiveText(const std::wstring &text, BSTR *out) {
  *out = Text(text);
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// Any VT_I4 answer goes through here: child ids, but also roles and state flags.
void SetChild(VARIANT *variant, LONG child) {
  // VariantInit frees nothing, so the variant must not hold a string or an object when it gets
  // here.
  VariantInit(variant);
  variant->vt = VT_I4;
  variant->lVal = child;
}

// Gives `object` with a reference of its own.
void SetObject(VARIANT *variant, IAccessible *object) {
  VariantInit(variant);
  // NodeObject only lends its pointers, and the client releases what it receives, so the variant
  // needs a reference of its own.
  object->AddRef();
  variant->vt = VT_DISPATCH;
  variant->pdispVal = object;
}

// Child ids are relative to the object asked. When a question about a group is passed on to the
// group's own object, the id the parent used would mean another element there, so it is replaced
// by CHILDID_SELF.
VARIANT Self() {
  VARIANT self;
  SetChild(&self, CHILDID_SELF);
  return self;
}

LONG RoleOf(LONG target) {
  switch (KindOf(target)) {
    case TargetKind::Switch: return ROLE_SYSTEM_CHECKBUTTON;
    case TargetKind::Preset: return ROLE_SYSTEM_RADIOBUTTON;
    default: return ROLE_SYSTEM_GRAPHIC;
  }
}

// The right and bottom edges are outside, so two rectangles that touch never both claim the same
// point.
bool Contains(const RECT &r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

PanelAccessible::PanelAccessible(PanelAccessibility *layer, int node)
    : layer_(layer), node_(node) {}

// Runs from Release only, possibly long after Disconnect, which has then already dropped the
// standard object.
PanelAccessible::~PanelAccessible() {
  if (standard_ != nullptr) standard_->Release();
}

// A client can hold references longer than the layer lives, so the object stays and only its links
// are cut. Every use of the layer depends on this null: Resolve then finds no child, and Standard
// makes no new object.
void PanelAccessible::Disconnect() {
  layer_ = nullptr;
  if (standard_ != nullptr) standard_->Release();
  standard_ = nullptr;
}

bool PanelAccessible::IsCanvas() const { return node_ == kCanvasNode; }

// The pointer returned is borrowed: this object keeps the one reference until Disconnect or its
// destructor. A caller that passes it on must add its own.
IAccessible *PanelAccessible::Standard() {
  if (standard_ == nullptr && layer_ != nullptr)
    CreateStdAccessibleObject(layer_->Canvas(), OBJID_CLIENT, IID_IAccessible,
                              reinterpret_cast<void **>(&standard_));
  return standard_;
}

template <typename Call>
HRESULT PanelAccessible::WithStandard(Call call) {
  // Null means either that the layer is gone or that the system could not make the object; both
  // are reported alike.
  IAccessible *standard = Standard();
  return standard != nullptr ? call(standard) : RPC_E_DISCONNECTED;
}

// Used after Resolve has answered Kind::Object, which takes a live layer, so a null object here
// means that it could not be made. The object is borrowed and is not released after the call.
template <typename Call>
HRESULT PanelAccessible::WithObject(int node, Call call) {
  IAccessible *object = layer_ != nullptr ? layer_->NodeObject(node) : nullptr;
  return object != nullptr ? call(object) : E_OUTOFMEMORY;
}

// Any answer other than Kind::Invalid guarantees that layer_ is not null. Methods that resolve
// first and return on Invalid rely on that and use the layer without a test of their own.
PanelAccessible::Child PanelAccessible::Resolve(const VARIANT &child) const {
  Child resolved;
  if (layer_ == nullptr || child.vt != VT_I4) return resolved;
  if (child.lVal == CHILDID_SELF) {
    resolved.kind = Kind::Self;
    return resolved;
  }
  // An id the tree does not know has neither target nor group, and the result stays Invalid.
  const TreeChild found = TreeChildOf(node_, child.lVal);
  if (found.target != 0) {
    resolved.kind = Kind::Target;
    resolved.target = found.target;
  } else if (found.group != 0) {
    resolved.kind = Kind::Object;
    resolved.node = found.group;
  }
  return resolved;
}

// The answer depends on who is asked. For a preset, the presets' group gives the preset's child
// id, while the canvas gives the group's object, which the client then asks in turn. The layer
// must be connected, as the canvas's branch uses it untested.
bool PanelAccessible::ChildHolding(LONG target, VARIANT *variant) {
  const TreePlace place = TreePlaceOf(target);
  // Child ids start at 1, so 0 means that the target has no place in the tree.
  if (place.childId == 0) return false;
  if (place.node == node_) {
    SetChild(variant, place.childId);
    return true;
  }
  // Groups hold simple elements only; just the canvas can have the target one level further down.
  if (!IsCanvas()) return false;
  IAccessible *group = layer_->NodeObject(place.node);
  if (group == nullptr) return false;
  SetObject(variant, group);
  return true;
}

// A group has no window or hot spot of its own: its rectangle is the smallest one round its
// children. This reads each child's target directly, so a group must not contain another group.
RECT PanelAccessible::OwnRect() const {
  RECT own = {0, 0, 0, 0};
  if (IsCanvas()) {
    GetClientRect(layer_->Canvas(), &own);
    return own;
  }
  for (LONG child = 1; child <= TreeChildCount(node_); ++child) {
    const RECT r = TargetRect(layer_->Widgets(), TreeChildOf(node_, child).target);
    // The first child starts the union. Beginning with a rectangle at 0, 0 would be harmless too,
    // but only because UnionRect ignores rectangles without area; children without area are left
    // out for the same reason.
    if (child == 1) own = r;
    else UnionRect(&own, &own, &r);
  }
  return own;
}

// Active Accessibility works in physical screen coordinates: the corners are
// converted, as Vista and 7 scale a program that does not say it is aware
// of the screen's resolution.
HRESULT PanelAccessible::Located(const RECT &client, long *left, long *top, long *width,
                                 long *height) const {
  // Width and height are taken after the conversion so that they are scaled too. At a scale of
  // 1.5, edges at 100 and 200 become 150 and 300, which makes the width 150 and not 100.
  POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
  HWND canvas = layer_->Canvas();
  for (POINT &corner : corners) {
    // The conversion works on screen points, so the step from client to screen coordinates comes
    // first. accHitTest undoes both in the opposite order.
    ClientToScreen(canvas, &corner);
    corner = Converted(layer_->System().logicalToPhysical, canvas, corner);
  }
  *left = corners[0].x;
  *top = corners[0].y;
  *width = corners[1].x - corners[0].x;
  *height = corners[1].y - corners[0].y;
  return S_OK;
}

// IUnknown

STDMETHODIMP PanelAccessible::QueryInterface(REFIID riid, void **object) {
  if (object == nullptr) return E_POINTER;
  // Single inheritance lets one pointer serve all three interfaces, and IUnknown is the same
  // pointer each time, as COM demands for comparing identities.
  if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
    *object = static_cast<IAccessible *>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  // IEnumVARIANT is refused as well, so clients reach the children by number, from 1 to
  // get_accChildCount.
  return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) PanelAccessible::AddRef() { return InterlockedIncrement(&references_); }

STDMETHODIMP_(ULONG) PanelAccessible::Release() {
  // The count is kept in a local because the members are gone once the object has deleted itself.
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
  // The out pointer is cleared although the call fails, so that a client that releases it
  // regardless does not touch a stray value.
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
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  // The canvas's parent lies outside this tree, so the system's object names it; a group's parent
  // is the canvas object.
  if (IsCanvas())
    return WithStandard([&](IAccessible *standard) { return standard->get_accParent(parent); });
  IAccessible *canvas = layer_->NodeObject(kCanvasNode);
  if (canvas == nullptr) return E_OUTOFMEMORY;
  canvas->AddRef();
  *parent = canvas;
  return S_OK;
}

// Direct children only: a group counts as one child of the canvas, and its targets are counted by
// the group.
STDMETHODIMP PanelAccessible::get_accChildCount(long *count) {
  if (count == nullptr) return E_POINTER;
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  *count = TreeChildCount(node_);
  return S_OK;
}

// A group is an object of its own; the targets are simple elements.
STDMETHODIMP PanelAccessible::get_accChild(VARIANT child, IDispatch **object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  const Child c = Resolve(child);
  switch (c.kind) {
    // S_FALSE with a null object tells the client that the child is a simple element, to be asked
    // about through this object with its child id.
    case Kind::Target: return S_FALSE;
    case Kind::Object: {
      IAccessible *group = layer_->NodeObject(c.node);
      if (group == nullptr) return E_OUTOFMEMORY;
      group->AddRef();
      *object = group;
      return S_OK;
    }
    // Covers CHILDID_SELF too, as an object is not its own child.
    default: return E_INVALIDARG;
  }
}

STDMETHODIMP PanelAccessible::get_accName(VARIANT child, BSTR *name) {
  if (name == nullptr) return E_POINTER;
  *name = nullptr;
  const Child c = Resolve(child);
  switch (c.kind) {
    case Kind::Self:
      if (IsCanvas())
        return WithStandard(
            [&](IAccessible *standard) { return standard->get_accName(child, name); });
      // The canvas has a node number but no entry in kTreeGroups, so node 1 is entry 0.
      return GiveText(TheLabelTable.GetLabel(kTreeGroups[node_ - 1].name), name);
    case Kind::Target: return GiveText(TargetName(layer_->Widgets(), c.target), name);
    case Kind::Object:
      // The group's object resolves Self() to Kind::Self and answers from its own branch, so the
      // forwarding ends after one step.
      return WithObject(c.node, [&](IAccessible *o) { return o->get_accName(Self(), name); });
    case Kind::Invalid: break;
  }
  return E_INVALIDARG;
}

STDMETHODIMP PanelAccessible::get_accValue(VARIANT child, BSTR *value) {
  if (value == nullptr) return E_POINTER;
  *value = nullptr;
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  // The two errors differ: E_INVALIDARG is for an id that names nothing, DISP_E_MEMBERNOTFOUND for
  // an existing element that lacks this property. Of all elements only the graph has a value.
  if (c.kind != Kind::Target || c.target != kTargetGraph) return DISP_E_MEMBERNOTFOUND;
  return GiveText(GraphValueText(layer_->Widgets().bandGraph->GetBands()), value);
}

STDMETHODIMP PanelAccessible::get_accDescription(VARIANT child, BSTR *description) {
  if (description == nullptr) return E_POINTER;
  *description = nullptr;
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  if (c.kind != Kind::Self || !IsCanvas()) return DISP_E_MEMBERNOTFOUND;
  return WithStandard(
      [&](IAccessible *standard) { return standard->get_accDescription(child, description); });
}

STDMETHODIMP PanelAccessible::get_accRole(VARIANT child, VARIANT *role) {
  if (role == nullptr) return E_POINTER;
  VariantInit(role);
  const Child c = Resolve(child);
  switch (c.kind) {
    case Kind::Self:
      SetChild(role, IsCanvas() ? ROLE_SYSTEM_CLIENT : ROLE_SYSTEM_GROUPING);
      return S_OK;
    case Kind::Target: SetChild(role, RoleOf(c.target)); return S_OK;
    case Kind::Object:
      return WithObject(c.node, [&](IAccessible *o) { return o->get_accRole(Self(), role); });
    case Kind::Invalid: break;
  }
  return E_INVALIDARG;
}

STDMETHODIMP PanelAccessible::get_accState(VARIANT child, VARIANT *state) {
  if (state == nullptr) return E_POINTER;
  VariantInit(state);
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  if (c.kind == Kind::Object)
    return WithObject(c.node, [&](IAccessible *o) { return o->get_accState(Self(), state); });
  LONG flags = 0;
  if (c.kind == Kind::Self) {
    // The canvas takes the focus; a group is only a frame round its children.
    if (IsCanvas()) {
      flags = STATE_SYSTEM_FOCUSABLE;
      // GetFocus reports the focus of the calling thread's message queue, so this is meaningful
      // only on the canvas's thread.
      if (GetFocus() == layer_->Canvas()) flags |= STATE_SYSTEM_FOCUSED;
    }
    SetChild(state, flags);
    return S_OK;
  }
  const PanelWidgets &widgets = layer_->Widgets();
  if (KindOf(c.target) == TargetKind::Graph) {
    flags = STATE_SYSTEM_READONLY;
  } else {
    flags = STATE_SYSTEM_FOCUSABLE;
    // FocusedTarget is 0 while the canvas lacks the keyboard focus, and a resolved target is never
    // 0, so no target is reported as focused then.
    if (layer_->FocusedTarget() == c.target) flags |= STATE_SYSTEM_FOCUSED;
    if (TargetChecked(widgets, c.target)) flags |= STATE_SYSTEM_CHECKED;
  }
  // Added on top of the other flags: a preset can be checked and unavailable at once, for instance
  // while the list is not in its preset mode.
  if (!TargetAvailable(widgets, c.target)) flags |= STATE_SYSTEM_UNAVAILABLE;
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
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  if (c.kind != Kind::Self || !IsCanvas()) return DISP_E_MEMBERNOTFOUND;
  return WithStandard(
      [&](IAccessible *standard) { return standard->get_accKeyboardShortcut(child, shortcut); });
}

// The focused child, or the group that holds it; nothing when the focus is
// not under this object.
STDMETHODIMP PanelAccessible::get_accFocus(VARIANT *child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  const LONG focused = layer_->FocusedTarget();
  // The variant stays VT_EMPTY here, which is how a client learns that nothing under this object
  // has the focus.
  if (focused == 0 || !ChildHolding(focused, child)) return S_FALSE;
  return S_OK;
}

STDMETHODIMP PanelAccessible::get_accSelection(VARIANT *children) {
  if (children == nullptr) return E_POINTER;
  VariantInit(children);
  // The chosen preset is reported as STATE_SYSTEM_CHECKED in get_accState, not as a selection.
  return DISP_E_MEMBERNOTFOUND;
}

STDMETHODIMP PanelAccessible::get_accDefaultAction(VARIANT child, BSTR *action) {
  if (action == nullptr) return E_POINTER;
  *action = nullptr;
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  if (c.kind != Kind::Target) return DISP_E_MEMBERNOTFOUND;
  // The verb tells what the next press would do: a switch that is on offers to uncheck. A preset
  // offers to check even when it is the chosen one, since pressing a radio button does not clear
  // it.
  AccessLabelId verb = ALBL_CLICK;
  if (KindOf(c.target) == TargetKind::Switch)
    verb = TargetChecked(layer_->Widgets(), c.target) ? ALBL_UNCHECK : ALBL_CHECK;
  else if (KindOf(c.target) == TargetKind::Preset)
    verb = ALBL_CHECK;
  return GiveText(AccessLabel(verb), action);
}

STDMETHODIMP PanelAccessible::accSelect(long flags, VARIANT child) {
  const Child c = Resolve(child);
  switch (c.kind) {
    case Kind::Self:
      if (!IsCanvas()) return DISP_E_MEMBERNOTFOUND;
      // The flags are compared as a whole, so taking the focus combined with any other flag goes
      // to the standard object.
      if (flags != SELFLAG_TAKEFOCUS)
        return WithStandard(
            [&](IAccessible *standard) { return standard->accSelect(flags, child); });
      SetFocus(layer_->Canvas());
      return S_OK;
    case Kind::Target:
      if (flags != SELFLAG_TAKEFOCUS) return DISP_E_MEMBERNOTFOUND;
      // TakeFocus refuses the graph, which cannot hold the focus, and that becomes the error here.
      return layer_->TakeFocus(c.target) ? S_OK : DISP_E_MEMBERNOTFOUND;
    case Kind::Object:
      return WithObject(c.node, [&](IAccessible *o) { return o->accSelect(flags, Self()); });
    case Kind::Invalid: break;
  }
  return E_INVALIDARG;
}

STDMETHODIMP PanelAccessible::accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  *left = *top = *width = *height = 0;
  const Child c = Resolve(child);
  switch (c.kind) {
    case Kind::Self: return Located(OwnRect(), left, top, width, height);
    case Kind::Target:
      return Located(TargetRect(layer_->Widgets(), c.target), left, top, width, height);
    case Kind::Object:
      // The group's object returns physical screen coordinates already; converting them here would
      // scale them twice.
      return WithObject(c.node, [&](IAccessible *o) {
        return o->accLocation(left, top, width, height, Self());
      });
    case Kind::Invalid: break;
  }
  return E_INVALIDARG;
}

// Siblings are found by counting child ids, which works for targets and groups alike because both
// are numbered in one row. With 4 children, next from 4 gives 5 and previous from 1 gives 0; both
// fall outside 1 to 4 and end as S_FALSE with an empty variant.
STDMETHODIMP PanelAccessible::accNavigate(long direction, VARIANT start, VARIANT *end) {
  if (end == nullptr) return E_POINTER;
  VariantInit(end);
  const Child c = Resolve(start);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  const LONG count = TreeChildCount(node_);
  LONG to = 0;
  if (c.kind == Kind::Self) {
    if (direction == NAVDIR_FIRSTCHILD) {
      to = 1;
    } else if (direction == NAVDIR_LASTCHILD) {
      to = count;
    } else if (IsCanvas()) {
      // The canvas's siblings are the dialog's other windows.
      return WithStandard(
          [&](IAccessible *standard) { return standard->accNavigate(direction, start, end); });
    } else {
      return DISP_E_MEMBERNOTFOUND;  // the canvas navigates among its children
    }
  } else if (direction == NAVDIR_NEXT) {
    to = start.lVal + 1;
  } else if (direction == NAVDIR_PREVIOUS) {
    to = start.lVal - 1;
  } else {
    // Moves by direction on the screen (up, down, left, right) are not offered from a child.
    return DISP_E_MEMBERNOTFOUND;
  }
  if (to < 1 || to > count) return S_FALSE;  // no element there
  const TreeChild next = TreeChildOf(node_, to);
  // A group must be handed out as an object, since its children can be reached only through it; a
  // target is given as its number.
  if (next.group != 0) {
    IAccessible *group = layer_->NodeObject(next.group);
    if (group == nullptr) return E_OUTOFMEMORY;
    SetObject(end, group);
    return S_OK;
  }
  SetChild(end, to);
  return S_OK;
}

STDMETHODIMP PanelAccessible::accHitTest(long x, long y, VARIANT *child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (layer_ == nullptr) return RPC_E_DISCONNECTED;
  HWND canvas = layer_->Canvas();
  // Two coordinate systems are in use from here on: `at` is in the canvas's client coordinates,
  // while x and y stay physical for the comparison with accLocation.
  POINT at = Converted(layer_->System().physicalToLogical, canvas, POINT{x, y});
  ScreenToClient(canvas, &at);
  const LONG target = TargetAt(layer_->Widgets(), at.x, at.y);
  // The smallest element is tried first. A group's object gets false for a target outside it and
  // goes on to test its own rectangle.
  if (target != 0 && ChildHolding(target, child)) return S_OK;
  if (IsCanvas()) {
    // A point in a gap between a group's targets hits no target but still belongs to the group.
    // Node 0 is skipped because it is the canvas itself.
    for (int node = 1; node < kTreeNodeCount; ++node) {
      IAccessible *group = layer_->NodeObject(node);
      long l = 0, t = 0, w = 0, h = 0;
      if (group == nullptr || group->accLocation(&l, &t, &w, &h, Self()) != S_OK) continue;
      if (x >= l && x < l + w && y >= t && y < t + h) {
        SetObject(child, group);
        return S_OK;
      }
    }
  }
  if (Contains(OwnRect(), at)) {
    SetChild(child, CHILDID_SELF);
    return S_OK;
  }
  return S_FALSE;  // outside this object
}

// What a click does, done once the caller has returned, so that a message
// box of a failed apply never holds up the screen reader. While the dialog
// is disabled (that box is up) nothing is done.
STDMETHODIMP PanelAccessible::accDoDefaultAction(VARIANT child) {
  const Child c = Resolve(child);
  if (c.kind == Kind::Invalid) return E_INVALIDARG;
  if (c.kind != Kind::Target) return DISP_E_MEMBERNOTFOUND;
  // S_OK means that the press has been posted, not that it has happened; the new state is not yet
  // visible when this returns.
  return layer_->PressLater(c.target) ? S_OK : E_FAIL;
}

STDMETHODIMP PanelAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }

STDMETHODIMP PanelAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }
