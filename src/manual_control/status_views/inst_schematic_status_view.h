#pragma once

#include <functional>

#include "instrument/status/status_snk.h"
#include "ui_framework/frames/draw_view.h"

/// A strip of two lines for the bottom of a frame: what each port is doing, and which step of a sequence runs.
class CInstSchematicStatusView final : public CKQDrawView, private CStatusSnk {
 public:
  struct SPortTexts {
    CStr status;
    CStr detail;
  };

  CInstSchematicStatusView(CPanelHost* frame, CStatusSrc& source, const QColor& textColour, const QColor& background);

  /// Keeps the columns under the ports that `above` draws. `portEdge` gives the left edge of a port in its pixels, and
  /// for the number of ports the right edge of the last. Until then the columns share the width evenly.
  void AlignWith(QWidget& above, std::function<int(int port)> portEdge);

  const SPortTexts& GetPortTexts(int port) const { return ports_.at(port); }
  /// Empty outside a sequence.
  const CStr& GetProgressText() const { return progress_; }

  int GetPanelHeight() override { return sizeHint().height(); }
  QSize sizeHint() const override;

 private:
  void OnPortStatus(int port) override;
  void OnPortState(int port, int phase, int taskNumber, int taskTotal, bool suspended, int percentDone) override;
  void OnAnalysisValues(int step, int stepCount) override;
  void Draw(QPainter& painter) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  int GetColumnEdge(int column) const;

  QColor textColour_;
  PerPort<SPortTexts> ports_;
  CStr progress_;
  std::function<int(int)> portEdge_;
};
