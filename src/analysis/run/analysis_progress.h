#pragma once

#include <memory>

#include "analysis/samples/step_list.h"
#include "instrument/config/unit_subset.h"
#include "link/records/analyzer_layout.h"
#include "report_model/report_dest.h"

/// How far an analysis has come, kept in the unit's state file so that it outlives the program.
class AnalysisProgress final : public UnitSubset {
 public:
  /// A report of a sample whose analysis has ended, from the moment that its end is saved until it is made; so a
  /// program that ends in between makes it at its next start.
  struct SOwedReports {
    enum class EKind : std::uint16_t {
      Reports,  ///< The sample's reports, to the report destination.
      DataList  ///< Its data list, to the list destination.
    };

    CFileSpec sample;
    std::int16_t port = 0;
    EKind kind = EKind::Reports;

    bool operator==(const SOwedReports&) const = default;
  };

  /// Reads what the file holds under that type. The steps' samples are not opened.
  AnalysisProgress(const CFileSpec& file, SubsetType type);

  SubsetType GetTypeId() const override { return type_; }
  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Notes the reports that the destinations ask of a sample whose analysis has ended on that port. False when they ask
  /// for none, or when those are noted already.
  bool OweReports(const CFileSpec& sample, int port);

  /// The index of the wizard's state.
  std::int16_t state = 0;
  std::int16_t startedSteps = 0;
  /// Those started and those that wait.
  std::int16_t totalSteps = 0;
  CReportDest reportDestination;
  CReportDest listDestination;
  /// A port that was stopped takes no part in the later steps.
  PerPort<bool> abortedPorts{};
  /// The steps that wait.
  AnalysisSteps steps;
  /// The step that runs, or ran last; never null.
  std::shared_ptr<CAnalysisStepData> currentStep;
  /// In the order in which their analyses ended.
  std::vector<SOwedReports> owedReports;
  /// What the run state has written of itself; empty while none runs.
  Bytes runState;

 private:
  SubsetType type_;
};
