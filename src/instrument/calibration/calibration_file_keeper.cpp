#include "instrument/calibration/calibration_file_keeper.h"

#include <algorithm>

#include "foundation/byte_stream.h"
#include "foundation/msg_box.h"
#include "foundation/storage/coord_subset.h"
#include "foundation/storage/quiet_save.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/write_failure.h"
#include "platform/process_state.h"
#include "texts/instrument.h"

namespace {

constexpr std::uint32_t kRetryMs = 5'000;

std::vector<CalibrationFileKeeper*>& Waiting() {
  static std::vector<CalibrationFileKeeper*> waiting;
  return waiting;
}

const bool kResets = RegisterStateReset([] { Waiting().clear(); });

}  // namespace

CalibrationFileKeeper::STexts CalibrationFileKeeper::CalibrationTexts() {
  return {text::CalibrationKept, text::CalibrationSavedAfterWait, text::CalibrationUnsavedAtEnd, text::CalibrationLost};
}

CalibrationFileKeeper::CalibrationFileKeeper(CCoordSubset& record, std::function<CStr()> unitName, const STexts& texts)
    : record_(record), unitName_(std::move(unitName)), texts_(texts) {}

CalibrationFileKeeper::~CalibrationFileKeeper() {
  std::erase(Waiting(), this);
  if (!waiting_ || Write()) return;
  // The loss is told here; the file's last try, as it closes, would only say that again.
  if (CSubsetFile* file = record_.GetSubsetFile()) file->KeepQuiet();
  CMsgBox::LogOnly(LoadFormat(texts_.lost) % unitName_() % ShownPath() % DescribeWriteFailure(error_));
}

std::vector<CalibrationFileKeeper*> CalibrationFileKeeper::GetWaiting() { return Waiting(); }

CStr CalibrationFileKeeper::ShownPath() const { return record_.GetFileSpec().GetCompactPath(kShownPathLength); }

CStr CalibrationFileKeeper::DescribeWait() const {
  return LoadFormat(texts_.kept) % unitName_() % ShownPath() % DescribeWriteFailure(error_);
}

Bytes CalibrationFileKeeper::Content() const {
  ByteWriter content;
  record_.Write(content);
  return content.Take();
}

void CalibrationFileKeeper::TellWait() {
  const CStr notice = DescribeWait();
  if (std::ranges::find(toldNotices_, notice) == toldNotices_.end()) toldNotices_.push_back(notice);
  CMsgBox::Notice(notice);
}

bool CalibrationFileKeeper::Write() {
  // A file that could not be written when it opened stays read-only until it is opened again.
  if (CSubsetFile* file = record_.GetSubsetFile(); file && file->IsReadOnly() && !file->OpenForWriting()) {
    error_ = file->GetLastError();
    return false;
  }
  if (SaveQuietly(record_)) {
    inFile_ = Content();
    return true;
  }
  error_ = record_.GetFileError();
  return false;
}

void CalibrationFileKeeper::EndWait() {
  waiting_ = false;
  told_.reset();
  retry_.Cancel();
  std::erase(Waiting(), this);
  // The notices of the wait would stand beside the one that it ended, and say the opposite.
  for (const CStr& notice : std::exchange(toldNotices_, {})) CMsgBox::WithdrawNotice(notice);
}

bool CalibrationFileKeeper::TrySave() {
  if (!Write()) return false;
  if (waiting_) {
    EndWait();
    CMsgBox::Notice(LoadFormat(texts_.savedAfterWait) % unitName_() % ShownPath());
    if (onSavedAfterWait_) onSavedAfterWait_();
  }
  return true;
}

bool CalibrationFileKeeper::Save(bool tell) {
  if (TrySave()) return true;
  Bytes content = Content();
  // A save again of what the file holds, as the degas unit's copy is saved with every block, loses nothing.
  if (content == inFile_) {
    if (waiting_) EndWait();
    return true;
  }
  if (!std::exchange(waiting_, true)) Waiting().push_back(this);
  // One notice for each calibration that waits, and none for a try again of what has been told.
  if (told_ != content) {
    told_ = std::move(content);
    if (tell) TellWait();
  }
  if (!retry_.IsRunning()) retry_.Start(kRetryMs);
  return false;
}

void CalibrationFileKeeper::Retry() {
  if (!TrySave()) retry_.Start(kRetryMs);
}

bool QueryEndWithUnsavedCalibrations() {
  // Looked up anew after each question: while it stands a try may succeed, or a unit end with its calibration.
  std::vector<const CalibrationFileKeeper*> givenUp;
  for (;;) {
    const std::vector<CalibrationFileKeeper*>& waiting = Waiting();
    const auto next = std::ranges::find_if(waiting, [&](const CalibrationFileKeeper* keeper) {
      return std::ranges::find(givenUp, keeper) == givenUp.end();
    });
    if (next == waiting.end()) return true;
    CalibrationFileKeeper& keeper = **next;
    // The file may have been freed since the last try.
    if (keeper.TrySave()) continue;
    // While the question stands it stays true: Yes is the next try of this record.
    keeper.retry_.Cancel();
    const CMsgBox answer = CMsgBox().AskYesNoCancel(LoadFormat(keeper.texts_.unsavedAtEnd) % keeper.unitName_() %
                                                    keeper.ShownPath() % DescribeWriteFailure(keeper.GetError()));
    // The unit may have ended with its keeper meanwhile; those that still wait go on trying.
    for (CalibrationFileKeeper* waiting : Waiting()) {
      if (!waiting->retry_.IsRunning()) waiting->retry_.Start(kRetryMs);
    }
    if (answer.IsCancel()) return false;
    if (answer.IsNo()) givenUp.push_back(&keeper);
  }
}
