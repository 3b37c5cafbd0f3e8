#include "app/file_commands/convert_files.h"

#include "app/file_commands/document_commands.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_registry.h"
#include "foundation/storage/subset_types.h"
#include "samples/sample_base.h"
#include "samples/sample_information_base.h"
#include "shell/defaults.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/file_selector.h"
#include "texts/shell.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

constexpr int kPathLengthInLog = 54;

struct Conversion {
  CFileSpec source;
  CFileSpec target;
};

/// Leaves out the files whose target the user wants to keep; Cancel also leaves out all that follow.
std::vector<Conversion> CollectConversions(CMainFrameBase& frame, const std::vector<CStr>& sources) {
  const CFileSpec pattern = CDefaults::GetExtension(subset_type::GasAdsSample);
  std::vector<Conversion> conversions;
  for (const CStr& source : sources) {
    const CFileSpec target =
        CFileSpec(sources.front()).WithFileName(CFileSpec(source).GetFileName()).WithExtension(pattern.GetExtension());
    if (CContainer* open = frame.FindDocWindowForFile(target); open && !open->CloseFrame(true)) continue;
    if (target.Exists()) {
      CMsgBox replace;
      if (replace.AskYesNoCancel(LoadFormat(text::SelectorConfirmReplace) % target.GetPath()).IsCancel()) break;
      if (replace.IsNo()) continue;
    }
    conversions.push_back({source, target});
  }
  return conversions;
}

/// Appends what the import has to say to `remarks`. The sample takes the next number, as a new one does.
bool Convert(CFileSubsystem& files, const Conversion& conversion, CStr& remarks) {
  const auto document =
      CreateCoordSubset(&files.GetFileManager(), subset_type::GasAdsSample, conversion.target, EAccessMode::Edit);
  auto* sample = dynamic_cast<CSampleBase*>(document.get());
  if (!sample || !sample->IsLoaded()) return false;
  // A sample that the conversion replaces leaves nothing of its identification behind: the new one takes a number.
  sample->GetSampleInformation().SetDefaults();
  if (!sample->ImportFile(remarks, conversion.source)) return false;
  TakeSampleNumber(files, *sample);
  if (sample->GetLabel().IsEmpty()) {
    CStr name = text::ConvertedSampleName;
    name.Replace(L"$", conversion.target.GetBaseName());
    sample->SetLabel(name);
  }
  return sample->Save();
}

}  // namespace

void ConvertFiles(CMainFrameBase& frame, CFileSubsystem& files) {
  SFileListEntry& folder = files.GetDirectory(EDirectoryKind::Convert);
  CFileSelector selector(*FindFileSelectorKind(ESelectorKind::Convert), folder.path.WithFileName(L"*.MGD"), &folder, 0,
                         {}, &frame);
  if (!selector.Run()) return;
  // The converted samples take their numbers from the current sample's counter, which is saved as it moves on.
  if (!SettleDefaultsFor(frame, files, subset_type::GasAdsSample)) return;
  files.GetDirectory(EDirectoryKind::Sample).SetFolder(selector.GetFolder());

  CStr log;
  bool anyRemarks = false;
  for (const Conversion& conversion : CollectConversions(frame, selector.GetFileVector())) {
    const auto line = [&](TextId id) -> CStr {
      return LoadFormat(id) % conversion.source.GetCompactPath(kPathLengthInLog) %
             conversion.target.GetCompactPath(kPathLengthInLog);
    };
    CStr remarks;
    const bool converted = Convert(files, conversion, remarks);
    anyRemarks = anyRemarks || !remarks.IsEmpty();
    log += line(text::ConversionStarted) + remarks + line(converted ? text::ConversionDone : text::ConversionFailed);
  }
  if (log.IsEmpty()) return;
  // The log is prose, with paths too long for one line of the dialog.
  auto* report = new CKQPostErrorDlg(&frame, log, anyRemarks);
  report->WrapLines();
  report->Create();
}
