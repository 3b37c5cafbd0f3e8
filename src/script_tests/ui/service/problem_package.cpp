#include "script_tests/ui/service/problem_package.h"

#include <QFile>
#include <QHelpEvent>
#include <QListView>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QUuid>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/profile.h"
#include "foundation/records/date_time_value.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/write_failure.h"
#include "instrument/config/inst_config_base.h"
#include "instrument/unit/instrument_system_base.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "script_tests/service/problem_data.h"
#include "script_tests/service/zip_archive.h"
#include "script_tests/ui/script_test_commands.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/file_selector.h"
#include "texts/service_tests.h"
#include "texts/shell.h"
#include "texts/storage.h"
#include "ui_framework/fields/button_field.h"
#include "ui_framework/fields/list_box_field.h"
#include "ui_framework/fields/text_edit_field.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/form_dialog.h"

namespace {

using namespace form;

enum Control {
  Contact1 = 2500,
  Contact3 = 2501,
  Contact4 = 2502,
  Contact2 = 2503,
  CreatePackage = 2504,
  SampleList = 2505,
  Contact5 = 2506,
  RemoveSample = 2507,
  Description = 2508,
  ClearSamples = 2509,
  AddSamples = 2510,
};

/// The controls of the five contact texts, in the order of the texts.
constexpr std::array<int, CProblemDiagnosticData::kContactCount> kContactControls{Contact1, Contact2, Contact3,
                                                                                  Contact4, Contact5};
constexpr wchar_t kInformationName[] = L"UserInformation.TXT";
constexpr wchar_t kArchivePattern[] = L"*.zip";

const Template kProblemForm{
    2511, L"Problem Package", [] {
      return Column{
          Text{L"Tell us who you are and what went wrong. The package also takes the samples you add, the program's "
               L"settings and what the unit knows about itself, its log and its calibration."},
          Rows{
              {Label{L"&Name:"}, TextEdit{Contact1}.Chars(40)},
              {Label{L"A&ddress:"}, Memo{Contact2}.Lines(3)},
              {Label{L"&Telephone:"}, TextEdit{Contact3}},
              {Label{L"&E-mail:"}, TextEdit{Contact4}},
              {Label{L"&Company:"}, TextEdit{Contact5}},
          },
          Label{L"What &went wrong:"},
          Memo{Description}.Lines(5),
          Label{L"&Sample files:"},
          Row{ListBox{SampleList}.Lines(4).Chars(56).Wide(),
              Column{Button{AddSamples, L"&Add..."}, Button{RemoveSample, L"&Remove"}, Button{ClearSamples, L"C&lear"},
                     Spring{}}},
          OkCancel{Button{CreatePackage, L"Create &Package..."}},
      };
    }};

/// Lines as wide as the list, their text cut in the middle where it is longer, so that a long folder leaves the file's
/// own name in sight; the whole line is its tip.
class CMiddleElidedLines final : public QStyledItemDelegate {
 public:
  explicit CMiddleElidedLines(QListView& list) : QStyledItemDelegate(&list) {
    list.setTextElideMode(Qt::ElideMiddle);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setItemDelegate(this);
  }

  // A list of one column widens its lines to the view, but never narrows them.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
  }

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(event->globalPos(), text, view);
    }
    return true;
  }
};

CStr WithLineFeeds(const CStr& text) {
  std::wstring raw = text.Str();
  for (std::size_t at = raw.find(L"\r\n"); at != raw.npos; at = raw.find(L"\r\n", at)) raw.erase(at, 1);
  return CStr(raw);
}

class CProblemDiagnosticDlg final : public CKQFormDialog {
 public:
  CProblemDiagnosticDlg(CProblemDiagnosticData& data, CInstrumentSystemBase& system)
      : CKQFormDialog(GetMainFrame(), kProblemForm), data_(data), system_(system) {
    for (int index = 0; index < CProblemDiagnosticData::kContactCount; ++index)
      AddField<CKQTextEditField>(kContactControls[index], &data.Contact(index), 0,
                                 input::kDefaultText | input::kAllowEmpty);
    AddField<CKQTextEditField>(Description, &description_, 0, input::kDefaultText | input::kAllowEmpty);
    list_ = AddField<CKQListBoxField>(SampleList);
    if (auto* view = qobject_cast<QListView*>(GetControl(SampleList))) new CMiddleElidedLines(*view);
    list_->On(EEventKind::SelectionChanged, [this] { UpdateListButtons(); });
    AddField<CKQButtonField>(AddSamples, [this] { OnAddSamples(); });
    AddField<CKQButtonField>(RemoveSample, [this] { OnRemoveSample(); });
    AddField<CKQButtonField>(ClearSamples, [this] { OnClearSamples(); });
    AddField<CKQButtonField>(CreatePackage, [this] { OnCreatePackage(); });
  }

