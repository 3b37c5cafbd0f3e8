#include "analysis/run/port_recorder.h"

#include "analysis/samples/analysis_samples_data.h"
#include "chemisorption_method/conditions/analysis_conditions.h"
#include "chemisorption_method/sample/ordane_sample.h"
#include "foundation/format.h"
#include "foundation/storage/quiet_save.h"
#include "instrument/config/inst_config_5917.h"
#include "samples/sample_log.h"
#include "texts/analysis.h"

namespace {

using EResult = PortRecorder::EResult;

/// No more than a reply can hold.
std::size_t CountAnnounced(EResult kind, const SPortStatus& status) {
  switch (kind) {
    case EResult::FreeSpace:
      return status.freeSpaceCode != 0 ? 1 : 0;
    case EResult::FirstSeries:
      return std::min<std::size_t>(status.firstSeriesCount, kMaxTargetPressures);
    case EResult::SecondSeries:
      return std::min<std::size_t>(status.secondSeriesCount, kMaxTargetPressures);
    case EResult::TaskEvents:
      return std::min<std::size_t>(status.taskEventCount, kMaxTaskRecords);
    case EResult::LeakTests:
      return std::min<std::size_t>(status.leakTestCount, kMaxTaskRecords);
  }
  return 0;
}

template <class Item>
std::span<const Item> Beyond(std::size_t stored, std::span<const Item> items) {
  return items.subspan(std::min(stored, items.size()));
}

EExperimentStep StepOf(EWireTask kind) {
  const bool known = kind >= EWireTask::Evacuation && kind <= EWireTask::Soak;
  return known ? static_cast<EExperimentStep>(kind) : EExperimentStep::Other;
}

ELeakResult ResultOf(ELeakOutcome outcome) {
  if (outcome == ELeakOutcome::Passed) return ELeakResult::Passed;
  return outcome == ELeakOutcome::Failed ? ELeakResult::Failed : ELeakResult::Unfinished;
}

/// The data's monitors hear of the change once, with the quantities up to date.
void Update(CollectedData& data, const std::function<void()>& change) {
  data.BeginUpdate();
  change();
  data.Recalculate();
  data.EndUpdate();
}

}  // namespace

void PortRecorder::Begin(const CInstConfig5917& unit) {
  sample_->SetTypeWord(sample_status::Analyzing);
  CollectedData& data = sample_->GetCollectedData();
  data.PrepareForRun(analyzer_volume::kBase, analyzer_volume::kLowPressureLoss, analyzer_volume::kLossLimitPressure,
                     sample_->GetAnalysisConditions().adsorptive.Properties);
  data.SetStartTime(CDateTimeValue::Now().GetTime());
  data.ClearEndTime();
  data.SetSourceIndex(static_cast<std::uint16_t>(port_ + 1));
  data.SetSourceName(unit.GetAppName());
  data.SetExtraText(unit.GetAppName());
  data.SetCollectionMethod(unit.GetUnitId());
  data.SetKindCode(CInstConfig5917::GetInstrumentCode());
  data.SetSubKindCode(static_cast<std::uint16_t>(unit.GetUnitNumber()));
  MarkUnsaved();
}

void PortRecorder::End(bool cancelled) {
  sample_->GetCollectedData().SetEndTime(CDateTimeValue::Now().GetTime());
  MarkEnded(cancelled);
}

void PortRecorder::MarkEnded(bool cancelled) {
  const std::uint16_t ended = cancelled ? sample_status::Cancelled : sample_status::Complete;
  sample_->SetTypeWord(CountPoints() > 0 ? ended : sample_status::NoAnalysis);
  MarkUnsaved();
}

void PortRecorder::Interrupt() {
  CollectedData& data = sample_->GetCollectedData();
  if (CountPoints() == 0) data.ClearEndTime();
  sample_->SetTypeWord(CountPoints() > 0 ? sample_status::Interrupted : sample_status::NoAnalysis);
  MarkUnsaved();
  // A program that ended as it saved the loss may have left the line in the file.
  if (!FindLoggedLoss()) Log(LossLine());
}

CStr PortRecorder::LossLine() const {
  return LoadFormat(text::LogAnalysisInterrupted) % sample_->GetFileSpec().GetPath() % (port_ + 1) % CountPoints();
}

const CSampleLogItem* PortRecorder::FindLogged(std::span<const CStr> texts) const {
  const CSampleLog& log = *sample_->GetSampleLog();
  const CStr started = Word(text::LogAnalysisStarted);
  // The run's lines are those from its start line on, in the order written: a clock set back leaves the newest of them
  // older than the start.
  int first = log.GetEntryCount() - 1;
  while (first >= 0 && log.GetEntry(first).text != started) --first;
  // A file that has not taken this run's start holds none of its lines, only those of earlier runs.
  if (runStart_.GetTime() != 0 && (first < 0 || !IsThisRunsStart(log.GetEntry(first)))) return nullptr;
  for (int entry = log.GetEntryCount() - 1; entry >= std::max(first, 0); --entry) {
    const CSampleLogItem& line = log.GetEntry(entry);
    if (std::ranges::count(texts, line.text) > 0) return &line;
  }
  return nullptr;
}

