#include "ui_framework/activity/instrument_frame.h"

#include <QVBoxLayout>

#include "ui_framework/activity/instrument_controller.h"
#include "ui_framework/views/status_line.h"
#include "ui_framework/wizard/wizzard_button_view.h"
#include "ui_framework/wizard/wizzard_handler.h"
#include "ui_framework/wizard/wizzard_view.h"

CInstrumentSystemFrame::CInstrumentSystemFrame(CInstrumentControllerBase& controller) : controller_(&controller) {
  for (int place = 0; place < PlaceCount; ++place) {
    places_[place] = new QVBoxLayout;
    ClientLayout()->addLayout(places_[place], place == Main ? 1 : 0);
  }
  places_[Main]->addStretch();  // Keeps the other panels at their edges while there is no main view.
  controller.frame_ = this;
  CreateAndShow();
}

CInstrumentSystemFrame::~CInstrumentSystemFrame() { DestroyFrame(); }

void CInstrumentSystemFrame::SetPanel(Place place, CKQFrameInterface* panel) {
  QWidget* widget = panel ? panel->GetWnd() : nullptr;
  if (QWidget* previous = std::exchange(widgets_[place], widget); previous && previous != widget) {
    RemoveChild(dynamic_cast<CKQFrameInterface*>(previous));
    places_[place]->removeWidget(previous);
    previous->hide();
    previous->deleteLater();
  }
  if (!widget) return;
  AddChild(panel, place);
  if (panel->GetPanelHeight() > 0 && place != Main) widget->setFixedHeight(panel->GetPanelHeight());
  places_[place]->addWidget(widget, place == Main ? 1 : 0);
  widget->show();
}

void CInstrumentSystemFrame::SetButtonBar(CWizzardButtonView* bar) {
  if (places_[Buttons]->count() == 0) places_[Buttons]->addWidget(StatusBar());
  buttonBar_ = bar;
  SetPanel(Buttons, bar);
}

void CInstrumentSystemFrame::DropButtonBar() {
  if (buttonBar_) RemoveChild(buttonBar_);
  buttonBar_ = nullptr;
}

void CInstrumentSystemFrame::ShowWizard(CWizzardHandler& wizard) {
  wizard.CreateButtonBar(*this);
  wizard.GetOrCreatePageView(*this);
  wizard.RefreshButtons();
}

QSize CInstrumentSystemFrame::GetPreferredSize() const {
  ClientLayout()->invalidate();
  return preferredSize_.isValid() ? preferredSize_ : ClientLayout()->totalSizeHint();
}

void CInstrumentSystemFrame::SetPreferredChars(int columns, int lines) {
  SetPreferredSize({columns * fontMetrics().averageCharWidth(), lines * fontMetrics().lineSpacing()});
}

void CInstrumentSystemFrame::CloseActivity() {
  if (controller_) controller_->CloseFrame();
}

void CInstrumentSystemFrame::NotifyButtonBar(bool hasError, CKQFrameInterface* panel) {
  if (buttonBar_ && buttonBar_->GetHandler()) buttonBar_->GetHandler()->OnButtonState(hasError, panel);
}

bool CInstrumentSystemFrame::CanClose() {
  for (const int button : {wizard_button::Stop, wizard_button::Cancel}) {
    if (!buttonBar_ || !buttonBar_->GetActiveButton(button)) continue;
    Posted().Post([bar = buttonBar_, button] {
      if (bar) bar->Press(button);
    });
    return false;
  }
  return true;
}

void CInstrumentSystemFrame::OnCloseFrame() { controller_->FrameClosedByUser(); }

void CInstrumentSystemFrame::OnDestroyFrame() {
  ClearChildren();
  buttonBar_ = nullptr;
  std::exchange(controller_, nullptr)->FrameDestroyed();
}

void CInstrumentSystemFrame::LayoutFrame() { controller_->UpdateTitle(); }

void CInstrumentSystemFrame::OnMDIActivateHook() {
  for (const Place place : {Main, Buttons, Header}) {
    if (!GetCurrentChild()) SetCurrentChild(dynamic_cast<CKQFrameInterface*>(widgets_[place].data()));
  }
  CKQViewFrame::OnMDIActivateHook();
}

CInstrumentSimpleFrame::CInstrumentSimpleFrame(CInstrumentControllerBase& controller, const SSimpleViews& views)
    : CInstrumentSystemFrame(controller) {
  SetPreferredSize(views.preferredSize);
  SetMainView(views.main(*this));
  if (views.bottom) SetBottomPanel(views.bottom(*this));
  if (views.third) SetPanel(Middle, views.third(*this));
  SetHeight(Bottom, views.bottomHeight);
  SetHeight(Middle, views.thirdHeight);
}

void CInstrumentSimpleFrame::SetHeight(Place place, int height) {
  if (QWidget* widget = GetPanelWidget(place); widget && height > 0) widget->setFixedHeight(height);
}
