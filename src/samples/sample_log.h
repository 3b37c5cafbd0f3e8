#pragma once

#include <memory>
#include <vector>

#include "foundation/records/date_time_value.h"
#include "platform/observer_list.h"
#include "samples/run_data_subset.h"

class CReportStdTable;
class QWidget;

/// One line of a sample's log.
class CSampleLogItem final : public CBaseDataContainer {
 public:
  CSampleLogItem() = default;
  CSampleLogItem(const CDateTimeValue& when, const CStr& what) : time(when), text(what) {}

  void SetDefaults() override { *this = {}; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Write(time, text); }

  CDateTimeValue time;
  CStr text;
};

/// Hears of the lines that are added to a log.
class CScrSampleLogNotify {
 public:
  virtual ~CScrSampleLogNotify() = default;
  virtual void OnSampleLogChanged() = 0;
};

/// What happened to a sample, oldest line first. While an analysis writes the file, an editor's log follows the file.
class CSampleLog final : public RunDataSubset {
 public:
  /// Reads the log from the sample's file.
  explicit CSampleLog(CCoordSubset* sample);

  /// An empty text adds nothing. The line reaches the file when the sample is saved.
  void AddEntry(const CDateTimeValue& time, const CStr& text);
  void AddEntry(const CStr& text) { AddEntry(CDateTimeValue::Now(), text); }
  /// Asks the operator for a comment; true when one was added.
  bool PromptAndAddEntry(QWidget* parent);

  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  const CSampleLogItem& GetEntry(int index) const { return entries_.at(index); }

  /// Listeners are not owned; an eleventh is ignored.
  void AddListener(CScrSampleLogNotify* listener);
  void RemoveListener(CScrSampleLogNotify* listener) { listeners_.Remove(listener); }

  /// An empty table with the log's title and columns, for a caller that fills it again as the log grows.
  static std::unique_ptr<CReportStdTable> CreateReportTable(CReportTypeData* page, CReportModel& model, bool headings,
                                                            CReportDataItemBase* previous);
  /// Replaces the table's rows by the newest 2000 lines.
  void FillReportTable(CReportStdTable& table) const;
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, const CExportOpts& options,
                                   CReportDataItemBase* previous) override;

  SubsetType GetTypeId() const override;
  bool ReadFromFile(CSubsetFile* file) override;
  void NotifyChange(const CSubsetKey& key, CBaseRequest& notice) override;
  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return 3; }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  [[nodiscard]] bool WriteShared(CSubsetFile* file) override;
  bool ReadBlocks(CSubsetFile* file);
  bool ReadStoredCopy();

  std::vector<CSampleLogItem> entries_;
  std::uint16_t blockCount_ = 0;  ///< Version 2 keeps the lines in that many subsets of their own.
  std::uint16_t logWord_ = 0;
  ObserverList<CScrSampleLogNotify> listeners_;
};
