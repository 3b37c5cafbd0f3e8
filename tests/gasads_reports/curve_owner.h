#pragma once

#include "foundation/storage/coord_subset.h"
#include "foundation/storage/subset_types.h"
#include "gasads_reports/thickness/thickness_equation.h"
#include "gasads_reports/thickness/ui/equation_editors.h"
#include "gasads_reports/thickness/user_defined_equation.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"

namespace test {

/// The tests' stand-in for a report that owns thickness curves: a document of one curve of each kind, whose editor
/// opens their editors and counts how often they tell it of a change.
class CurveOwner final : public CCoordSubset {
 public:
  enum Control { Formula = 201, FirstKind = 210 };

  CurveOwner(CFileManager* manager, const CFileSpec& path) : CCoordSubset(manager, path, EAccessMode::Edit) { Load(); }

  SubsetType GetTypeId() const override { return subset_type::GasAdsSample; }
  void SetDefaults() override {
    for (Equation* equation : Equations()) equation->SetDefaults();
  }
  bool ReadData(ByteReader& in) override { return in.Good(); }
  bool WriteData(ByteWriter& out) const override { return out.Good(); }
  bool Edit(CContainer* window) override;

  /// By `Equation::EquationEnum`.
  std::array<Equation*, 6> Equations() { return {&halsey, &harkins, &carbon, &broekhoff, &table, &kruk}; }

  HalseyEquation halsey;
  HarkinsEquation harkins;
  CCarbonEquation carbon;
  BroekhoffDeBoerEquation broekhoff;
  UserDefinedEquation table;
  KrukJaroniecSayariEquation kruk;
};

class CurveOwnerEditor final : public CKQIEditor {
 public:
  CurveOwnerEditor(CEditorHost* host, CurveOwner* owner);

  void OnDataChanged() override { ++updates; }
  void Open(Equation::EquationEnum kind) { OpenThicknessEditor(this, kind, *owner_->Equations()[kind]); }

  int updates = 0;

 private:
  CurveOwner* owner_;
};

inline const form::Template kCurveOwnerForm{99811, L"Curves",
                                            form::Column{form::Value{CurveOwner::Formula}.Chars(40),
                                                         form::Row{form::Button{CurveOwner::FirstKind + 0, L"Halsey"},
                                                                   form::Button{CurveOwner::FirstKind + 4, L"Table"}}}};

inline CurveOwnerEditor::CurveOwnerEditor(CEditorHost* host, CurveOwner* owner)
    : CKQIEditor(kCurveOwnerForm, host, owner, owner->GetFileManager(), owner->GetFileSpec()), owner_(owner) {
  AddField<CKQButtonField>(CurveOwner::FirstKind + 0, [this] { Open(Equation::eHalsey); });
  AddField<CKQButtonField>(CurveOwner::FirstKind + 4, [this] { Open(Equation::eUserDefined); });
  InitView();
}

inline bool CurveOwner::Edit(CContainer* window) {
  new CurveOwnerEditor(window, this);
  return true;
}

}  // namespace test
