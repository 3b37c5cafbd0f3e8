#pragma once

#include "report_model/ui/report_options_editor.h"

class CReportOptionsSubset;

/// Edits a gas-adsorption sample's report options in place: what all options hold, the thermal-transpiration
/// correction, where the product offers it, and the imported pore data.
class CGasAdsReportOptEditor final : public CROBaseEditor {
 public:
  CGasAdsReportOptEditor(int templateId, CReportOptionsSubset& options, CEditorHost* host);

 private:
  void OnImportedPoreData();

  CReportOptionsSubset& options_;
};
