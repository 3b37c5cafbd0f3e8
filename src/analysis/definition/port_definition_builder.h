#pragma once

#include <memory>

#include "foundation/str.h"
#include "link/records/analysis_definition.h"

class CAnalysisConditions;
class CAnalysisStepData;
class CInstConfig5917;
class COrdaneSample;

/// Translates a sample's method into what its port is to do.
class CPortDefinitionBuilder {
 public:
  /// `messages` receives a line for each warning and each error.
  CPortDefinitionBuilder(std::shared_ptr<COrdaneSample> sample, SPortDefinition& port, const CInstConfig5917& config,
                         CStr& messages)
      : sample_(std::move(sample)), port_(port), config_(config), messages_(messages) {}

  /// False without a sample, and when the port must not run.
  [[nodiscard]] bool Build();

 private:
  std::shared_ptr<COrdaneSample> sample_;
  SPortDefinition& port_;
  const CInstConfig5917& config_;
  CStr& messages_;
};

/// Fills all of `port` but the sample's mass; false when the port must not run.
[[nodiscard]] bool BuildPortDefinition(const CAnalysisConditions& conditions, SPortDefinition& port,
                                       const CInstConfig5917& config, CStr& messages);

/// Leaves the backfills and the cooling to the first and the last step that use the port.
void ApplyStepFlags(SPortDefinition& definition, const CAnalysisStepData& step, int port);

/// The ports that a request to skip, suspend, resume or cancel concerns.
SPortMask MakeOperationMask(const PerPort<bool>& ports);
