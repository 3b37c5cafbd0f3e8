#pragma once

#include "analysis/ui/setup/analysis_samples_sub_editor.h"
#include "chemisorption_method/conditions/free_space_options.h"
#include "ui_framework/form/form.h"

/// The rows of chemisorption samples, which add the two free spaces of each port.
class COrdaneSelectSamplesSubEditor final : public CAnalysisSamplesSubEditor {
 public:
  COrdaneSelectSamplesSubEditor(CKQBaseView* view, std::shared_ptr<CAnalysisSamplesData> table, bool withMasses);

  /// The controls of the analyzer's six ports, for a form.
  static form::Element PortRows();
  /// The combo that gives every port a new sample from one method.
  static form::Element MethodRow();

  void RefreshRow(int port) override;

 private:
  bool StoreRow(int port, CSampleBase& sample) override;
  void PrepareMethodFile(CFileSpec& file, const CFileSpec& methodFile) override;

  std::vector<SFreeSpaceValues::Pair> freeSpaces_;
};
