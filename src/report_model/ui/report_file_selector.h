#pragma once

#include "report_model/report_dest.h"
#include "ui_framework/files/file_selector.h"

/// A file selector that, for the kinds that have a destination, goes on to ask where the report of the chosen files is
/// to go. Cancelling that question cancels the selector and leaves the destination as it was.
class CReportFileSelector : public CFileSelector {
 public:
  using CFileSelector::CFileSelector;

  const CReportDest& GetReportDest() const { return destination_; }
  /// What the question starts from; its file is replaced by one named after the chosen file, in the reports folder.
  void SetReportDest(const CReportDest& destination) { destination_ = destination; }

 protected:
  bool EditDestination(const CFileSpec& proposal) override;

 private:
  CReportDest destination_{EReportDestinationEnum::Screen, {}};
};