bool PortRecorder::IsThisRunsStart(const CSampleLogItem& line) const {
  // `Start` gives the line the run's time; an older program took the time again, and could find the next second.
  const std::int64_t slip = line.time.GetTime() - runStart_.GetTime();
  return slip == 0 || slip == 1;
}

const CSampleLogItem* PortRecorder::FindLoggedStart() const {
  const std::array started{Word(text::LogAnalysisStarted)};
  return FindLogged(started);
}

const CSampleLogItem* PortRecorder::FindLoggedEnd() const {
  const std::array ends{Word(text::LogAnalysisFinished), Word(text::LogAnalysisAborted)};
  return FindLogged(ends);
}

const CSampleLogItem* PortRecorder::FindLoggedLoss() const {
  const std::array loss{LossLine()};
  return FindLogged(loss);
}

int PortRecorder::CountPoints() const { return sample_->GetCollectedData().GetTotalPointCount(); }

CStr PortRecorder::Word(TextId line) const {
  return LoadFormat(line) % sample_->GetFileSpec().GetCompactPath(kSamplePathLength) % (port_ + 1);
}

void PortRecorder::Log(const CStr& line) { Log(CDateTimeValue::Now(), line); }

void PortRecorder::Log(const CDateTimeValue& time, const CStr& line) {
  sample_->GetSampleLog()->AddEntry(time, line);
  MarkUnsaved();
}

std::size_t PortRecorder::CountStored(EResult kind) const {
  const CollectedData& data = sample_->GetCollectedData();
  switch (kind) {
    case EResult::FreeSpace:
      return data.GetFreeSpace().HasMeasuredWarm() ? 1 : 0;
    case EResult::FirstSeries:
      return data.GetFirstSeries().GetCount();
    case EResult::SecondSeries:
      return data.GetSecondSeries().GetCount();
    case EResult::TaskEvents:
      return data.GetEventCount();
    case EResult::LeakTests:
      return data.GetLeakTestCount();
  }
  return 0;
}

std::optional<EResult> PortRecorder::FindMissing(const SPortStatus& status) const {
  for (std::size_t index = 0; index < kResultKinds; ++index) {
    const auto kind = static_cast<EResult>(index);
    const std::size_t announced = CountAnnounced(kind, status);
    const bool asked = announced <= askedInVain_[index].count && HasEnded(status) == askedInVain_[index].portEnded;
    if (announced > CountStored(kind) && !asked) return kind;
  }
  return std::nullopt;
}

void PortRecorder::GiveUp(EResult kind, const SPortStatus& status) {
  askedInVain_[static_cast<std::size_t>(kind)] = {CountAnnounced(kind, status), HasEnded(status)};
}

void PortRecorder::StoreFreeSpace(const SFreeSpaceReply& reply) {
  if (reply.code == 0 || CountStored(EResult::FreeSpace) > 0) return;
  // Cut to 16 bits, the code must not turn into the one that means "entered".
  const auto code = std::max<std::uint16_t>(static_cast<std::uint16_t>(reply.code), 1);
  CollectedData& data = sample_->GetCollectedData();
  Update(data, [&] { data.SetWarmFreeSpace(reply.freeSpace, code); });
}

void PortRecorder::StorePoints(EResult series, const SPointSeries& reply) {
  const auto append =
      series == EResult::FirstSeries ? &CollectedData::AppendFirstSeriesPoint : &CollectedData::AppendSecondSeriesPoint;
  CollectedData& data = sample_->GetCollectedData();
  Update(data, [&] {
    const std::span<const SMeasuredPoint> added = Beyond(CountStored(series), reply.Items());
    for (const SMeasuredPoint& point : added) {
      (data.*append)(point.pressure, point.quantityDosed, point.option, point.sampleTemperature,
                     point.manifoldTemperature);
    }
    // Until the port ends, the end is the time of the last point: all that a lost run can tell.
    if (!added.empty()) data.SetEndTime(CDateTimeValue::Now().GetTime());
  });
}

void PortRecorder::StoreEvents(const STaskEvents& reply, const CInstConfig5917& unit) {
  for (const STaskEvent& event : Beyond(CountStored(EResult::TaskEvents), reply.Items())) {
    sample_->AddExperimentEvent(
        SExperimentValues{.number = static_cast<std::uint16_t>(CountStored(EResult::TaskEvents) + 1),
                          .kind = StepOf(event.kind),
                          .stepText = {},
                          .time = event.startTime,
                          .detailText = unit.GetGasName(static_cast<int>(event.gasInlet)),
                          .firstTemperature = event.firstTemperature,
                          .secondTemperature = event.secondTemperature,
                          .value = event.duration,
                          .pressure = event.pressure});
  }
}

void PortRecorder::StoreLeakTests(const SLeakTests& reply) {
  for (const SLeakTestRecord& test : Beyond(CountStored(EResult::LeakTests), reply.Items()))
    sample_->GetCollectedData().AddLeakTestEntry(test.time, test.rateLimit, test.measuredRate, ResultOf(test.result));
}

void PortRecorder::RereadInformation() {
  Update(sample_->GetCollectedData(), [this] { sample_->GetSampleInformation().ReadFrom(sample_->GetFileSpec()); });
}

bool PortRecorder::Save() {
  if (unsaved_) unsaved_ = !SaveQuietly(*sample_);
  return !unsaved_;
}
