// tests/framework/ScriptedDialog.h
// A dialog of the test templates that a test drives from inside: a step at
// initialisation, a step once the modal loop runs (a posted WM_APP), and a
// deadline that ends the dialog with kTimedOut should the test's way not work.
#pragma once
#include <windows.h>
#include <vector>
#include "framework/Dialog.h"

constexpr INT_PTR kTimedOut = -2;
constexpr UINT_PTR kDeadlineTimer = 999;

class ScriptedDialog : public framework::Dialog {
 public:
  using Step = void (*)(ScriptedDialog &);
  explicit ScriptedDialog(UINT templateId, Step init = nullptr, Step shown = nullptr)
      : Dialog(templateId), init_(init), shown_(shown) {}

  int initCount = 0;
  bool visibleAtInit = true;
  bool visibleWhenShown = false;
  RECT shownRect = {};
  int okCount = 0;
  int cancelCount = 0;
  std::vector<UINT_PTR> timerIds;
  std::vector<UINT> commandIds;

  using Dialog::EndDialog;
  using Dialog::PaintMinimisedIcon;

 protected:
  bool OnInitDialog() override {
    ++initCount;
    visibleAtInit = IsVisible();
    const bool result = Dialog::OnInitDialog();
    SetTimer(kDeadlineTimer, 10000);
    Post(WM_APP, 0, 0);
    if (init_ != nullptr) init_(*this);
    return result;
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override {
    if (message == WM_APP) {
      visibleWhenShown = IsVisible();
      shownRect = WindowRect();
      if (shown_ != nullptr) shown_(*this);
      return true;
    }
    return Dialog::OnMessage(message, wParam, lParam, result);
  }
  bool OnTimer(UINT_PTR id) override {
    if (id == kDeadlineTimer) {
      EndDialog(kTimedOut);
      return true;
    }
    timerIds.push_back(id);
    return false;
  }
  bool OnCommand(UINT id, UINT, HWND) override {
    commandIds.push_back(id);
    return false;
  }
  void OnOK() override {
    ++okCount;
    Dialog::OnOK();
  }
  void OnCancel() override {
    ++cancelCount;
    Dialog::OnCancel();
  }

 private:
  Step init_;
  Step shown_;
};
