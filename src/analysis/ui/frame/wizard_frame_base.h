#pragma once

#include <QPointer>
#include <vector>

#include "ui_framework/activity/instrument_frame.h"

class CWizardHeaderViewBase;

/// The window of a wizard that shows one page at a time, chosen in a header across its top.
class CWizardFrameBase : public CInstrumentSystemFrame {
 public:
  static constexpr int kNoPage = -1;

  using CInstrumentSystemFrame::CInstrumentSystemFrame;

  /// A page that `followsWizard` is made by the wizard, anew for each of its states; any other by `CreatePageView`, and
  /// stays. False when the id is taken.
  bool AddPage(const CStr& text, int id, bool followsWizard);
  /// Whether there was such a page.
  bool RemovePage(int id);

  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  /// The first page's text, and `kNoPage`, for an index out of range.
  CStr GetPageText(int index) const;
  int GetPageId(int index) const;
  int GetCurrentPage() const { return currentPage_; }
  /// Shows nothing until the frame has its header.
  void ShowPage(int id);

 protected:
  /// The frame owns the header, whose selector then lists the pages.
  void SetPageHeader(CWizardHeaderViewBase* header);
  /// Makes the view with `new`.
  virtual CKQFrameInterface* CreatePageView(int /*id*/) { return nullptr; }

 private:
  struct SPage {
    int id;
    CStr text;
    bool followsWizard;
  };

  QPointer<CWizardHeaderViewBase> header_;
  std::vector<SPage> pages_;
  int currentPage_ = 0;
};
