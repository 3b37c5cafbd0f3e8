#pragma once

#include "gasads_reports/kernels/kernel_report_type.h"
#include "ui_framework/views/kqi_editor.h"
#include "ui_framework/views/sub_editor.h"

class CDFTModelList;
class CGasAdsSample;
class CKQButtonField;
class CKQCheckListBoxField;
class CKQComboBoxField;
template <class T>
class CKQNumericEditField;

/// What the kernel editors are told by their parts: a model, the user's smoothing weight or the chosen smoothing
/// changed. The three hooks are the editors' own.
class CModelIDChangeNotify {
 public:
  virtual void OnModelChanged() {}
  virtual void ModelChanged(int /*reason*/) { OnModelChanged(); }
  virtual void OnRecalculate() {}
  virtual void UserSmoothingChanged() { OnRecalculate(); }
  virtual void OnResultsChanged() {}
  virtual void SmoothingChanged() { OnResultsChanged(); }

 protected:
  ~CModelIDChangeNotify() = default;
};

/// The choice of a kernel for an identifier: its variant and geometry, then one of the library's models of that kind,
/// of the sample's adsorptive and within 2 K of its analysis temperature. Controls from `base` + 1 to `base` + 4.
class CDFTModelIDEdit final : public CSubEditor, public IModelIDEditor {
 public:
  CDFTModelIDEdit(const CDFTModelList* library, CDFTModelID& id, CKQBaseView* view, int base,
                  CModelIDChangeNotify* listener, bool dual);
  ~CDFTModelIDEdit() override;

  /// Filters the models by the sample's analysis temperature and adsorptive.
  void SetSample(CGasAdsSample& sample);
  void ShowGeometry(bool show);
  void EnableSelection(bool enable);
  void Refresh() override;
  int OnKindChange();
  int OnModelChange(int reason);

 private:
  void FillModels();
  /// Whether the list shows the identifier's own model, or no model when it has none.
  bool ShowsChosenModel() const;

  const CDFTModelList* library_;
  CDFTModelID& id_;
  CKQBaseView* view_;
  int base_;
  CModelIDChangeNotify* listener_;
  bool dual_;
  CKQComboBoxField* variant_ = nullptr;
  CKQComboBoxField* geometry_ = nullptr;
  CKQComboBoxField* models_ = nullptr;
  double temperature_ = -1.0;
  CStr adsorptive_;
};

/// The smoothing: the fifteen weights in a list, and the user's own weight.
class CDFTRegularizationEdit final : public CSubEditor {
 public:
  enum Control { Choice = 230, UserValue = 235 };

  CDFTRegularizationEdit(CDFTRegularization& smoothing, CKQBaseView* view, CModelIDChangeNotify* listener);

  void SelectIndex(int index);
  int OnSelect();
  int OnUserValue();

 private:
  void FillChoices();

  CDFTRegularization& smoothing_;
  CKQBaseView* view_;
  CModelIDChangeNotify* listener_;
  CKQComboBoxField* choice_;
  CKQField* user_;
};

/// The options of a kernel report: the model (two for the dual report, with the second sample), the smoothing, the
/// pressure range and the pages.
class CDFTReportEditor : public CKQIEditor, public CModelIDChangeNotify {
 public:
  enum Control {
    FirstModel = 110,
    Pages = 120,
    EditPage = 121,
    Pressures = 122,
    SampleName = 123,
    Browse = 125,
    ClearSecond = 126,
    OpenSecond = 128,
    SecondName = 129,
    SecondModel = 140,
    /// The interactive pages' line that says why the fit shown failed.
    Notice = 133,
  };

  CDFTReportEditor(int form, CEditorHost* host, CDFTReportType& type);

  void ModelChanged(int reason) override;
  void UserSmoothingChanged() override;
  void SmoothingChanged() override { OnResultsChanged(); }
  /// Makes `path` the second sample, or none for an empty one.
  void SetSecondSample(const CStr& path);
  void OpenSecondSampleWindow();

 protected:
  CDFTReportType& type_;
  CDFTReportType& kernel_ = type_;
  CDFTRegularizationEdit* smoothing_ = nullptr;
  CDFTModelIDEdit* model_ = nullptr;
  CDFTModelIDEdit* secondModel_ = nullptr;

 private:
  void FillPages();
  void OnPageSelected();
  void EditSelectedPage();
  void EnableSecondSampleControls();

  CKQCheckListBoxField* pages_ = nullptr;
  CKQButtonField* editPage_ = nullptr;
};

/// The plot type, overlay and axes of one result graph.
class CDFTResultGraphEditor final : public CKQIEditor {
 public:
  CDFTResultGraphEditor(CEditorHost* host, CDFTResultGraph& graph, CFileManager* manager, const CFileSpec& file);
  ~CDFTResultGraphEditor() override;

 private:
  CDFTResultGraph& graph_;
};
