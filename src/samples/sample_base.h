#pragma once

#include <memory>

#include "foundation/storage/coord_subset.h"
#include "samples/new_sample_id_control.h"
#include "samples/sample_status.h"

class CDateTimeValue;
class CollectedDataBase;
class CReportDest;
class CSampleInformationBase;
class CSampleLog;

/// Hears of every sample that is written, from its construction to its destruction.
class CSampleBaseEvtNotify {
 public:
  CSampleBaseEvtNotify();
  CSampleBaseEvtNotify(const CSampleBaseEvtNotify&) = delete;
  CSampleBaseEvtNotify& operator=(const CSampleBaseEvtNotify&) = delete;
  virtual ~CSampleBaseEvtNotify();

  /// The two paths differ when the sample is saved under another name.
  virtual void OnSampleWritten(const CFileSpec& /*sampleFile*/, const CFileSpec& /*writtenFile*/) {}
};

/// The base of every sample and method document: its status, its log, the naming of new samples, and the attributes
/// that describe its file.
///
/// A document class constructs its parts, calls `CreateSampleLog` and ends its constructor with `Load`. Its
/// `WriteToFile` writes its own entry (`CCoordSubset::WriteToFile`) and its parts, and then calls this class's.
class CSampleBase : public CCoordSubset {
 public:
  CSampleBase(CFileManager* manager, const CFileSpec& path, EAccessMode mode);
  explicit CSampleBase(CCoordSubset* parent);
  /// Takes back from the open file a change of status that was never saved.
  ~CSampleBase() override;

  // Parts.

  virtual CSampleInformationBase& GetSampleInformation() = 0;
  const CSampleInformationBase& GetSampleInformation() const;
  virtual CollectedDataBase& GetCollectedData() = 0;
  const CollectedDataBase& GetCollectedData() const;
  /// Null until the document class has created it.
  CSampleLog* GetSampleLog() const { return log_.get(); }
  NewSampleIDControl& GetInfoRef() { return idControl_; }
  const NewSampleIDControl& GetInfoRef() const { return idControl_; }

  // Status.

  /// One of `sample_status`.
  std::uint16_t GetTypeWord() const { return typeWord_; }
  /// The status by which the editors of `part` lock: that of the collected data of the sample that `part` is or
  /// belongs to (`CollectedDataBase::GetLockingStatus`), and `status` as it is for a part of no sample.
  static unsigned GetLockingStatus(const CCoordSubset* part, unsigned status);
  /// Also tells the other holders of the file; an analysis has the editor that holds it take the new status.
  virtual void SetTypeWord(std::uint16_t status);
  /// Whether a sample of this status can be reported.
  bool IsTypeEnabled() const { return (typeWord_ & reportMask_) != 0; }
  /// Sets the statuses that can be reported; none at first.
  static void SetReportMask(unsigned statuses) { reportMask_ = statuses; }

  // Opening and saving.

  /// Whether the file did not open because another holder objected.
  bool IsOpenRefused() const { return refusal_ != TextId::None; }
  bool ReportOpenStatus() override;
  /// Whether this program treats the file as its own. If not, appends a line that says so to `messages`.
  bool IsCreatorAccepted(CStr& messages) const;
  /// With an empty path, an analysis saves only what `WriteDataParts` writes, and the attributes.
  [[nodiscard]] bool SaveTo(const CFileSpec& path) override;
  /// Stores the attributes, and announces that the sample has been written.
  [[nodiscard]] bool WriteToFile(CSubsetFile* file) override;
  [[nodiscard]] bool FlushFile() override;
  EAnswer MatchRequest(const CSubsetKey& key, CBaseRequest& request) override;
  /// Fills the sample from a file of another instrument, and appends what went wrong to `log`.
  virtual bool ImportFile(CStr& /*log*/, const CFileSpec& /*source*/) { return false; }

  // Identification.

