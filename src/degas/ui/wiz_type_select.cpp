#include "degas/ui/wiz_type_select.h"

#include "calibration/wizards/calibration_wizard.h"
#include "degas/ui/wiz_forms.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_view.h"

class CWizTypeSelect::CView final : public CKQFormView {
 public:
  CView(CInstrumentSystemFrame& frame, CWizTypeSelect& type)
      : CKQFormView(&frame, type.GetInfo().setupTemplate), type_(type) {
    for (int row = 0; row < kRows; ++row) {
      AddField<CKQStaticField>(FirstPort + row)->Optional();
      AddField<CKQStaticField>(FirstCaption + row)->Optional();
      AddField<CKQTextEditField>(FirstItem + row, &type.items_[row], 51);
      AddField<CKQButtonField>(FirstButton + row, [this, row] { type_.OnRowButton(row); });
      if (type.secondButton_)
        AddField<CKQButtonField>(FirstSecondButton + row, [this, row] { type_.OnRowSecondButton(row); });
    }
    InitView();
  }

  void EnableRow(int row, bool enable) {
    for (const int first : {FirstPort, FirstCaption, FirstItem, FirstButton}) EnableField(first + row, enable);
    if (type_.secondButton_) EnableField(FirstSecondButton + row, enable);
  }

 private:
  CWizTypeSelect& type_;
};

CWizTypeSelect::CWizTypeSelect(const SWizConfMonTypeInfo& info, std::shared_ptr<CInstConfigBase> config,
                               bool secondButton)
    : CWizConfMonType(info, std::move(config), nullptr), secondButton_(secondButton) {}

CWizTypeSelect::~CWizTypeSelect() = default;

std::unique_ptr<CWizConfMonOp> CWizTypeSelect::CreateOperation() {
  return std::make_unique<NWizConfMon::CWizOpConfirmOnly>();
}

// The degas wizards keep each other out, but leave the unit free for everything else.
void CWizTypeSelect::LockUnit() {
  inactive_ = false;
  DoActivate();
}

void CWizTypeSelect::UnlockUnit() {
  inactive_ = true;
  DoDeactivate();
}

bool CWizTypeSelect::CanStart() {
  if (!DoStart()) return false;
  wizard_ = nullptr;
  view_ = nullptr;
  return true;
}

bool CWizTypeSelect::CanCancelSetup(CWizConfMonWizard&) {
  if (!DoCanClose()) return false;
  wizard_ = nullptr;
  view_ = nullptr;
  return true;
}

void CWizTypeSelect::OnLeave() {
  wizard_ = nullptr;
  view_ = nullptr;
}

CKQFrameInterface* CWizTypeSelect::CreateSetupView(CInstrumentSystemFrame& frame, CWizConfMonWizard& wizard) {
  wizard_ = &wizard;
  view_ = new CView(frame, *this);
  OnViewCreated();
  return view_;
}

QWidget* CWizTypeSelect::GetPage() const { return view_; }

void CWizTypeSelect::SetItemText(int row, const CStr& text, bool enable) {
  items_.at(row) = text;
  if (!view_) return;
  view_->UpdateControls();
  view_->EnableRow(row, enable);
}

void CWizTypeSelect::RefreshItems() {
  for (int row = 0; row < kRows; ++row) SetItemText(row, items_[row], false);
  EnableNext(false);
}

void CWizTypeSelect::EnableNext(bool enable) {
  if (wizard_) wizard_->EnableButton(CalibrationWizard::kGoButton, enable);
}

void CWizTypeSelect::EnableClose(bool enable) {
  if (wizard_) wizard_->EnableButton(CalibrationWizard::kCancelButton, enable);
}

void CWizTypeSelect::SetNextText(const CStr& text) { SetNextCaption(wizard_, text); }

void CWizTypeSelect::SetCloseText(const CStr& text) { SetCancelCaption(wizard_, text); }

namespace degas_form {

form::Element PortRows(const wchar_t* caption, const wchar_t* button, const wchar_t* secondButton, int chars) {
  using namespace form;
  std::vector<Cells> rows;
  for (int row = 0; row < CWizTypeSelect::kRows; ++row) {
    Cells cells{Label{CWizTypeSelect::FirstPort + row, std::wstring(L"Port ") + std::to_wstring(row + 1)},
                Label{CWizTypeSelect::FirstCaption + row, caption},
                TextEdit{CWizTypeSelect::FirstItem + row}.Chars(chars).ReadOnly(),
                Button{CWizTypeSelect::FirstButton + row, button}};
    if (secondButton) cells.push_back(Button{CWizTypeSelect::FirstSecondButton + row, secondButton});
    rows.push_back(std::move(cells));
  }
  return Rows(rows);
}

}  // namespace degas_form
