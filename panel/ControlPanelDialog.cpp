// panel/ControlPanelDialog.cpp
#include "panel/ControlPanelDialog.h"

#include "core/LabelTable.h"
#include "core/SettingsPush.h"
#include "framework/MessageBoxes.h"
#include "framework/Module.h"
#include "panel/ApplyFailure.h"
#include "panel/WidgetDispatch.h"
#include "panel/WidgetIds.h"
#include "resources/panel/PanelResourceIds.h"
#include "skin/SystemLook.h"

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 430;

const wchar_t kCaptionFace[] = L"Arial Black";
constexpr int32_t kCaptionPoints = 12;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

}  // namespace

ControlPanelDialog::ControlPanelDialog(const AccessSystem &system)
    : Dialog(IDD_VOCAROCPL_DIALOG), icon_(framework::LoadSharedIcon(IDR_MAINFRAME)),
      system_(system) {}

// Members go in reverse order: the widgets, the channel (closed if open),
// the canvas, then the base.
ControlPanelDialog::~ControlPanelDialog() = default;

// The system's text smoothing, fonts, theme, display or colours changed:
// every widget draws afresh in the next frame, which comes at once. The
// message then gets its default handling.
bool ControlPanelDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  switch (message) {
    case WM_SETTINGCHANGE:
    case WM_FONTCHANGE:
    case WM_THEMECHANGED:
    case WM_DISPLAYCHANGE:
    case WM_SYSCOLORCHANGE:
      NoteSystemLookChange();
      if (canvas_.Handle() != nullptr) canvas_.Invalidate();
      break;
    default:
      break;
  }
  return Dialog::OnMessage(message, wParam, lParam, result);
}

void ControlPanelDialog::DoDataExchange() { BindControl(IDC_CANVAS, canvas_); }

bool ControlPanelDialog::OnInitDialog() {
  Dialog::OnInitDialog();

  SetIcon(icon_, true);
  SetIcon(icon_, false);

  // The template already puts the window at (0, 0); keeping that corner lets
  // the framework centre the dialog in the work area afterwards.
  SetWindowPos(nullptr, 0, 0, kWindowWidth, kWindowHeight, SWP_NOZORDER | SWP_NOOWNERZORDER);

  RECT client = ClientRect();
  canvas_.SetWindowPos(nullptr, 0, 0, client.right - client.left, client.bottom - client.top,
                       SWP_NOZORDER);

  settings_ = LoadEffectSettings();

  const RECT area = canvas_.ClientRect();
  const int32_t w = area.right - area.left;
  const int32_t h = area.bottom - area.top;

  // Paint order, which is also the order of the hot spots.
  panel_.reset(new CAnimPanel(IDW_PANEL, OnWidgetEvent, this));
  panel_->SetStripRect(0, 0, w, h);
  canvas_.AddItem(panel_.get());

  emblem_.reset(new CAnimImage(IDW_EMBLEM, OnWidgetEvent, this));
  emblem_->SetAnimation(nullptr, 0, 200, 20, h - 100);  // count 0: the default frames stay
  canvas_.AddItem(emblem_.get());

  boostToggle_.reset(new CAnimToggle(IDW_BOOST_TOGGLE, OnWidgetEvent, this));
  boostToggle_->Place(30, 40);
  boostToggle_->SetState(settings_.boost);
  canvas_.AddItem(boostToggle_.get());

  surroundToggle_.reset(new CAnimToggle(IDW_SURROUND_TOGGLE, OnWidgetEvent, this));
  surroundToggle_->Place(30, 100);
  surroundToggle_->SetState(settings_.surround);
  canvas_.AddItem(surroundToggle_.get());

  surroundLabel_.reset(new CAnimLabel(IDW_SURROUND_LABEL, OnWidgetEvent, this));
  surroundLabel_->SetText(56, 106, TheLabelTable.GetLabel(LBL_VIRTUAL_3D).c_str(), kCaptionFace,
                          kCaptionPoints, kOpaqueWhite);
  canvas_.AddItem(surroundLabel_.get());

  bandGraph_.reset(new CAnimEqualizer(IDW_BAND_GRAPH, OnWidgetEvent, this));
  bandGraph_->SetRect(220, 160, 620, 380);
  bandGraph_->SetBands(settings_.bandLevels);
  bandGraph_->SetMode(EQ_MODE_GRAPH);
  canvas_.AddItem(bandGraph_.get());

  // Overlaps the top 50 pixels of the graph's rectangle and is painted over it.
  presetList_.reset(new CAnimEqualizer(IDW_PRESET_LIST, OnWidgetEvent, this));
  presetList_->SetRect(220, 10, 620, 210);
  presetList_->SetBands(settings_.bandLevels);
  canvas_.AddItem(presetList_.get());

  boostLabel_.reset(new CAnimLabel(IDW_BOOST_LABEL, OnWidgetEvent, this));
  boostLabel_->SetText(56, 46, TheLabelTable.GetLabel(LBL_BOOST_VOLUME).c_str(), kCaptionFace,
                       kCaptionPoints, kOpaqueWhite);
  canvas_.AddItem(boostLabel_.get());

  equalizerLabel_.reset(new CAnimLabel(IDW_EQUALIZER_LABEL, OnWidgetEvent, this));
  equalizerLabel_->SetText(220, 15, TheLabelTable.GetLabel(LBL_EQUALIZER).c_str(), kCaptionFace,
                           kCaptionPoints, kOpaqueBlack);
  canvas_.AddItem(equalizerLabel_.get());

  access_.reset(new PanelAccessibility(
      PanelWidgets{&canvas_, boostToggle_.get(), surroundToggle_.get(), presetList_.get(),
                   bandGraph_.get(), boostLabel_.get(), surroundLabel_.get(),
                   equalizerLabel_.get()},
      system_));

  canvas_.StartAnimation();
  SetTimer(DeviceCheckTimer, DeviceCheckPeriodMs);
  return true;
}

