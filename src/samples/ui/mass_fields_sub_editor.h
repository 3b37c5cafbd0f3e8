#pragma once

#include <functional>

#include "samples/sample_mass.h"
#include "samples/ui/sample_forms.h"
#include "ui_framework/views/sub_editor.h"

template <class T>
class CKQNumericEditField;
class CKQStaticField;

/// The controls of the mass fields. One that is 0, or not on the form, is left out.
struct SMassControls {
  int sampleMass = 0;
  int density = 0;
  int tubeMass = 0;
  int totalMass = 0;
  int sampleMassCopy = 0;
  int firstKindButton = 0;
  int hint = 0;
};

/// Edits a sample's mass and density, and keeps sample, tube and total mass consistent. The record must outlive it.
class CMassFieldsSubEditor final : public CSubEditor {
 public:
  /// On the controls of `SampleMassGroup`, with their captions and units.
  CMassFieldsSubEditor(CKQBaseView* view, CSampleMass* mass);
  CMassFieldsSubEditor(CKQBaseView* view, CSampleMass* mass, const SMassControls& controls);

  void Refresh() override;
  /// Stores what was typed and is valid.
  void CommitModified();
  void ShowFields(bool show);
  void EnableFields(bool enable);

 private:
  using Field = CKQNumericEditField<double>;

  void CreateFields(const SMassControls& controls, bool labelled);
  /// With `sampleWith`, which gives the sample's mass that a typed number of this field makes, a number that makes it
  /// one that shows as 0 without being 0 is refused.
  Field* AddNumber(int id, TFormattedNumeric<double>& number, bool labelled,
                   std::function<double(double)> sampleWith = {});
  std::vector<Field*> EditableFields() const;
  void OnSampleMassChanged();
  void OnTubeOrTotalChanged();
  void ShowMasses();

  CSampleMass* mass_;
  DSampleMass shownCopy_;
  Field* sample_ = nullptr;
  Field* tube_ = nullptr;
  Field* total_ = nullptr;
  Field* copy_ = nullptr;
  Field* density_ = nullptr;
  /// Says that a mass of 0 gives the quantities of the whole sample. Without it, the sample mass field says so.
  CKQStaticField* hint_ = nullptr;
};
