#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "ui_framework/frames/draw_view.h"
#include "units/base_units.h"

class QScrollBar;

enum class EAnalysisPhase { None = 0, Preparation = 1, Analysis = 2, FinalSteps = 3, Canceled = 4, Termination = 5 };

/// Shows how the analysis on each port is going: progress bars, the sample, the last measured values and a message. It
/// knows no instrument; a derived view calls the setters. A setter for a port that is not shown does nothing.
class CGasAdsStatusView : public CKQDrawView, public CBaseUnitsNotify {
 public:
  /// For a pressure's `digits`: in the active unit, as pressures are shown everywhere.
  static constexpr int kUseFormatter = -1;

  struct SPortData {
    /// In the internal unit; kept so that the text can follow a change of unit.
    struct SReading {
      bool valid = false;
      double value = 0;
      int digits = kUseFormatter;
      CStr text;
    };

    /// How full the bar of a phase is.
    int GetPhasePercent(EAnalysisPhase bar) const { return bar < phase ? 100 : bar == phase ? percent : 0; }

    int portNumber = 0;
    CStr sample, status, gas, counter, elapsed, message;
    SReading pressure, relPressure, volumeAdsorbed, po;
    bool alert = false;
    EAnalysisPhase phase = EAnalysisPhase::None;
    int percent = 0;
    bool showThirdPhase = false;
    /// The sample has no mass, so its quantity is that of the whole sample and not per gram.
    bool wholeSample = false;
  };

  /// Shows every port.
  CGasAdsStatusView(CPanelHost* frame, int portCount, const QColor& textColour, const QColor& background);
  /// Shows only the listed ones.
  CGasAdsStatusView(CPanelHost* frame, int portCount, std::span<const int> ports, const QColor& textColour,
                    const QColor& background);

  /// The `auditedName` is shown instead while logon and audit are on.
  void SetPortSample(int port, const CStr& name, const CStr& auditedName);
  void SetPortPhase(int port, EAnalysisPhase phase, bool alert, int percent);
  /// A `limit` of 0 is left out.
  void SetPortCounter(int port, bool valid, int value, int limit);
  /// With `digits` from 0 on, the bare number is shown with so many decimals.
  void SetPortPressure(int port, bool valid, double value, int digits = kUseFormatter);
  void SetPortRelPressure(int port, bool valid, double value, int digits = kUseFormatter);
  void SetPortVolumeAdsorbed(int port, bool valid, double value);
  void SetPortWholeSample(int port, bool wholeSample);
  void SetPortPo(int port, bool valid, double value);
  /// 125 is shown as 2:05.
  void SetPortElapsed(int port, bool valid, int count);
  void SetPortGas(int port, const CStr& gas);
  void SetPortMessage(int port, const CStr& message);
  void SetPortShowThirdPhase(int port, bool show);

  /// Null for a port that is not shown.
  const SPortData* GetPortData(int port) const;
  /// Per gram, or for a sample without a mass the whole sample's.
  const CStr& GetQuantityHeading(const SPortData& port) const { return headings_.Quantity(port); }
  int GetActivePortCount() const;
  /// From now on shows only this port, which starts empty.
  void ResetToPort(int port);
  bool AnyPortStarted() const;
  bool IsFirstActivePort(const SPortData& port) const;
  /// Whether spare height goes between the ports.
  void SetSpreadPorts(bool spread);
  bool GetSpreadPorts() const { return spreadPorts_; }

  /// The height below which the view scrolls.
  virtual int GetPreferredHeight() const;
  QSize sizeHint() const override;
  void OnUnitsChanged() override;

 protected:
  /// Rows of values are divided into so many equal widths.
  static constexpr int kRowWidths = 7;

  struct SHeadings {
    CStr stage, counter, pressure, relPressure, volumeAdsorbed, po, elapsed, gas;
    /// The heading of the quantity of a sample without a mass.
    CStr wholeSampleVolume;

    const CStr& Quantity(const SPortData& port) const { return port.wholeSample ? wholeSampleVolume : volumeAdsorbed; }
  };
  /// A column of the table of values.
  struct SCell {
    const CStr& heading;
    const CStr& value;
    int widths = 1;
  };

  /// The cell of `row` that covers `widths` sevenths from the `first`. The last one takes what the division leaves.
  static QRect CellRect(const QRect& row, int first, int widths);
  static int LineHeight();
  static int CharWidth();
  /// Each draws one line, shortened when it does not fit.
  static void DrawLabel(QPainter& painter, const QRect& box, const CStr& text, Qt::Alignment align = Qt::AlignCenter);
  static void DrawValue(QPainter& painter, const QRect& box, const CStr& text, Qt::Alignment align = Qt::AlignCenter);
  /// Each fills the row from its `first` seventh on.
  static void DrawColumnHeaders(QPainter& painter, const QRect& row, std::span<const SCell> cells, int first = 0);
  static void DrawPortValues(QPainter& painter, const QRect& row, std::span<const SCell> cells, int first = 0);
  /// The port's message, marked while the port is suspended.
  static CStr MessageText(const SPortData& port);

  const SHeadings& GetHeadings() const { return headings_; }
  void SetPortStatusText(int port, const CStr& status);

  virtual std::vector<SCell> GetCells(const SPortData& port) const;
  virtual int GetTopMargin() const { return LineHeight() / 2; }
  /// Draws the port's panel at the top of `area`, and returns its height.
  virtual int DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const;

  void Draw(QPainter& painter) override;
  void OnSizeHook(int width, int height) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  /// The data of a port that is about to change, or null; the view repaints afterwards.
  SPortData* Change(int port);
  void LoadLabels();
  void DrawPortPhases(QPainter& painter, const SPortData& port, const QRect& bars) const;

  std::vector<std::optional<SPortData>> ports_;
  SHeadings headings_;
  QColor textColour_;
  bool spreadPorts_ = false;
  QScrollBar* scrollBar_;
};
