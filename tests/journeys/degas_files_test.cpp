#include <QDir>
#include <QFile>

#include "degas_journey.h"
#include "foundation/storage/file_attributes.h"
#include "texts/storage.h"

namespace {

/// The file of a degas that refuses what it is to hold: the sample, the unit's ports record, both, or the sample's
/// folder, which goes, and comes back empty or as a copy made before the run, as from a backup.
enum class EFile { Sample, Record, Both, Folder, FolderCopy };
/// When it begins to refuse: locked before the program opens it, as the run starts, or as the run ends.
enum class EWhen { BeforeStart, AtStart, AtEnd };

struct SRefusal {
  const char* name;
  EFile file;
  EWhen when;
  bool restart;  ///< Freed after a restart of the program, else while it runs.
};

class DegasFiles : public DegasJourney, public testing::WithParamInterface<SRefusal> {
 protected:
  /// What the disk holds of a sample, also while the program is gone: its state and the texts of its log. Nothing for
  /// a file that has gone.
  static std::pair<std::uint16_t, std::vector<CStr>> Stored(const CFileSpec& path) {
    if (!path.Exists()) return {};
    std::vector<CStr> texts;
    CFileManager manager(L"5917", true);
    const COrdaneSample sample(&manager, path, EAccessMode::Read);
    EXPECT_TRUE(sample.IsValid());
    const CSampleLog& log = *sample.GetSampleLog();
    for (int index = 0; index < log.GetEntryCount(); ++index) texts.push_back(log.GetEntry(index).text);
    return {sample.GetTypeWord(), texts};
  }

  /// The state that File > List Files shows for a sample, from its folder's cache.
  static CStr Listed(const CFileSpec& path) {
    return GetFileSubsystem()->GetFileManager().GetFileAttribute(path, attribute::Status);
  }

  /// As a file that nobody may write, before the program opens it.
  static void Lock(const CFileSpec& file, bool locked) {
    const QString path = file.GetPath().ToQString();
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, locked ? readable : readable | QFile::WriteOwner));
  }

  /// Takes the notices that tell of a file that could not be saved, and answers their texts.
  static std::vector<QString> TakeSaveNotices() {
    std::vector<QString> told;
    for (const TextId text :
         {text::DegasStartNotSaved, text::DegasEndNotSaved, text::DegasPortsNotSaved, text::FileNotWritten}) {
      for (const QString& notice : OpenNotices(text)) told.push_back(notice);
      while (TakeNotice(text)) {
      }
    }
    return told;
  }

  /// Takes the notices that tell of port 1 being freed, and answers their texts.
  static std::vector<QString> TakeFreeingNotices() {
    std::vector<QString> told = OpenNotices(text::PortFreed);
    while (TakeNotice(text::PortFreed)) {
    }
    return told;
  }

  /// Each of `files` is named in one of the notices, with its cause, and no other file is named.
  static void ExpectNamed(const std::vector<QString>& told, const std::vector<std::pair<CFileSpec, const char*>>& files,
                          const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(told.size(), files.size());
    for (const auto& [file, cause] : files) {
      const QString path = file.GetPath().ToQString();
      const auto count = std::ranges::count_if(told, [&](const QString& text) { return text.contains(path); });
      EXPECT_EQ(count, 1) << path.toStdString();
      for (const QString& text : told) {
        if (text.contains(path)) {
          EXPECT_TRUE(text.contains(cause)) << text.toStdString();
        }
      }
    }
  }

  /// Starts the degas of the sample on port 1 as the wizard does.
  static bool StartDegas(const CFileSpec& sample) {
    SDegasRunRequest request;
    request.conditions[0] = CreateDegasCond(sample, EAccessMode::Read);
    return Unit().GetRunControl()->StartDegasRun(request);
  }

  static bool PortTaken() { return Unit().GetConfig()->IsPortActive(0); }

  /// How often the program's log names the file.
  static qsizetype Logged(const CFileSpec& file) {
    const Bytes log = test::ReadFile(test::CapturedMessages::LogFile());
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(log.data()), static_cast<qsizetype>(log.size() / 2))
        .count(file.GetPath().ToQString());
  }
};

