#pragma once

#include "ui_framework/views/kqi_editor.h"
#include "ui_framework/views/sub_editor.h"

class CGasAdsAdsorptiveData;
class CKQRadioField;

/// Edits an adsorptive in place. It shows only what the product that created the adsorptive's file has.
class CGasAdsAdsorptiveDataEditor final : public CKQIEditor {
 public:
  /// A `templateId` of 0 takes the form of that product.
  CGasAdsAdsorptiveDataEditor(CEditorHost* host, CGasAdsAdsorptiveData* adsorptive, int templateId = 0);

  void UpdateControls() override;
  int ApplyLockState(unsigned status, bool disableOnly = false) override;

 private:
  void AddNameFields();
  void AddConstantFields();
  void AddPropertyFileFields();
  void AddFactorFields();
  void AddDosingFields();
  void HideFields(std::initializer_list<int> ids);

  /// Brings ranges, options and what is enabled into line with the values.
  void ApplyRules();
  void ApplyDosingRules();
  int UpdateEnabling();
  void SetRange(int id, double lower, double upper);

  void OnFileChosen();
  void OnPsatTable();
  void OnOpenProperties();
  void OnSaveProperties();
  void OnMixture();
  CStr AskForPropertyFile(bool saving);

  CGasAdsAdsorptiveData& gas_;
  CKQRadioField* dosing_ = nullptr;
  unsigned status_ = 0;
};

/// The adsorptive in a simple editor: one combo box of the adsorptive files.
class CNoviceAdsDataSubEditor final : public CSubEditor {
 public:
  CNoviceAdsDataSubEditor(CKQBaseView* view, CGasAdsAdsorptiveData* adsorptive, int comboId);
};