// Runs for every timer of the dialog; the device check re-arms itself only
// after its test, so checks never overlap.
bool ControlPanelDialog::OnTimer(UINT_PTR id) {
  if (id == DeviceCheckTimer) {
    KillTimer(DeviceCheckTimer);
    DriverChannel check;
    if (check.Open() != CHANNEL_OK) {
      EndDialog(IDOK);
      return true;
    }
    check.Close();
    SetTimer(DeviceCheckTimer, DeviceCheckPeriodMs);
  }
  return false;
}

bool ControlPanelDialog::OnPaint() { return PaintMinimisedIcon(icon_); }

HICON ControlPanelDialog::OnQueryDragIcon() { return icon_; }

void ControlPanelDialog::OnWidgetEvent(uint32_t event, CAnimItem *sender, void *context) {
  if (sender == nullptr || context == nullptr) return;
  static_cast<ControlPanelDialog *>(context)->HandleWidgetEvent(event, sender);
}

void ControlPanelDialog::HandleWidgetEvent(uint32_t event, CAnimItem *sender) {
  switch (WidgetActionFor(event, sender->GetId())) {
    case WidgetAction::BoostFromToggle:
      settings_.boost = boostToggle_->GetState() == 1 ? 1 : 0;
      ApplySettings();
      break;
    case WidgetAction::FlipSurround:
      // The dialog's own copy decides, not the toggle's state.
      settings_.surround = settings_.surround == 0 ? 1 : 0;
      ApplySettings();
      break;
    case WidgetAction::TakePreset:
      ApplyPresetLevels(settings_, presetList_->GetBands());
      ApplySettings();
      bandGraph_->SetBands(presetList_->GetBands());
      break;
    case WidgetAction::ResendGraph:
      ApplyPresetLevels(settings_, bandGraph_->GetBands());
      ApplySettings();
      break;
    case WidgetAction::Ignore:
      break;
  }
}

void ControlPanelDialog::ApplySettings() {
  const int32_t opened = StoreAndSendSettings(channel_, settings_);
  if (opened != CHANNEL_OK) {
    // Nothing was stored: the registry keeps the values from before the click.
    wchar_t text[kApplyFailureChars];
    FormatApplyFailure(opened, text);
    framework::ShowMessageBox(Handle(), text, ApplyFailureCaption, ApplyFailureStyle);
    EndDialog(IDCANCEL);
  }
}