  bool InitView() override {
    RefreshList();
    return CKQFormDialog::InitView();
  }

  /// What was typed stays in the dialog until the file has taken it; the file layer tells the operator why it did not.
  bool CanAccept() override {
    // A file that could not be written when the unit started stays read-only until it is opened again.
    if (CSubsetFile* file = data_.GetSubsetFile(); file && file->IsReadOnly() && !file->OpenForWriting()) {
      CMsgBox::Error(LoadFormat(text::FileNotWritten) % data_.GetFileSpec().GetPath() %
                     DescribeWriteFailure(file->GetLastError()));
      return false;
    }
    return data_.Save();
  }

 private:
  void RefreshList() {
    list_->ResetContent();
    for (const CFileSpec& file : samples_) list_->AddItem(file.GetPath());
    list_->AddItem(CStr());
    UpdateListButtons();
  }

  bool IsFileSelected() const {
    const int row = list_->GetCurSel();
    return row >= 0 && row < std::ssize(samples_);
  }

  void UpdateListButtons() {
    EnableField(RemoveSample, IsFileSelected());
    EnableField(ClearSamples, IsFileSelected());
  }

  void OnAddSamples() {
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) return;
    const int row = list_->GetCurSel();
    auto position = static_cast<std::size_t>(row < 0 ? std::ssize(samples_) : std::min<int>(row, std::ssize(samples_)));
    CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
    options.title = CStr(text::SelectorOpenTitle);
    options.multiSelect = true;
    SFileListEntry& folder = files->GetDirectory(EDirectoryKind::Sample);
    CFileSelector selector(options, folder.path.WithFileName(L"*.SMP"), &folder, 0, {}, this);
    GetMainFrame()->GetDocumentTypes().AddTypeFilters(selector, true);
    selector.AddFilter(text::AllDataFiles);
    if (!selector.Run()) return;
    for (const CStr& path : selector.GetFileVector())
      samples_.insert(samples_.begin() + static_cast<std::ptrdiff_t>(position), CFileSpec(path));
    RefreshList();
  }

  void OnRemoveSample() {
    if (!IsFileSelected()) return;
    const int row = list_->GetCurSel();
    samples_.erase(samples_.begin() + row);
    RefreshList();
    list_->SetCurSel(row);
    UpdateListButtons();
  }

  void OnClearSamples() {
    if (samples_.empty()) return;
    samples_.clear();
    RefreshList();
    list_->SetCurSel(0);
    UpdateListButtons();
  }

  void OnCreatePackage() {
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) return;
    CommitCurrentField();
    const std::tm today = CDateTimeValue::Now().GetTm();
    const CStr name = ProblemPackageName(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday) + L".zip";
    SFileListEntry& folder = files->GetDirectory(EDirectoryKind::ProblemDiagnostic);
    CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::SaveParameters);
    options.title = CStr(text::ProblemPackageSaveTitle);
    options.filePattern = kArchivePattern;
    options.overwritePrompt = true;
    CFileSelector selector(options, folder.path.WithFileName(name), &folder, 0, {}, this);
    selector.AddFileTypeFilter(kArchivePattern);
    if (!selector.Run()) return;
    const CFileSpec archive(selector.GetSelectedPath());

    const CFileSpec information = system_.GetInstConfig()->GetConfigFolder().WithFileName(kInformationName);
    if (information.Exists() && !CMsgBox().AskYesNo(text::ProblemInformationExists, this).IsYes()) return;
    data_.Contact(1) = WithLineFeeds(data_.Contact(1));
    description_ = WithLineFeeds(description_);
    UpdateControls();
    if (!WriteFileAtomically(information.GetPath(), UserInformationText(data_, description_))) {
      CMsgBox::Error(
          LoadFormat(text::ProblemPackageNotWritten) % archive.GetPath() % DescribeWriteFailure(LastFileError()), this);
      return;
    }
    const SProblemPackageResult result = WriteProblemPackage(archive, system_, information, samples_);
    if (!result.written) {
      CMsgBox::Error(
          LoadFormat(text::ProblemPackageNotWritten) % archive.GetPath() % DescribeWriteFailure(result.error), this);
    } else if (!result.missing.empty()) {
      CStr missing;
      for (const CStr& entry : result.missing) missing += (missing.IsEmpty() ? L"" : L", ") + entry;
      CMsgBox::Error(LoadFormat(text::ProblemPackageIncomplete) % archive.GetPath() % missing, this);
    }
  }

  CProblemDiagnosticData& data_;
  CInstrumentSystemBase& system_;
  std::vector<CFileSpec> samples_;
  CStr description_;
  CKQListBoxField* list_ = nullptr;
};

}  // namespace

