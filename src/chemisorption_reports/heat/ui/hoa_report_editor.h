#pragma once

#include <optional>

#include "chemisorption_reports/heat/hoa_settings.h"
#include "ui_framework/views/form_dialog.h"

class CHOAReport;
class CKQGridSubEditor;
enum class EFileType : std::int32_t;

/// Puts together the samples and quantities of a heat-of-adsorption report, and closes once the report is shown. A
/// product's subclass knows its sample files and makes its report.
class CHOAReportEditor : public CMessageFormDlg {
 public:
  enum Control {
    Samples = 101,
    AddSamples = 102,
    RemoveSample = 103,
    Quantities = 110,
    LoadQuantities = 111,
    SaveQuantities = 112,
    Load = 120,
    Save = 121,
    Report = 130,
  };

  /// The content of a form, with a product's own controls below the samples.
  static form::Element Layout(const form::Element& ownControls);

  CHOAReportEditor(QWidget* parent, int templateId);

  const SHOASettings& GetSettings() const { return settings_; }
  /// Overrides call the base first and add their own part. False, with nothing changed, for a bad file.
  virtual bool LoadSettings(std::wistream& in, const CFileSpec& file);
  virtual void SaveSettings(std::wostream& out) const;

  void UpdateControls() override;
  void SetFieldError(CKQField* field) override;
  void ClearFieldError(CKQField* field) override;

 protected:
  /// Nothing for a file that the product cannot use.
  virtual std::optional<DBathTemp> GetBathTemperature(const CFileSpec& file) = 0;
  virtual std::unique_ptr<CHOAReport> CreateReport() = 0;
  virtual void OnFileListChanged();
  void OnInitDialog() override;

 private:
  void OnAddSamples();
  void OnRemoveSample();
  void OnReport();
  std::vector<CStr> ChooseFiles(EFileType type, TextId title, bool saving);
  void LoadFile(EFileType type, TextId title, const std::function<bool(std::wistream&, const CFileSpec&)>& read);
  void SaveFile(EFileType type, TextId title, const std::function<void(std::wostream&)>& write);

  SHOASettings settings_;
  CKQGridSubEditor* sampleGrid_;
  CKQGridSubEditor* quantityGrid_;
};