  /// The sample's file as the operator knows it: its path, shortened to at most `length` characters, or the title of
  /// its window while it is new and has never been saved, since its file does not exist yet.
  CStr GetShownFileName(int length) const;
  /// The same without its folder: the file's name, or the window's title while it has never been saved.
  CStr GetShownName() const;
  /// The first user field of the information.
  CStr GetLabel() const override;
  void SetLabel(const CStr& label) override;
  std::uint16_t GetNameSequence() const override;
  /// Replaces each "$" in the first three user fields by the identification that the present sequence number gives.
  virtual void SubstituteSequenceText();
  /// Names the method that the sample was made from.
  void SetOriginText(const CStr& origin);
  void SetDefaultOrigin();
  void SetDataFolderText() { idControl_.UseSampleFolder(); }
  /// The base name of the next new sample. Advancing the number saves this document.
  CStr MakeNextFileName(bool advance, const CStr& fileNameTemplate = {});
  /// Takes over the method of another file. With `makeNewName` the identification gets that method's next number.
  /// After a failure `GetFileError` tells why.
  bool LoadFromTemplate(const CFileSpec& templatePath, bool makeNewName);
  virtual bool ReadMethodFrom(const CFileSpec& /*path*/) { return false; }
  /// The sequence number for a new file that matches `pattern` and is made from the template file.
  virtual std::uint32_t GetNewSequence(const CFileSpec& pattern, const CFileSpec& templatePath) = 0;

  // The header of the collected data.

  const CDateTimeValue& GetStartStamp() const;
  const CDateTimeValue& GetEndStamp() const;
  CStr GetStartText() const;
  CStr GetEndText() const;
  std::uint16_t GetSubKindCode() const;
  char GetKindLetter() const;
  CStr GetCollectionMethod() const;
  std::uint16_t GetOptionWord() const;
  void SetStartTime(std::int64_t time);
  void SetEndTime(std::int64_t time);
  void SetSubKindCode(std::uint16_t code);
  void SetKindCode(std::uint8_t code);
  void SetCollectionMethod(const CStr& method);
  void MarkOptionWord();

  // Reports; sample_reports.h opens them.

  /// Lets the user pick the reports; false when they cancel.
  virtual bool ChooseReports() { return true; }
  virtual bool HasReports() const { return false; }
  virtual void FillReport(CReportModel& /*model*/) {}
  /// Has `FillReport` produce the data-exchange form from now on; false for a document that has none.
  virtual bool BeginExchangeExport() { return false; }
  /// Sends the listing of the collected data to the destination; false when it was not made, and the operator has been
  /// told why.
  bool OpenDataReport(const CReportDest& destination, int mode);
  virtual void FillDataReport(CReportTypeData* /*page*/, CReportModel& /*model*/, int /*mode*/) {}
  /// Adds a bold heading below `previous`, which may be null, and returns it.
  static CReportDataItemBase* AddReportTitle(TextId title, CReportTypeData* page, CReportDataItemBase* previous);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override { return out.Good(); }

 protected:
  CSampleLog* CreateSampleLog();
  /// The last step of a constructor that has read the file. A sample whose file was found damaged does not open, since
  /// its parts would hold defaults in place of what was lost: its reports would show them as its values, and a save
  /// would write them over what is left.
  void RefuseDamagedFile();
  /// Writes the parts that change during an analysis.
  [[nodiscard]] virtual bool WriteDataParts(CSubsetFile* file) = 0;
  /// What the attributes of the file being written call the document.
  virtual CStr GetDocumentTag(const CFileSpec& /*file*/) const { return L"Sample"; }

 private:
  void CheckRefusal(const CFileSpec& path, EAccessMode mode);
  EAnswer AnswerOpenRequest(const CSubsetKey& key, CBaseRequest& request);
  EAnswer AnswerStatusRequest(CBaseRequest& request);
  void SetHeaderAttributes(CSubsetFile& file, bool withStatus) const;
  bool WriteOwnFile();

  static inline unsigned reportMask_ = 0;

  std::uint16_t typeWord_ = sample_status::NoAnalysis;
  std::uint16_t savedFileWord_ = 0;  ///< The file's status before an unsaved change; 0 when there is none.
  TextId refusal_ = TextId::None;
  std::unique_ptr<CSampleLog> log_;
  NewSampleIDControl idControl_{this};
};

/// Gives `path` the first free base name that `sample` counts up to, by the file-name template of `templateSample`, and
/// returns that sequence number. Null stands for the default sample. When every name is taken, `path` exists.
std::uint32_t CopySampleText(CFileSpec& path, CSampleBase* sample = nullptr,
                             const CSampleBase* templateSample = nullptr);
