#pragma once

#include "chemisorption_reports/heat/ui/hoa_report_editor.h"

class CFileSubsystem;
class CMainFrameBase;

/// The heat-of-adsorption editor for chemisorption samples, with two switches that show while the list holds one.
class CHOAReportEditorOrdane final : public CHOAReportEditor {
 public:
  static constexpr int kTemplateId = 14013;
  enum OwnControl { WithRepeat = 11930, WithDifference = 11931 };

  CHOAReportEditorOrdane(QWidget* parent, CFileSubsystem& files);

  bool AreOrdaneFieldsVisible() const;

  bool LoadSettings(std::wistream& in, const CFileSpec& file) override;
  void SaveSettings(std::wostream& out) const override;

 private:
  std::optional<DBathTemp> GetBathTemperature(const CFileSpec& file) override;
  std::unique_ptr<CHOAReport> CreateReport() override;
  void OnFileListChanged() override;

  CFileSubsystem& files_;
  bool withRepeat_ = false;
  bool withDifference_ = false;
};

/// Has the main menu's command open the editor, each time with the settings that it last had.
void RegisterHOACommand(CMainFrameBase& frame);
