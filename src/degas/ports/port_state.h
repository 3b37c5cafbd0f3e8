#pragma once

#include <memory>

#include "foundation/file_spec.h"
#include "foundation/records/data_container.h"
#include "foundation/storage/access_mode.h"

class CSampleBase;
class CSampleLog;

/// Opens a "*.SMP" file as a sample; null for any other file, and when it does not open as one.
std::shared_ptr<CSampleBase> OpenSampleFile(const CFileSpec& file, EAccessMode mode);

/// What one port of a degas unit works on: a sample or a "*.DEG" file, or nothing. A sample is held open for as long
/// as the port has it.
class CPortState final : public CDataContainer {
 public:
  /// A free port.
  CPortState() = default;
  /// A busy port. An empty `name` stands for the file's name.
  CPortState(const CFileSpec& file, const CStr& name);

  bool IsBusy() const { return !file_.IsEmpty(); }
  bool IsFinishedOk() const { return finishedOk_; }
  const CFileSpec& GetFile() const { return file_; }
  const CStr& GetName() const { return name_; }
  /// Null unless the port holds a sample.
  CSampleLog* GetSampleLog() const;

  /// Marks the sample as degassing and logs `text` in it. The change reaches its file with `SaveSample`.
  void StartDegas(const CStr& text);
  void SetFinishedOk(bool ok) { finishedOk_ = ok; }
  /// Marks the sample as degassed, unless it is no longer degassing: the degas has been finished, or other work has
  /// changed its state since the degas began. A log that already ends with the end of the degas does not get it twice.
  /// The change reaches its file with `SaveSample`.
  void FinishDegas(bool ok);
  /// Saves what the sample holds and its file does not yet. Shows no error; true also when there is nothing to save.
  /// A file that could not be written when it was opened, as one locked against changes when the program started,
  /// stays read-only while it is open: with `mayReopen` it is opened again once it may be written, and takes what the
  /// sample held. Nothing else may hold the sample's log then.
  [[nodiscard]] bool SaveSample(bool mayReopen = false);
  /// Whether the port's sample holds what its file has not taken yet.
  bool IsSampleUnsaved() const { return sample_ && sampleUnsaved_; }
  /// Why the last save of the sample failed: an `errno` value or one of the file layer's own numbers.
  int GetSaveError() const { return saveError_; }
  /// Null unless the port holds a sample.
  const CSampleBase* GetSample() const { return sample_.get(); }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  /// Opens the sample's file again, and gives the sample the state and the log lines that its file lacks.
  void Reopen();

  bool finishedOk_ = false;
  /// Kept with the sample while the file refuses it, so that the change is saved once the file can take it.
  bool sampleUnsaved_ = false;
  int saveError_ = 0;
  CFileSpec file_;
  CStr name_;
  std::shared_ptr<CSampleBase> sample_;
};
