#pragma once

#include "manual_control/status_views/gas_ads_status_view.h"

/// The status table with the columns of a chemisorption analysis: the gas in use, and no saturation pressure.
class COrdaneStatusView : public CGasAdsStatusView {
 public:
  using CGasAdsStatusView::CGasAdsStatusView;

 protected:
  std::vector<SCell> GetCells(const SPortData& port) const override {
    const SHeadings& headings = GetHeadings();
    return {{headings.stage, port.status},           {headings.counter, port.counter},
            {headings.pressure, port.pressure.text}, {headings.Quantity(port), port.volumeAdsorbed.text, 2},
            {headings.elapsed, port.elapsed},        {headings.gas, port.gas}};
  }
};
