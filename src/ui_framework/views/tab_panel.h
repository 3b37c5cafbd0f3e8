#pragma once

#include <QTabBar>

#include "foundation/str.h"
#include "ui_framework/views/frame_interface.h"

class CKQBaseView;

/// The tabs above the pages of a document window; red while the page has a field in error. The owner connects
/// `currentChanged` to showing the page.
class CTabPanel : public QTabBar, public CKQFrameInterface {
 public:
  static constexpr int kControlId = 100;

  explicit CTabPanel(CPanelHost* frame);

  /// Appends a tab with the page's title and error state, and returns its index.
  int AddPage(CKQBaseView* page);
  void SetPageTitle(int index, const CStr& title);
  void SetPageError(int index, bool hasError);
  bool HasPageError(int index) const { return tabData(index).toBool(); }

  /// Breaks a title at its only blank, or at every blank past its middle.
  static QString WrapTitle(QString title);

  QWidget* GetWnd() override { return this; }
  bool CanTakeFocus() override { return true; }
  void Activate() override { setFocus(); }

 protected:
  QSize tabSizeHint(int index) const override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};
