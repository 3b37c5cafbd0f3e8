#include "gasads_reports/thickness/ui/equation_editors.h"

#include "foundation/file_spec.h"
#include "foundation/format.h"
#include "gasads_reports/thickness/ui/tcurve_file_editor.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "texts/thickness_curves.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "units/unit_kinds.h"

namespace {

using namespace form;

Element CoefficientRows(std::initializer_list<std::pair<const wchar_t*, int>> rows) {
  std::vector<Cells> lines;
  for (const auto& [caption, id] : rows) lines.push_back(NumberRow(caption, id));
  return Rows(lines);
}

const Template kHalseyForm{
    HalseyEditor::kTemplateId, L"Halsey Thickness Curve", [] {
      return Column{Text{HalseyEditor::Explanation}.Chars(36),
                    CoefficientRows({{L"&A:", HalseyEditor::A}, {L"&B:", HalseyEditor::B}, {L"&C:", HalseyEditor::C}}),
                    Spring{}};
    }};

const Template kHarkinsForm{
    HarkinsEditor::kTemplateId, L"Harkins and Jura Thickness Curve", [] {
      return Column{
          Text{HarkinsEditor::Explanation}.Chars(36),
          CoefficientRows({{L"&A:", HarkinsEditor::A}, {L"&B:", HarkinsEditor::B}, {L"&C:", HarkinsEditor::C}}),
          Spring{}};
    }};

const Template kKrukJaroniecSayariForm{KrukJaroniecSayariEditor::kTemplateId, L"Kruk-Jaroniec-Sayari Thickness Curve",
                                       [] {
                                         return Column{Text{KrukJaroniecSayariEditor::Explanation}.Chars(36),
                                                       CoefficientRows({{L"&A:", KrukJaroniecSayariEditor::A},
                                                                        {L"&B:", KrukJaroniecSayariEditor::B},
                                                                        {L"&C:", KrukJaroniecSayariEditor::C}}),
                                                       Spring{}};
                                       }};

const Template kCarbonForm{CarbonEditor::kTemplateId, L"Carbon Black STSA Thickness Curve", [] {
                             return Column{Text{CarbonEditor::Explanation}.Chars(36),
                                           CoefficientRows({{L"&A (quadratic):", CarbonEditor::A},
                                                            {L"&B (linear):", CarbonEditor::B},
                                                            {L"&C (constant):", CarbonEditor::C}}),
                                           Text{CarbonEditor::UnitNote}.Chars(36), Spring{}};
                           }};

const Template kBroekhoffForm{
    BroekhoffEditor::kTemplateId, L"Broekhoff-de Boer Thickness Curve", [] {
      return Column{
          Text{BroekhoffEditor::Explanation}.Chars(36),
          CoefficientRows({{L"&A:", BroekhoffEditor::A}, {L"&B:", BroekhoffEditor::B}, {L"&C:", BroekhoffEditor::C}}),
          Spring{}};
    }};

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

}  // namespace

EquationEditor::EquationEditor(int templateId, CEditorHost* host, Equation* equation, CFileManager* manager,
                               const CFileSpec& file, CKQBaseView* owner)
    : CKQIEditor(templateId, host, equation, manager, file), equation_(equation), owner_(owner) {}

void EquationEditor::Build(std::initializer_list<SCoefficientField> fields) {
  for (const SCoefficientField& spec : fields) {
    auto* field = AddField<CKQNumericEditField<double>>(spec.control, &equation_->Coefficient(spec.coefficient),
                                                        spec.width, spec.decimals);
    field->SetRange(spec.lower, spec.upper);
    field->SetOption(true);
    field->On(EEventKind::ValueCommitted, [this] { NotifyOwner(); });
    RegisterAccessControlEx(field, false, false);
  }
  UpdateExplanation();
  InitView();
  ApplyCurrentLockState();
}

void EquationEditor::RevertData() {
  CKQIEditor::RevertData();
  NotifyOwner();
}

void EquationEditor::ShowExplanation(int control, TextId format) {
  SetFieldText(control, LoadFormat(format) % GetBaseUnits().GetUnitsLabel(GasRelativePressure_T::Instance()));
}

void EquationEditor::NotifyOwner() {
  if (owner_ && owner_ != this) owner_->OnDataChanged();
}

HalseyEditor::HalseyEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                           CKQBaseView* owner)
    : EquationEditor(kHalseyForm, host, equation, manager, file, owner) {
  SaveSnapshot();
  Build({{B, kB, 11, 3, -1.0, 99999.0}, {A, kA, 11, 3, -100.0, -0.01}, {C, kC, 11, 3, 0.01, 1.0}});
}

