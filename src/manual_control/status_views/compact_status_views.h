#pragma once

#include "manual_control/status_views/gas_ads_status_view.h"

/// A table with one line to a port: its sample and last point or, until some port has started, its message.
class CGasAdsLastPointStatusView : public CGasAdsStatusView {
 public:
  using CGasAdsStatusView::CGasAdsStatusView;

  int GetPreferredHeight() const override { return (GetActivePortCount() + 1) * LineHeight() + 2 * GetTopMargin(); }

 protected:
  int GetTopMargin() const override { return LineHeight() / 8; }
  int DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const override;
};

/// One message line to a port, to stand beside a live graph.
class CGasAdsLiveGraphStatusView : public CGasAdsStatusView {
 public:
  using CGasAdsStatusView::CGasAdsStatusView;

  int GetPreferredHeight() const override { return GetActivePortCount() * LineHeight() + 2 * GetTopMargin(); }

 protected:
  int GetTopMargin() const override { return LineHeight() / 8; }
  int DrawPort(QPainter& painter, const SPortData& port, const QRect& area) const override;
};
