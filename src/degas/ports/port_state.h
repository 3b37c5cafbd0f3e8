#pragma once

#include <memory>
#include <optional>

#include "foundation/file_spec.h"
#include "foundation/records/data_container.h"
#include "foundation/storage/access_mode.h"
#include "platform/texts.h"

class CSampleBase;
class CSampleLog;

/// Opens a "*.SMP" file as a sample; null for any other file, and when it does not open as one.
std::shared_ptr<CSampleBase> OpenSampleFile(const CFileSpec& file, EAccessMode mode);
/// Why the file cannot go on the port for a degas, as a line that names the file, the port and the cause: the folder of
/// a sample is missing, or the sample's file cannot be written, in the system's words. Empty when it can go.
CStr WhyNotForDegas(const CFileSpec& file, int port);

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
  /// Whether the program knows how the port's run ended: it heard the end, the record held it, or the sample does.
  bool IsEndKnown() const;
  /// The unit has ended the run, as its log says, but neither the sample nor the record took that end.
  bool IsEndNotRecorded() const { return endNotRecorded_; }
  /// Whether the port's sample is still degassing: what it holds then waits for the record to take the port.
  bool IsDegassing() const;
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
  /// Ends the degas as the port is freed, also where the program did not hear its end, as after a restart. An end that
  /// the program does not know otherwise comes from the sample, which may hold it where the record does not; else, with
  /// `endLogged` (the unit's log says that the run ended), the sample says that its end was not recorded; else it ends
  /// as the record says.
  void EndUnheard(bool endLogged);
  /// Saves what the sample holds and its file does not yet. Shows no error; true also when there is nothing to save.
  /// A file that could not be written when it was opened, as one locked against changes when the program started,
  /// stays read-only while it is open: with `mayReopen` it is opened again once it may be written, and takes what the
  /// sample held. Nothing else may hold the sample's log then.
  [[nodiscard]] bool SaveSample(bool mayReopen = false);
  /// Whether the port's sample holds what its file has not taken yet.
  bool IsSampleUnsaved() const { return sample_ && sampleUnsaved_; }
  /// Has the file of a sample that holds what it has not taken say nothing more, also as it closes: the port has told.
  void KeepQuietWhileUnsaved();
  /// Why the last save of the sample failed: an `errno` value or one of the file layer's own numbers.
  int GetSaveError() const { return saveError_; }
  /// Null unless the port holds a sample.
  const CSampleBase* GetSample() const { return sample_.get(); }
  /// The file that the port held when its record was read, where that file had gone, so that the port was freed.
  const CFileSpec& GetGoneFile() const { return goneFile_; }
  const CStr& GetGoneName() const { return goneName_; }

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

 private:
  /// Opens the sample's file again, and gives the sample the state and the log lines that its file lacks.
  void Reopen();
  /// The end that the sample's log holds: true when completed, false when not; nothing when it is not ended there.
  std::optional<bool> EndInSample() const;
  void LogEnd(TextId text);

  bool finishedOk_ = false;
  bool endKnown_ = false;
  bool endNotRecorded_ = false;
  /// Kept with the sample while the file refuses it, so that the change is saved once the file can take it.
  bool sampleUnsaved_ = false;
  int saveError_ = 0;
  CFileSpec file_;
  CStr name_;
  std::shared_ptr<CSampleBase> sample_;
  CFileSpec goneFile_;
  CStr goneName_;
};
