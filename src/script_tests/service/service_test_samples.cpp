#include "script_tests/service/service_test_samples.h"

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/option_flags.h"
#include "samples/sample_status.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/step_library.h"
#include "shell/file_subsystem.h"
#include "shell/main_frame.h"
#include "texts/script_tests.h"
#include "texts/service_tests.h"
#include "texts/shell.h"
#include "ui_framework/files/file_selector.h"

CServiceTestSamplesData::CServiceTestSamplesData(SubsetType recordType, int deviceKind)
    : CAnalysisSamplesData(recordType, 1, 1U, sample_status::NoAnalysis), deviceKind_(deviceKind) {}

std::shared_ptr<CScrSample> CServiceTestSamplesData::GetScriptTestSample(int port) const {
  return std::dynamic_pointer_cast<CScrSample>(GetPortSample(port));
}

bool CServiceTestSamplesData::OpenPortSample(int port, const CFileSpec& file, EAccessMode mode, bool mustExist,
                                             SubsetType) {
  if (!IsPortActive(port)) return false;
  if (GetPortSample(port) || file.IsEmpty()) return true;
  std::shared_ptr<CScrSample> test;
  CFileSubsystem* files = GetFileSubsystem();
  if (mustExist && !file.Exists()) {
    CMsgBox::Error(LoadFormat(text::ScriptTestMissing) % file.GetFileName());
  } else if (files) {
    test = std::make_shared<CScrSample>(deviceKind_, &files->GetFileManager(), file, mode, false);
    if (!test->IsValid()) {
      CMsgBox::Notice(LoadFormat(text::DocumentNotOpened) % file.GetBaseName());
      test.reset();
    }
  }
  SetPortSample(port, test);
  return true;
}

bool CServiceTestSamplesData::BrowseForPort(int port, bool) {
  CFileSubsystem* files = GetFileSubsystem();
  if (!IsPortActive(port) || !files) return false;
  const CStr pattern = GetScrStepLibrary(deviceKind_).GetScriptPattern();
  CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::OpenSample);
  options.title = CStr(text::OpenScriptTestTitle);
  SFileListEntry& folder = files->GetDirectory(EDirectoryKind::Script);
  CFileSelector selector(options, folder.path.WithFileName(pattern), &folder, sample_status::NoAnalysis, {},
                         GetMainFrame());
  selector.AddFileTypeFilter(CFileTypeData::FindByPattern(pattern).type);
  if (!selector.Run()) return false;
  const CFileSpec file(selector.GetSelectedPath());
  if (!CanUseFile(file) || !AssignFile(port, file, false, true)) return false;
  return true;
}

void CServiceTestSamplesData::SetDefaults() {
  stopRequested_ = false;
  CAnalysisSamplesData::SetDefaults();
}
