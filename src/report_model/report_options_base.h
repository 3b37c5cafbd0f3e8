#pragma once

#include "report_model/overlay_list.h"
#include "report_model/report_list_base.h"
#include "units/value_types.h"

class CReportOptionsTable;
class QWidget;

/// What the header of every report page shows besides the sample's data.
struct SReportHeaderOptions {
  static constexpr const wchar_t* kDefaultLogoFile = L"tvxlogo.svg";

  bool showTitle = true;
  CStr title;
  bool showLogo = true;
  CStr logoFile = kDefaultLogoFile;
  DBitmapHeight logoHeight;
  DBitmapWidth logoWidth;
};

/// Which reports a sample produces, how their pages are headed and which samples are overlaid on them. The options own
/// a list of report types, whose own options are read and written along as child subsets.
class CReportOptionsBase : public CCoordSubset {
 public:
  static constexpr int kMaxSelected = 30;

  CReportOptionsBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode,
                     std::unique_ptr<CReportListBase> reports, bool checkCache = true);
  CReportOptionsBase(std::unique_ptr<CReportListBase> reports, CCoordSubset* sample);

  CReportListBase& GetReportList() const { return *reports_; }

  /// What lists of options files show.
  const CStr& GetDescription() const { return description_; }
  void SetDescription(const CStr& description) { description_ = description; }
  CStr GetLabel() const override { return description_; }
  void SetLabel(const CStr& label) override { description_ = label; }

  // Selection.

  /// Whether the report type at that position of the list is selected.
  bool IsSelected(int position) const;
  bool IsSelectedId(ReportId id) const;
  /// Ignored for an id that is selected already or that the list lacks, and when `kMaxSelected` are selected.
  void AddSelected(ReportId id);
  void RemoveSelected(ReportId id);
  void ClearSelection() { selected_.clear(); }
  /// In the order in which they were selected.
  const std::vector<ReportId>& GetSelectedIds() const { return selected_; }
  /// The report types that a run produces: selected and offered, in the order of the list.
  std::vector<CReportTypeBase*> GetSelectedReportTypes() const;
  int GetSelectedCount() const { return static_cast<int>(GetSelectedReportTypes().size()); }
  /// The n-th of those; the list's first report type when there are not so many.
  CReportTypeBase* GetSelectedReportType(int n) const;
  /// Lets the user tick the reports; true after OK.
  bool SelectReports(QWidget* parent = nullptr);

  // Overlays.

  const CStr& GetOverlayName(int index) const { return overlays_.GetName(index); }
  bool AreOverlaysEmpty() const { return overlays_.GetNames().empty(); }
  OverlayList& GetOverlays() { return overlays_; }
  /// Lets the user choose the overlay files; false when they cancel.
  bool ChooseOverlayFiles(QWidget* parent = nullptr);

  // Page header.

  SReportHeaderOptions& GetHeaderOptions() { return header_; }
  bool GetShowTitle() const { return header_.showTitle; }
  const CStr& GetHeaderTitle() const { return header_.title; }
  bool GetShowLogo() const { return header_.showLogo; }
  const CStr& GetLogoFile() const { return header_.logoFile; }
  /// In inches.
  double GetLogoHeight() const { return header_.logoHeight.GetValue(); }
  double GetLogoWidth() const { return header_.logoWidth.GetValue(); }

  /// Whether preparing a sample's data also checks its points. Only files set it.
  bool GetDataCheck() const { return dataCheck_ != 0; }

  /// A report type that the file lacks takes its defaults.
  bool ReadFromFile(CSubsetFile* file) override;
  /// Options in a file of their own also give it its attributes.
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Lists these options, then every report type with the options of those that are selected.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

 protected:
  /// Translates the ids of a selection that was stored in an old layout.
  virtual void ConvertSelection(std::vector<ReportId>& /*selected*/) const {}
  /// Adds the subclass's rows to the options listing.
  virtual void AddOwnOptions(CReportOptionsTable& /*table*/) const {}

  // For subclasses whose oldest records hold the base's fields among their own.

  /// The two values that the header options keep besides their texts and switches.
  void SetHeaderValues(std::uint16_t first, std::uint16_t second) {
    dataCheck_ = first;
    reserved_ = second;
  }
  std::uint16_t GetFirstHeaderValue() const { return dataCheck_; }
  std::uint16_t GetSecondHeaderValue() const { return reserved_; }
  /// Passes over the table of texts that follows the overlays in old records.
  static void SkipOldTextBlock(ByteReader& in);
  /// An options file of their own, open for editing, names the product, the format and the description; the creator
  /// that it names already stays. The end of a subclass's `SetDefaults`.
  void NameNewOptionsFile() const;

 private:
  friend class CReportOptionsFileCombo;

  /// With `keepCreator` a creator that the file names already stays.
  void SetOptionsFileAttributes(CSubsetFile& file, bool keepCreator) const;

  void ReadHeaderOptions(ByteReader& in, int layout);
  void AddOptionRows(CReportOptionsTable& table) const;

  std::vector<ReportId> selected_;
  CStr description_;
  std::uint16_t dataCheck_ = 0;
  std::uint16_t reserved_ = 0;
  SReportHeaderOptions header_;
  OverlayList overlays_;
  std::unique_ptr<CReportListBase> reports_;
};
