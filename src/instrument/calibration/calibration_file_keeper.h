#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "foundation/events/time_one_shot.h"
#include "foundation/str.h"
#include "platform/bytes.h"
#include "platform/texts.h"

class CCoordSubset;

/// Saves a unit's calibration record in its own file, and keeps what the file refuses until it takes it, as the
/// analyzer and the degas unit both need. A refused save is told to the operator once, with the system's cause, and
/// again only for a calibration that changes the record while it waits; the record keeps its values and is saved again
/// every 5 s, also after its file opened read-only because it could not be
/// written when the program started. A save that succeeds after a wait is told as well. The end of the program asks
/// about each record that still waits (`QueryEndWithUnsavedCalibrations`). Another record of a unit that is kept so, as
/// the diagnostic schedule, has a keeper with its own texts. A record that its file already holds, as it was read or
/// last saved, waits for nothing when the file refuses it again.
class CalibrationFileKeeper final {
 public:
  /// How much of a path the calibration messages show.
  static constexpr int kShownPathLength = 54;

  /// What the messages say of the record: that it waits and why, that it has been saved after a wait, the question at
  /// the end (Yes tries again, No ends without it, Cancel keeps the program running) and that it is lost. Each names
  /// the unit and the file, in this order, and all but the second then the cause.
  struct STexts {
    TextId kept;
    TextId savedAfterWait;
    TextId unsavedAtEnd;
    TextId lost;
  };
  static STexts CalibrationTexts();

  /// `record` must outlive the keeper. `unitName` gives the unit's name for what the operator reads.
  CalibrationFileKeeper(CCoordSubset& record, std::function<CStr()> unitName, const STexts& texts = CalibrationTexts());
  CalibrationFileKeeper(const CalibrationFileKeeper&) = delete;
  CalibrationFileKeeper& operator=(const CalibrationFileKeeper&) = delete;
  /// Tries once more; what still waits then is lost, which the program's log says.
  ~CalibrationFileKeeper();

  /// Records that the file holds the record as it now stands: for just after the record has been read from it.
  void NoteFileHolds() { inFile_ = Content(); }
  /// Saves the record now. True when its file holds it. Otherwise it waits, and the operator is told, once for each
  /// content that waits, unless `tell` is false because the caller tells of it in its own words (`DescribeWait`).
  bool Save(bool tell = true);
  /// One save that changes nothing when it fails: for a caller that undoes the change then. A record that waited and is
  /// saved now waits no more.
  bool TrySave();
  bool IsWaiting() const { return waiting_; }
  /// Why the last save failed: an `errno` value or one of the file layer's own numbers.
  int GetError() const { return error_; }
  /// The notice of the wait: the unit, the file, the cause and that the record is saved once the file can take it.
  CStr DescribeWait() const;
  /// Posts that notice; a save after the wait closes it.
  void TellWait();
  /// Called after each save that ends a wait.
  void SetOnSavedAfterWait(std::function<void()> call) { onSavedAfterWait_ = std::move(call); }

  /// The keepers whose records wait, in the order in which they began to.
  static std::vector<CalibrationFileKeeper*> GetWaiting();

 private:
  friend bool QueryEndWithUnsavedCalibrations();

  bool Write();
  void Retry();
  void EndWait();
  Bytes Content() const;
  CStr ShownPath() const;

  CCoordSubset& record_;
  std::function<CStr()> unitName_;
  STexts texts_;
  std::function<void()> onSavedAfterWait_;
  bool waiting_ = false;
  /// What the operator has been told of as waiting, and the words of the notices that told it.
  std::optional<Bytes> told_;
  /// What the file is known to hold of the record.
  std::optional<Bytes> inFile_;
  std::vector<CStr> toldNotices_;
  int error_ = 0;
  CTimeOneShot retry_{[this] { Retry(); }};
};

/// Whether the program may end while calibrations, or other records kept so, wait for their files: each is named with
/// its cause, and the operator may try again (a save that succeeds lets the program go on to end), end without it, or
/// keep the program running. True when none waits.
bool QueryEndWithUnsavedCalibrations();
