#pragma once

#include <memory>
#include <optional>

#include "analysis/run/analysis_state_interface.h"
#include "analysis/run/port_recorder.h"
#include "foundation/events/time_one_shot.h"
#include "foundation/records/date_time_value.h"
#include "instrument/status/status_snk.h"
#include "link/channels/com_oper_fe.h"
#include "samples/sample_base.h"

class AnalysisProgress;
class CAnalysisStepData;
class CInstrumentSystem5917;

/// One step of an analysis on the analyzer's ports: starts it, follows the ports' status, and brings every result into
/// the samples. It has no window.
///
/// Whenever the program ends, the disk and the analyzer together hold all that was measured. That rests on two rules: a
/// step is started only once its samples and the progress have been saved, and a port is reset, which drops its
/// results, only once its sample has been saved as ended. A file that cannot be saved is named once, with its cause,
/// and tried again until it succeeds. So that each start, end and loss is told once, no sample is saved while the
/// progress is not, and the unit's log and the notices tell only what the samples' files already say.
class AnalysisRun final : private CStatusSnk, private CComOperFENotify, private CSampleBaseEvtNotify {
 public:
  /// None of its operations may destroy the run.
  class Owner {
   public:
    /// Saves the `AnalysisProgress` without showing a failure.
    [[nodiscard]] virtual bool SaveProgress() = 0;
    /// The run states in the step's table may have changed.
    virtual void OnPortsChanged() = 0;
    /// The sample has ended with points, and has been saved.
    virtual void OnSampleAnalysed(std::shared_ptr<COrdaneSample> sample) = 0;
    /// Every port has ended and is idle again.
    virtual void OnStepEnded() = 0;

   protected:
    ~Owner() = default;
  };

  /// Runs the current step of `progress`, whose samples are open for a run. The arguments must outlive it.
  AnalysisRun(CInstrumentSystem5917& unit, AnalysisProgress& progress, Owner& owner);
  /// Leaves the analyzer running.
  ~AnalysisRun() override;

  void Start(std::unique_ptr<SAnalysisDefinition> definition);
  /// Takes up a step that was started before the program was. `wasStarted` is what `IsStarted` said then, `begunAt`
  /// what `GetBegunAt` said, or nothing when that was not kept. A sample that the program could not mark before it
  /// ended counts as being analysed all the same. False, with nothing changed, when the step had never begun.
  bool Resume(bool wasStarted, std::optional<std::int64_t> begunAt);
  /// Whether the analyzer has reported any of the ports at work.
  bool IsStarted() const { return started_; }
  /// When `Start` marked the samples, in seconds since 1970; 0 before.
  std::int64_t GetBegunAt() const { return begunAt_.GetTime(); }
  /// Whether the analyzer has forgotten a port that it was analysing, now or before a restart.
  bool HasLostPort() const { return lost_; }
  /// The latest time of the lines that tell of a lost port in their samples' logs.
  const CDateTimeValue& GetLossTime() const { return lossTime_; }
  /// Whether every port has ended, and all of it has been saved.
  bool HasStepEnded() const { return ended_; }

  /// The steps that wait are others now: shows their number, and sees to it that they are saved.
  void OnStepsChanged();
  /// Carries the operation to these ports. A request that the link cannot take now waits, and goes as soon as it
  /// can, while the port still runs: the operator has been told that it was made.
  void Operate(EAnalysisOperation operation, const PerPort<bool>& ports);

 private:
  using EResult = PortRecorder::EResult;

  enum class EPhase {
    Unused,
    Starting,  ///< The analyzer's status does not tell of this run yet.
    Measuring,
    Ended,  ///< In memory only.
    Lost,   ///< The same for a port that the analyzer has forgotten.
    Done,
  };

  struct SLogLine {
    CDateTimeValue time;
    CStr text;
  };
  struct SPort {
    std::optional<PortRecorder> recorder;
    EPhase phase = EPhase::Unused;
    /// Lines of the sample's log, the start's and the end's, for the unit's log once the sample has been saved with
    /// them.
    std::vector<SLogLine> untold;
    /// The port's run was lost, and neither the unit's log nor a notice has told so: the time of the line in its
    /// sample's log that tells it.
    std::optional<CDateTimeValue> untoldLoss;
  };

  void OnPortStatus(int port) override;
  void OnReply102(const SPointSeries& reply) override;
  void OnReply104(const SPointSeries& reply) override;
  void OnReply105(const SFreeSpaceReply& reply) override;
  void OnReply106(const STaskEvents& reply) override;
  void OnReply107(const SLeakTests& reply) override;
  void OnSampleWritten(const CFileSpec& sampleFile, const CFileSpec& writtenFile) override;

  void ResumePort(int port);
  void TakeStatus(int port);
  void Receive(std::uint32_t port, EResult kind, const std::function<void(PortRecorder&)>& store);
  /// Does whatever is due: fetching, ending ports, saving, starting the step, ending it.
  void Proceed();
  void SendOperations();
  void RequestNextData();
  void Request(int port, EResult kind);
  void MarkAborted(int port);
  void SetEndAnalysis(int port);
  /// Has the unit's log tell that line of the sample's log once the sample has been saved, unless it tells it
  /// already. Nothing for null.
  void OweLogLine(int port, const CSampleLogItem* line);
  void EndLostPort(int port);
  /// The sample's log tells that the port's run was lost: the unit's log and a notice tell it too, unless the unit's
  /// log has since.
  void NoteLoss(int port, const CSampleLogItem& line, bool told);
  /// Whether the unit's log has told the loss of which that line of a sample's log tells.
  bool IsLossTold(const CSampleLogItem& line) const;
  CStr LossNotice() const;
  bool SaveChanges();
  /// Once the samples have been saved with them: in one notice, and in the unit's log once, with the time of the newest
  /// of their lines. A loss told earlier may have a later time, where the clock has been set back since.
  void TellLosses();
  /// Names each file that has not been named since it last failed, with its cause; a file that fails after the
  /// notice has been shown is named in the next one.
  void ReportSaveFailures(const std::vector<const CCoordSubset*>& failed);
  void SendDefinition();
  void FinishPort(int port);
  bool IsOver() const;

  /// Names the port's sample in the status views, and has the analyzer's log lines go to it.
  void ShowSample(int port);
  void ForgetSample(int port);
  void LogEvent(const CStr& line);
  CComOperFE& FrontEnd() const;

  CInstrumentSystem5917& unit_;
  AnalysisProgress& progress_;
  Owner& owner_;
  std::shared_ptr<CAnalysisStepData> step_;
  PerPort<SPort> ports_;
  /// Until it has been sent.
  std::unique_ptr<SAnalysisDefinition> definition_;
  bool started_ = false;
  CDateTimeValue begunAt_;
  bool lost_ = false;
  CDateTimeValue lossTime_;
  bool ended_ = false;
  /// By operation, the ports of requests that have not been handed to the link yet.
  std::array<PerPort<bool>, kAnalysisOperations> unsent_{};
  bool progressUnsaved_ = false;
  /// Whether the operator has been told of a file that could not be saved, since all were last saved.
  bool failureReported_ = false;
  /// The files named in those notices, until each has been saved.
  std::vector<CFileSpec> namedFailures_;
  CTimeOneShot saveRetry_{[this] { Proceed(); }};
  /// Runs while a request is open. A reset of the link forgets requests, so one that stays unanswered is made again.
  CTimeOneShot replyPending_{[this] { Proceed(); }};
};
