#pragma once

#include <memory>

#include "foundation/file_spec.h"
#include "ui_framework/frames/view_frame.h"

class CReportModel;
class CReportTypeData;
class CReportTypeWin;

/// The window of a report: the list of its pages, beside the sheets of the chosen one.
class CReportFrame : public CKQViewFrame {
 public:
  enum Control { PageList = 101, Sheets, Zoom, PrintButton, SaveAsButton, CloseButton };

  /// `source` is the report's own file, or the document that it was made from; Save As and printing to a file propose
  /// its name.
  CReportFrame(std::unique_ptr<CReportModel> model, const CFileSpec& source);
  ~CReportFrame() override;

  const CReportModel& GetModel() const { return *model_; }
  CReportTypeWin& GetPageWin() const { return *pageWin_; }

  /// Both ask the operator first.
  void Print();
  void SaveAs();

 protected:
  bool InitFrame() override;
  void OnDestroyFrame() override;

 private:
  class Panel;

  CStr FileBaseName() const;
  /// The report's name in the folder of saved reports, as a PDF file.
  CFileSpec PrintFile() const;
  void CountSheets();
  void ShowPage(int index);

  std::unique_ptr<CReportModel> model_;
  CFileSpec source_;
  CReportTypeWin* pageWin_ = nullptr;
  /// The number of each page's first sheet, and the number after the last sheet.
  std::vector<int> firstSheets_;
};
