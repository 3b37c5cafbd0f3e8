#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/file_spec.h"
#include "foundation/records/data_container.h"
#include "foundation/storage/access_mode.h"
#include "foundation/storage/subset_key.h"

class CContainer;
class COrdaneSample;
class CSampleBase;

/// How a port stands in the step that runs.
/// A script test's port takes ScriptAborted when its script was cancelled, ScriptFinished when it ran to its end and
/// ScriptComplete once its data are all in.
enum class EPortActivity : std::int16_t {
  None = 0,
  Running = 1,
  Suspended = 2,
  Finished = 3,
  ScriptFinished = 4,
  Idle = 5,
  ScriptAborted = Finished,
  ScriptComplete = Idle,
};

/// How many characters of a sample's path lists and messages show.
inline constexpr int kSamplePathLength = 54;

/// Which sample file stands on each port in one analysis step, and the samples opened from those files. Ports count
/// from 0; every operation ignores one that is not active. The operator is told of every failure.
///
/// A sample is shared with the document window that shows it, and lives until both have let go of it.
class CAnalysisSamplesData : public CDataContainer {
 public:
  /// A sample with a status in `statusMask` cannot be analyzed; one in `kindMask` can be assigned.
  CAnalysisSamplesData(SubsetType defaultType, int portCount, unsigned statusMask, unsigned kindMask);

  int GetPortCount() const { return static_cast<int>(ports_.size()); }
  bool IsPortActive(int port) const { return port >= 0 && port < GetPortCount(); }
  bool IsSinglePort() const { return GetPortCount() == 1; }
  /// The port of a table that has only one.
  static constexpr int GetSelectedPort() { return 0; }
  SubsetType GetDefaultSubsetType() const { return defaultType_; }

  CFileSpec GetPortFile(int port) const { return Port(port).file; }
  void ClearPortFile(int port);
  /// Null while the sample is not open.
  std::shared_ptr<CSampleBase> GetPortSample(int port) const { return Port(port).sample; }
  /// The port's file becomes the sample's, or none.
  void SetPortSample(int port, std::shared_ptr<CSampleBase> sample);
  int CountLoaded() const;
  /// Whether the port's sample is open and has a status that rules out an analysis.
  bool IsPortSpent(int port) const;
  /// Whether the step has samples to analyze.
  bool IsReady() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }

  /// The operator's choice of ports for skipping, suspending, resuming or cancelling.
  bool IsPortMarked(int port) const { return Port(port).marked; }
  void SetPortMark(int port, bool marked);
  EPortActivity GetPortRunState(int port) const { return Port(port).activity; }
  void SetPortRunState(int port, EPortActivity activity);
  bool HasPortInRunState(EPortActivity activity) const;
  /// The operator has cancelled the run.
  virtual void OnPromptCancelled(bool /*cancelled*/) {}

  // Opening and releasing. A port whose sample is open already keeps it, in its mode.

  void OpenAll(EAccessMode mode);
  bool OpenPort(int port, EAccessMode mode, bool mustExist = true, SubsetType type = 0);
  /// False when the file was refused, which changes nothing. A file that does not open leaves the port empty. With a
  /// `type` of 0 the file's creator decides.
  virtual bool OpenPortSample(int port, const CFileSpec& file, EAccessMode mode, bool mustExist, SubsetType type);
  /// Closes the sample's window, which offers to save it, and lets go of the sample. The port keeps its file.
  void ReleasePort(int port);
  void ReleaseAll();
  /// Closes the windows of all ports; false when one stays open.
  virtual bool CanReleaseAll();
  /// Samples that are open only for reading count as saved.
  [[nodiscard]] bool SavePort(int port);
  [[nodiscard]] bool SaveAll();

  // Document windows.

  CContainer* FindPortWindow(int port) const;
  /// Brings the window of the port's sample forward, or opens one. Null when there is none.
  CContainer* OpenPortWindow(int port);
  /// Closes the window that shows the file; false when it stays open.
  static bool CanUseFile(const CFileSpec& file);

  // Assigning.

  /// Puts the file on the port, opens it for editing and saves it. Unless `mustExist`, a new name makes a new sample.
  bool AssignFile(int port, const CFileSpec& file, bool mustExist, bool checkKind);
  /// Lets the operator choose a file for the port; from port 0, `several` fill the ports that follow.
  virtual bool BrowseForPort(int port, bool several);
  /// False when another port holds the file.
  virtual bool CheckDuplicate(int port, const CFileSpec& file);
  /// Whether `AssignFile` has given the port a sample since this was last asked.
  bool TakeNewlyAssigned(int port);

  void SetDefaults() override;
  /// Only the files and the ready flag are stored. A file that no longer exists leaves its port empty.
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;
  /// Has `ReadData` keep such files on their ports.
  void KeepMissingFiles() { keepsMissingFiles_ = true; }

 private:
  struct SPort {
    CFileSpec file;
    std::shared_ptr<CSampleBase> sample;
    bool marked = false;
    EPortActivity activity = EPortActivity::None;
    bool newlyAssigned = false;
  };

  /// An empty one for a port that is not active.
  const SPort& Port(int port) const;
  std::shared_ptr<CSampleBase> LoadSample(const CFileSpec& file, EAccessMode mode, bool mustExist,
                                          SubsetType type) const;
  SubsetType TypeOfFile(const CFileSpec& file) const;

  SubsetType defaultType_;
  unsigned statusMask_;
  unsigned kindMask_;
  std::vector<SPort> ports_;
  bool ready_ = false;
  bool keepsMissingFiles_ = false;
};

/// The table of chemisorption samples.
class COrdaneAnalysisSamplesData : public CAnalysisSamplesData {
 public:
  explicit COrdaneAnalysisSamplesData(int portCount);
};

/// Null when the port has no open sample, or one of another kind.
std::shared_ptr<COrdaneSample> GetRowSample(const CAnalysisSamplesData& samples, int port);
