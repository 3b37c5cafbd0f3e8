#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "foundation/records/date_time_value.h"
#include "foundation/str.h"
#include "link/records/analysis_results.h"
#include "link/records/analyzer_status.h"

class CInstConfig5917;
class COrdaneSample;
class CSampleLogItem;

inline bool HasEnded(const SPortStatus& status) {
  return status.state == EPortRunState::Aborted || status.state == EPortRunState::Finished;
}

/// Records what one port measures in its sample. A reply holds all results of its kind so far, and only those beyond
/// the sample's count are added, so no reply is ever stored twice. Changes reach the file with `Save`.
class PortRecorder {
 public:
  /// In the order in which they are fetched.
  enum class EResult { FreeSpace, FirstSeries, SecondSeries, TaskEvents, LeakTests };

  /// Ports count from 0.
  PortRecorder(std::shared_ptr<COrdaneSample> sample, int port) : sample_(std::move(sample)), port_(port) {}

  const std::shared_ptr<COrdaneSample>& GetSample() const { return sample_; }

  /// Empties the sample's data and marks it as being analysed on that unit.
  void Begin(const CInstConfig5917& unit);
  /// The sample is complete, or cancelled when the port stopped before its end, if it has points, and else awaits an
  /// analysis again.
  void End(bool cancelled);
  /// The analyzer has lost the run: a sample with points is interrupted, and keeps the time of its last point as
  /// its end. Its log says so once, with the number of points.
  void Interrupt();
  /// When the run began, to the second, as its start line has it; until then, the newest start line is this run's.
  /// The run's lines are those that follow it in the sample's log, whatever their times, and a log whose newest start
  /// line has another time holds none of them.
  void SetRunStart(const CDateTimeValue& start) { runStart_ = start; }
  /// Whether the sample's log has ended this run on its port, finished or stopped: a program that ends while it saves
  /// the sample as ended can leave the file with that line and its end time, though not yet with its status.
  bool IsLoggedAsEnded() const { return FindLoggedEnd() != nullptr; }
  /// These lines of the sample's log, of this run, or null; valid until the log changes.
  const CSampleLogItem* FindLoggedStart() const;
  const CSampleLogItem* FindLoggedEnd() const;
  /// The line of `Interrupt`.
  const CSampleLogItem* FindLoggedLoss() const;
  /// Marks the sample as `End` does, and keeps the end time that it holds.
  void MarkEnded(bool cancelled);
  int CountPoints() const;
  /// A text that takes the sample's path and its port.
  CStr Word(TextId line) const;
  void Log(const CStr& line);
  void Log(const CDateTimeValue& time, const CStr& line);

  /// The first kind of result of which the analyzer announces more than the sample holds.
  std::optional<EResult> FindMissing(const SPortStatus& status) const;
  /// Runs `store`. When that adds nothing, the kind no longer counts as missing until the analyzer announces more, or
  /// the port ends: what was announced too early must not go with the port's reset.
  template <class Store>
  void Receive(EResult kind, const SPortStatus& status, Store store) {
    const std::size_t before = CountStored(kind);
    store(*this);
    CountStored(kind) > before ? MarkUnsaved() : GiveUp(kind, status);
  }

  void StoreFreeSpace(const SFreeSpaceReply& reply);
  void StorePoints(EResult series, const SPointSeries& reply);
  void StoreEvents(const STaskEvents& reply, const CInstConfig5917& unit);
  void StoreLeakTests(const SLeakTests& reply);
  /// After an editor has saved the sample: takes its new mass and texts, and calculates the quantities anew.
  void RereadInformation();

  /// Shows no error. True also when there is nothing to save.
  [[nodiscard]] bool Save();

 private:
  static constexpr std::size_t kResultKinds = 5;

  struct SAnnounced {
    std::size_t count = 0;
    bool portEnded = false;
  };

  /// The newest line of this run that has one of these texts.
  const CSampleLogItem* FindLogged(std::span<const CStr> texts) const;
  bool IsThisRunsStart(const CSampleLogItem& line) const;
  CStr LossLine() const;
  std::size_t CountStored(EResult kind) const;
  void MarkUnsaved() { unsaved_ = true; }
  void GiveUp(EResult kind, const SPortStatus& status);

  std::shared_ptr<COrdaneSample> sample_;
  int port_;
  CDateTimeValue runStart_;
  bool unsaved_ = false;
  /// By kind, what was announced when a reply brought nothing.
  std::array<SAnnounced, kResultKinds> askedInVain_{};
};
