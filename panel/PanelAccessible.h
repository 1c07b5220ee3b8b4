// panel/PanelAccessible.h
// An Active Accessibility object of the control panel's canvas: the canvas
// itself (OBJID_CLIENT) or one of its groups (AccessibleTree.h). Their
// simple children are the targets of PanelTargets.h: Boost Volume and
// Virtual 3D are check buttons, the presets radio buttons in the presets'
// group, the graph a graphic whose value gives the ten band levels. The
// canvas answers its own role, state and focus; its name, parent, window
// and sibling navigation come from the system's standard object
// (CreateStdAccessibleObject). Locations and hit tests are in physical
// screen coordinates. IDispatch is there because IAccessible derives from
// it: no type information.
#pragma once
#include <windows.h>
#include <oleacc.h>

class PanelAccessibility;

class PanelAccessible final : public IAccessible {
 public:
  // The object of tree node `node`, reading and pressing through `layer`
  // (borrowed) until Disconnect. Its one reference belongs to the caller.
  PanelAccessible(PanelAccessibility *layer, int node);
  // The layer goes away: every later call fails (RPC_E_DISCONNECTED).
  void Disconnect();

  // IUnknown
  STDMETHODIMP QueryInterface(REFIID riid, void **object) override;
  STDMETHODIMP_(ULONG) AddRef() override;
  STDMETHODIMP_(ULONG) Release() override;
  // IDispatch
  STDMETHODIMP GetTypeInfoCount(UINT *count) override;
  STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo **info) override;
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override;
  STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *, EXCEPINFO *,
                      UINT *) override;
  // IAccessible
  STDMETHODIMP get_accParent(IDispatch **parent) override;
  STDMETHODIMP get_accChildCount(long *count) override;
  STDMETHODIMP get_accChild(VARIANT child, IDispatch **object) override;
  STDMETHODIMP get_accName(VARIANT child, BSTR *name) override;
  STDMETHODIMP get_accValue(VARIANT child, BSTR *value) override;
  STDMETHODIMP get_accDescription(VARIANT child, BSTR *description) override;
  STDMETHODIMP get_accRole(VARIANT child, VARIANT *role) override;
  STDMETHODIMP get_accState(VARIANT child, VARIANT *state) override;
  STDMETHODIMP get_accHelp(VARIANT child, BSTR *help) override;
  STDMETHODIMP get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override;
  STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override;
  STDMETHODIMP get_accFocus(VARIANT *child) override;
  STDMETHODIMP get_accSelection(VARIANT *children) override;
  STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR *action) override;
  STDMETHODIMP accSelect(long flags, VARIANT child) override;
  STDMETHODIMP accLocation(long *left, long *top, long *width, long *height,
                           VARIANT child) override;
  STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT *end) override;
  STDMETHODIMP accHitTest(long x, long y, VARIANT *child) override;
  STDMETHODIMP accDoDefaultAction(VARIANT child) override;
  STDMETHODIMP put_accName(VARIANT child, BSTR name) override;
  STDMETHODIMP put_accValue(VARIANT child, BSTR value) override;

 private:
  ~PanelAccessible();

  // What a child id of this object stands for.
  enum class Kind { Self, Target, Object, Invalid };
  struct Child {
    Kind kind = Kind::Invalid;
    LONG target = 0;  // Kind::Target
    int node = 0;     // Kind::Object: the child's own node
  };
  Child Resolve(const VARIANT &child) const;
  bool IsCanvas() const;
  // The standard object of the canvas's client area, made on first use.
  IAccessible *Standard();
  // `call` on the standard object; RPC_E_DISCONNECTED without it.
  template <typename Call>
  HRESULT WithStandard(Call call);
  // `call` on the object of `node`, about itself.
  template <typename Call>
  HRESULT WithObject(int node, Call call);
  // In `variant`: the child that holds `target` as seen from this object
  // (itself, a simple child, or a group's object); false when it is not
  // under this object.
  bool ChildHolding(LONG target, VARIANT *variant);
  // This object's own rectangle, in canvas client coordinates.
  RECT OwnRect() const;
  HRESULT Located(const RECT &client, long *left, long *top, long *width, long *height) const;

  LONG references_ = 1;
  PanelAccessibility *layer_;  // borrowed; null once disconnected
  int node_;
  IAccessible *standard_ = nullptr;  // one reference held
};
