#pragma once

#include <memory>

#include "analysis/samples/analysis_samples_data.h"

class CScrSample;

/// The sample table of a service test: one port, which holds a script test of the unit's kind, and the operator's
/// request to stop a scheduled run, which the header's confirmed Cancel sets.
class CServiceTestSamplesData final : public CAnalysisSamplesData {
 public:
  /// A file of status `sample_status::NoAnalysis` alone can be chosen. `deviceKind` is 0 for an analyzer, 1 for a degas
  /// unit.
  CServiceTestSamplesData(SubsetType recordType, int deviceKind);

  int GetDeviceKind() const { return deviceKind_; }
  bool IsStopRequested() const { return stopRequested_; }
  void SetStopRequest(bool stop) { stopRequested_ = stop; }
  void OnPromptCancelled(bool cancelled) override { stopRequested_ = cancelled; }

  /// The port's script test; null when it holds none, or a document of another kind.
  std::shared_ptr<CScrSample> GetScriptTestSample(int port) const;

  /// Opens the file as a script test of the unit's kind, without the folder and window checks of analyses: a port that
  /// holds a sample, or an empty file, changes nothing; a file that must exist and does not is reported (3615), as is
  /// one that does not open (3605), and either leaves the port empty.
  bool OpenPortSample(int port, const CFileSpec& file, EAccessMode mode, bool mustExist, SubsetType type) override;
  /// Lets the operator choose a test of the script folder; a new name makes the file.
  bool BrowseForPort(int port, bool several) override;

  /// Also forgets the stop request.
  void SetDefaults() override;

 private:
  int deviceKind_;
  bool stopRequested_ = false;
};