void HalseyEditor::UpdateExplanation() { ShowExplanation(Explanation, text::HalseyExplanation); }

HarkinsEditor::HarkinsEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                             CKQBaseView* owner)
    : EquationEditor(kHarkinsForm, host, equation, manager, file, owner) {
  SaveSnapshot();
  Build({{B, kB, 9, 4, 0.0001, 9999.0}, {A, kA, 9, 4, 0.0001, 9999.0}, {C, kC, 6, 3, 0.01, 10.0}});
}

void HarkinsEditor::UpdateExplanation() { ShowExplanation(Explanation, text::HarkinsJuraExplanation); }

KrukJaroniecSayariEditor::KrukJaroniecSayariEditor(CEditorHost* host, Equation* equation, CFileManager* manager,
                                                   const CFileSpec& file, CKQBaseView* owner)
    : EquationEditor(kKrukJaroniecSayariForm, host, equation, manager, file, owner) {
  SaveSnapshot();
  Build({{B, kB, 10, 5, 0.00001, 9999.0}, {A, kA, 9, 4, 0.0001, 9999.0}, {C, kC, 6, 4, 0.01, 1.0}});
}

void KrukJaroniecSayariEditor::UpdateExplanation() { ShowExplanation(Explanation, text::HarkinsJuraExplanation); }

CarbonEditor::CarbonEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                           CKQBaseView* owner)
    : EquationEditor(kCarbonForm, host, equation, manager, file, owner) {
  SaveSnapshot();
  Build({{C, kC, 9, 4, 0.0001, 9999.9999}, {B, kB, 9, 4, 0.0001, 9999.9999}, {A, kA, 9, 4, 0.0001, 9999.9999}});
}

void CarbonEditor::UpdateExplanation() {
  ShowExplanation(Explanation, text::CarbonBlackExplanation);
  ShowExplanation(UnitNote, text::CarbonBlackUnitNote);
}

BroekhoffEditor::BroekhoffEditor(CEditorHost* host, Equation* equation, CFileManager* manager, const CFileSpec& file,
                                 CKQBaseView* owner)
    : EquationEditor(kBroekhoffForm, host, equation, manager, file, owner) {
  SaveSnapshot();
  Build({{A, kA, 9, 4, -9999.9999, -0.0001}, {B, kB, 9, 4, 0.0001, 9999.9999}, {C, kC, 9, 4, -9999.9999, 0.0001}});
}

void BroekhoffEditor::UpdateExplanation() { ShowExplanation(Explanation, text::BroekhoffDeBoerExplanation); }

bool OpenThicknessEditor(CKQIEditor* owner, Equation::EquationEnum kind, Equation& equation) {
  auto* window = owner ? owner->GetHostWindow<CContainer>() : nullptr;
  if (!window) return false;
  CFileManager* manager = owner->GetFileManager();
  const CFileSpec file = owner->GetFileKey().GetPath();
  const auto open = [&](int templateId, auto create) {
    return window->OpenChild(owner, templateId, [&](CContainer* child) { create(child); }) != nullptr;
  };
  switch (kind) {
    case Equation::eHalsey:
      return open(HalseyEditor::kTemplateId,
                  [&](CContainer* child) { new HalseyEditor(child, &equation, manager, file, owner); });
    case Equation::eHarkinsJura:
      return open(HarkinsEditor::kTemplateId,
                  [&](CContainer* child) { new HarkinsEditor(child, &equation, manager, file, owner); });
    case Equation::eKrukJaroniecSayari:
      return open(KrukJaroniecSayariEditor::kTemplateId,
                  [&](CContainer* child) { new KrukJaroniecSayariEditor(child, &equation, manager, file, owner); });
    case Equation::eCarbonBlack:
      return open(CarbonEditor::kTemplateId,
                  [&](CContainer* child) { new CarbonEditor(child, &equation, manager, file, owner); });
    case Equation::eBroekhoffDeBoer:
      return open(BroekhoffEditor::kTemplateId,
                  [&](CContainer* child) { new BroekhoffEditor(child, &equation, manager, file, owner); });
    case Equation::eUserDefined:
      if (auto* curve = dynamic_cast<UserDefinedEquation*>(&equation)) {
        return open(CTCurveFileEditor::kTemplateId, [&](CContainer* child) {
          (new CTCurveFileEditor(child, curve, manager, file, owner))->SaveSnapshotAskingOnlyAfterChange();
        });
      }
      return false;
  }
  return false;
}