CStr ProblemPackageName(int year, int month, int day) {
  return LoadFormat(text::ProblemPackageName) % year % month % day;
}

Bytes UserInformationText(const CProblemDiagnosticData& data, const CStr& description) {
  std::wstring text;
  const std::array<TextId, 5> labels{text::ProblemContactName, text::ProblemContactAddress,
                                     text::ProblemContactTelephone, text::ProblemContactEmail,
                                     text::ProblemContactCompany};
  for (int index = 0; index < CProblemDiagnosticData::kContactCount; ++index)
    text += CStr(labels[static_cast<std::size_t>(index)]).Str() + data.Contact(index).Str() + L"\n";
  text += CStr(text::ProblemDescriptionLabel).Str() + description.Str() + L"\n";
  constexpr std::uint8_t kByteOrderMark[] = {0xFF, 0xFE};
  Bytes bytes(std::begin(kByteOrderMark), std::end(kByteOrderMark));
  const Bytes body = ToUtf16Le(text);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

SProblemPackageResult WriteProblemPackage(const CFileSpec& archive, CInstrumentSystemBase& system,
                                          const CFileSpec& information, const std::vector<CFileSpec>& samples) {
  SProblemPackageResult result;
  CZipArchive zip;
  if (!zip.Create(archive)) {
    std::ignore = information.Delete();
    result.error = zip.GetSystemError();
    return result;
  }
  const auto add = [&](const CFileSpec& file) {
    if (file.IsEmpty() || !zip.AddFile(file, file.GetFileName())) result.missing.push_back(file.GetFileName());
  };
  add(information);
  std::ignore = information.Delete();
  for (const CFileSpec& sample : samples) add(sample);

  const CFileSpec settings = GetSettingsFile();
  QFile settingsFile(settings.GetPath().ToQString());
  if (settingsFile.open(QIODevice::ReadOnly)) {
    const QByteArray content = settingsFile.readAll();
    if (!zip.AddBytes(SettingsWithoutSecrets(Bytes(content.begin(), content.end())), settings.GetFileName()))
      result.missing.push_back(settings.GetFileName());
  } else {
    result.missing.push_back(settings.GetFileName());
  }

  const std::shared_ptr<CInstConfigBase>& config = system.GetInstConfig();
  system.WriteInfoFile();
  add(config->GetInfoFile());
  // The log is the file that the unit's kind of log writes.
  const CFileSpec database = config->GetSstFile().WithFileName(config->GetUnitId() + L"LOG.DB3");
  add(database.Exists() ? database : config->GetSstFile().WithFileName(config->GetUnitId() + L".log"));

  const CFileSpec calibration = config->GetCalibrationFile();
  // The unit may write its calibration meanwhile: the package takes a copy of it.
  const QString copy =
      (calibration.GetDriveDirectory() + CStr(QUuid::createUuid().toString(QUuid::WithBraces).toStdWString()))
          .ToQString();
  QFile::remove(copy);
  if (!QFile::copy(calibration.GetPath().ToQString(), copy) ||
      !zip.AddFile(CFileSpec(CStr(copy.toStdWString())), calibration.GetFileName()))
    result.missing.push_back(calibration.GetFileName());
  QFile::remove(copy);
  result.written = zip.Close();
  if (!result.written) result.error = zip.GetSystemError();
  return result;
}

void AddProblemPackage(CInstrumentSystemBase& system) {
  auto& data = system.AddPart<CProblemDiagnosticData>(system.GetInstConfig()->GetProblemDiagnosticsFile());
  system.AddCommand(script_test_command::ProblemPackage, [&data, &system] {
    std::ignore = data.ReadFrom(CFileSpec());
    CProblemDiagnosticDlg dialog(data, system);
    if (!dialog.RunModal()) std::ignore = data.ReadFrom(CFileSpec());
  });
}