TEST_P(DegasFiles, TheSampleItsLogListFilesAndTheNoticesAgreeWithTheUnitWhicheverFileRefuses) {
  const SRefusal& refusal = GetParam();
  const bool sampleRefuses = refusal.file == EFile::Sample || refusal.file == EFile::Both;
  const bool recordRefuses = refusal.file == EFile::Record || refusal.file == EFile::Both;
  const bool folderGoes = refusal.file == EFile::Folder || refusal.file == EFile::FolderCopy;
  test::FaultyFiles files;  // Before the unit's files open.
  files.SetCause(EPERM);    // As a file made immutable while it is open.
  Start();
  const CFileSpec record = Unit().GetConfig()->GetSstFile();
  const CStr name = folderGoes ? L"gone/tube.SMP" : L"tube.SMP";
  ASSERT_TRUE(QDir().mkpath(test::HomeFile(L"samples/gone").GetPath().ToQString()));
  const CFileSpec sample = MakeSample(name);
  const QString folder = sample.GetDirectory().ToQString();
  const Bytes fresh = test::ReadFile(sample);
  std::vector<CStr> lines{LoadFormat(text::DegasRunStarted) % Unit().GetConfig()->GetDisplayText() % 1,
                          CStr(text::PortDegasCompleted)};
  // The files that refuse, each with the cause that the system gives.
  std::vector<std::pair<CFileSpec, const char*>> refusing;
  const char* cause = refusal.when == EWhen::BeforeStart ? "Permission denied" : "Operation not permitted";
  if (recordRefuses) refusing.emplace_back(record, cause);
  if (sampleRefuses) refusing.emplace_back(sample, cause);
  if (folderGoes) refusing.emplace_back(sample, "No such file or directory");
  const auto refuse = [&] {
    if (refusal.file == EFile::Both) {
      files.RestrictTo({sample.GetFileName().Str(), record.GetFileName().Str()});
    } else {
      files.RestrictTo((recordRefuses ? record : sample).GetFileName().Str());
    }
    files.Inject(test::FaultyFiles::EFault::FailFromThenOn);
  };
  // The files that a lock keeps from being written, as one made immutable before the program opens it.
  std::vector<CFileSpec> locked;
  const auto lock = [&](const CFileSpec& file) {
    Lock(file, true);
    locked.push_back(file);
  };
  const auto free = [&] {
    files.Heal();
    for (const CFileSpec& file : std::exchange(locked, {})) Lock(file, false);
    if (folderGoes) {
      ASSERT_TRUE(QDir().mkpath(folder));
      if (refusal.file == EFile::FolderCopy) test::WriteFile(sample, fresh);
    }
  };

  if (refusal.when == EWhen::BeforeStart) {
    if (sampleRefuses) {
      // Refused before anything goes to the unit, naming the file and the cause: in the wizard, and by the run control.
      lock(sample);
      Menu({"Degas", "Unit 1", "Degas..."});
      const Hands page = In(FindView(7031));
      const QString line = "tube.SMP cannot go on port 1, because it cannot be written: Permission denied.";
      OnDialog([&] { ChooseFile(sample.GetPath().ToQString()); });
      OnDialog(2241, [&] {
        EXPECT_TRUE(Text(1007).contains(line)) << Text(1007).toStdString();
        Press("OK");
      });
      page.Press(130);
      EXPECT_EQ(page.Text(120), QString());
      OnDialog([&] {
        const auto shows = [&](const QLabel* label) {
          return test::MatchesText(label->text(), text::DegasRunRefused) && label->text().contains(line);
        };
        EXPECT_TRUE(std::ranges::any_of(QApplication::activeModalWidget()->findChildren<QLabel*>(), shows));
        Press("OK");
      });
      EXPECT_FALSE(StartDegas(sample));
      Advance(3000);
      EXPECT_FALSE(PortTaken());
      EXPECT_FALSE(Unit().GetRunControl()->GetPortRecords().IsPortBusy(0));
      EXPECT_EQ(Unit().GetStatusSource()->GetPortStep(0), EDSGStep::Idle);
      EXPECT_EQ(test::ReadFile(sample), fresh);
      if (refusal.restart) {
        Stop();
        Start();
      }
      free();
      refusing.clear();
    } else {
      // The record is locked as the program starts: it is named once with the cause, and is read all the same.
      Stop();
      lock(record);
      Start();
      ASSERT_TRUE(AdvanceUntil([] { return !OpenNotices(text::DegasPortsNotSaved).empty(); }, 5'000, 500));
    }
  } else if (refusal.when == EWhen::AtStart) {
    refuse();
  }

  Follow();
  ASSERT_TRUE(StartDegas(sample));
  ASSERT_TRUE(AdvanceUntil([&] { return Reached(16); }, 120'000, 500));
  // Once the sample that was locked before the start is free, its run is as any other.
  const bool refusedBeforeStart = refusal.when == EWhen::BeforeStart && sampleRefuses;
  // A sample whose start its file or the record refuses says nothing yet.
  if (refusal.when == EWhen::AtStart || (refusal.when == EWhen::BeforeStart && recordRefuses)) {
    EXPECT_EQ(Stored(sample).first, sample_status::NoAnalysis);
  } else {
    EXPECT_EQ(Stored(sample).first, sample_status::Degassing);
  }

  if (refusal.when == EWhen::AtStart && sampleRefuses && refusal.restart) {
    // The program ends during the run, and the simulated unit with it: the run is lost, and the sample, which never
    // took its start, is left as it was.
    ExpectNamed(TakeSaveNotices(), refusing, "before the restart");
    Stop();
    free();
    Start();
    ASSERT_TRUE(AdvanceUntil([] { return !PortTaken(); }, 10'000, 500));
    const std::vector<QString> freed = TakeFreeingNotices();
    ASSERT_EQ(freed.size(), 1U);
    EXPECT_TRUE(freed[0].contains("The degas of tube.SMP did not complete.")) << freed[0].toStdString();
    EXPECT_EQ(Stored(sample), (std::pair<std::uint16_t, std::vector<CStr>>{sample_status::NoAnalysis, {}}));
    EXPECT_TRUE(TakeSaveNotices().empty());
    return;
  }

  if (refusal.when == EWhen::AtEnd) {
    if (folderGoes) {
      ASSERT_TRUE(QDir(folder).removeRecursively());
    } else {
      refuse();
    }
  }
  ASSERT_TRUE(Backfill());
  Advance(12'000);  // Two more tries.

  // The end of the degas is on the disk unless the sample itself refuses it, and then the port stays taken.
  const bool endHeld = (sampleRefuses && !refusedBeforeStart) || folderGoes;
  EXPECT_EQ(PortTaken(), endHeld);
  if (endHeld) {
    const char* heldCause = folderGoes ? "No such file or directory" : cause;
    EXPECT_EQ(StatusView()->GetPortText(0).ToQString(), QString("Degassed; not saved: ") + heldCause);
    EXPECT_TRUE(TakeFreeingNotices().empty());
  } else {
    EXPECT_EQ(Stored(sample), (std::pair{sample_status::Degassed, lines}));
    const std::vector<QString> freed = TakeFreeingNotices();
    ASSERT_EQ(freed.size(), 1U);
    EXPECT_TRUE(freed[0].contains("tube.SMP has been degassed")) << freed[0].toStdString();
  }
  ExpectNamed(TakeSaveNotices(), refusing, "while the program runs");

  if (refusal.restart && !refusedBeforeStart) {
    // The program ends over the notices, and the files are freed only after it has started again: each that still
    // refuses is named once more, with its cause. Ending, it names none of them again.
    const qsizetype logged = Logged(sample);
    if (PortTaken()) OnMessage(text::ConfirmCloseWhileBusy, "Yes");
    ASSERT_TRUE(Exit());
    EXPECT_EQ(Logged(sample), logged);
    if (refusal.file == EFile::Folder) {
      Start();
      ASSERT_TRUE(AdvanceUntil([] { return !PortTaken(); }, 10'000, 500));
      const std::vector<QString> freed = TakeFreeingNotices();
      ASSERT_EQ(freed.size(), 1U);
      EXPECT_EQ(freed[0], CStr(LoadFormat(text::PortFreed) % Unit().GetConfig()->GetDisplayText() % 1 %
                               CStr(LoadFormat(text::PortFreedFolderGone) % L"tube.SMP" % sample.GetDirectory()))
                              .ToQString());
      EXPECT_TRUE(TakeSaveNotices().empty());
      EXPECT_FALSE(Unit().GetRunControl()->GetPortRecords().IsPortBusy(0));
      return;
    }
    // What refuses is locked now, as a file made immutable is when the program opens it.
    files.Heal();
    if (refusal.when != EWhen::BeforeStart) {
      for (auto& [file, told] : refusing) {
        lock(file);
        told = "Permission denied";
      }
    }
    cause = "Permission denied";
    Start();
    Advance(10'000);
    // Each file that is still locked is named again, once.
    ExpectNamed(TakeSaveNotices(), refusing, "after the restart");
    if (refusal.file == EFile::Both) {
      // Neither file took the end, and the unit reports the port idle: the end was not recorded.
      lines.back() = CStr(text::PortDegasEndNotRecorded);
      EXPECT_EQ(StatusView()->GetPortText(0).ToQString(), QString("Ended; not saved: ") + cause);
    } else if (refusal.when == EWhen::AtEnd && !sampleRefuses) {
      // The record holds the port, and the sample its end, which the restart tells.
      const std::vector<QString> freed = TakeFreeingNotices();
      ASSERT_EQ(freed.size(), 1U);
      EXPECT_TRUE(freed[0].contains("tube.SMP has been degassed")) << freed[0].toStdString();
    }
  }

  free();
  ASSERT_TRUE(AdvanceUntil([] { return !PortTaken(); }, 10'000, 500));
  Advance(6'000);
  EXPECT_TRUE(Unit().GetRunControl()->GetPortRecords().GetUnsaved().empty());
  EXPECT_EQ(Stored(sample), (std::pair{sample_status::Degassed, lines}));
  EXPECT_EQ(Listed(sample), CStr::FromInt(sample_status::Degassed));
  if (endHeld) {
    const std::vector<QString> freed = TakeFreeingNotices();
    ASSERT_EQ(freed.size(), 1U);
    const TextId outcome =
        refusal.file == EFile::Both && refusal.restart ? text::PortFreedEndNotRecorded : text::PortFreedAfterDegas;
    EXPECT_TRUE(freed[0].endsWith(CStr(LoadFormat(outcome) % L"tube.SMP").ToQString())) << freed[0].toStdString();
  }
  EXPECT_TRUE(TakeSaveNotices().empty());
  EXPECT_TRUE(TakeFreeingNotices().empty());

  // What the disk holds is what a restart finds: no port at work, and nothing more to tell.
  Stop();
  Start();
  Advance(3'000);
  EXPECT_FALSE(PortTaken());
  EXPECT_FALSE(Unit().GetRunControl()->GetPortRecords().IsPortBusy(0));
  EXPECT_TRUE(TakeSaveNotices().empty());
  EXPECT_TRUE(TakeFreeingNotices().empty());
  EXPECT_EQ(Stored(sample), (std::pair{sample_status::Degassed, lines}));
}

INSTANTIATE_TEST_SUITE_P(
    EachFileInTurn, DegasFiles,
    testing::Values(SRefusal{"SampleBeforeStart", EFile::Sample, EWhen::BeforeStart, false},
                    SRefusal{"SampleBeforeStartAcrossARestart", EFile::Sample, EWhen::BeforeStart, true},
                    SRefusal{"SampleAtStart", EFile::Sample, EWhen::AtStart, false},
                    SRefusal{"SampleAtStartAcrossARestart", EFile::Sample, EWhen::AtStart, true},
                    SRefusal{"SampleAtEnd", EFile::Sample, EWhen::AtEnd, false},
                    SRefusal{"SampleAtEndAcrossARestart", EFile::Sample, EWhen::AtEnd, true},
                    SRefusal{"RecordBeforeStart", EFile::Record, EWhen::BeforeStart, false},
                    SRefusal{"RecordBeforeStartAcrossARestart", EFile::Record, EWhen::BeforeStart, true},
                    SRefusal{"RecordAtStart", EFile::Record, EWhen::AtStart, false},
                    SRefusal{"RecordAtStartAcrossARestart", EFile::Record, EWhen::AtStart, true},
                    SRefusal{"RecordAtEnd", EFile::Record, EWhen::AtEnd, false},
                    SRefusal{"RecordAtEndAcrossARestart", EFile::Record, EWhen::AtEnd, true},
                    SRefusal{"BothAtEnd", EFile::Both, EWhen::AtEnd, false},
                    SRefusal{"BothAtEndAcrossARestart", EFile::Both, EWhen::AtEnd, true},
                    SRefusal{"FolderAtEnd", EFile::Folder, EWhen::AtEnd, false},
                    SRefusal{"FolderAtEndAcrossARestart", EFile::Folder, EWhen::AtEnd, true},
                    SRefusal{"FolderBackAsACopyAtEnd", EFile::FolderCopy, EWhen::AtEnd, false}),
    [](const testing::TestParamInfo<SRefusal>& info) { return info.param.name; });

}  // namespace
