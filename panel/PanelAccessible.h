// panel/PanelAccessible.h
// The canvas's Active Accessibility object (OBJID_CLIENT): twelve simple
// children, the targets of PanelTargets.h. Boost Volume and Virtual 3D are
// check buttons, the presets radio buttons, the graph a graphic whose value
// gives the ten band levels. The canvas itself, its parent and its window
// come from the system's standard object (CreateStdAccessibleObject).
// IDispatch is there because IAccessible derives from it: no type information.
#pragma once
#include <windows.h>
#include <oleacc.h>

class PanelAccessibility;

class PanelAccessible final : public IAccessible {
 public:
  // Reads and presses through `layer` (borrowed) until Disconnect. Its one
  // reference belongs to the caller.
  explicit PanelAccessible(PanelAccessibility *layer);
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
  // The standard object of the canvas's client area, made on first use.
  IAccessible *Standard();
  // `call` on the standard object; RPC_E_DISCONNECTED without it.
  template <typename Call>
  HRESULT WithStandard(Call call);
  // 0 for the canvas itself, 1 to kTargetCount for a child; -1 for anything else.
  LONG ChildOf(const VARIANT &child) const;

  LONG references_ = 1;
  PanelAccessibility *layer_;  // borrowed; null once disconnected
  IAccessible *standard_ = nullptr;  // one reference held
};
