#include "degas/ui/wiz_type_degas.h"

#include "degas/ports/port_state.h"
#include "degas/system/degas_system_529.h"
#include "degas/ui/wiz_forms.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "foundation/storage/subset_file.h"
#include "foundation/storage/subset_types.h"
#include "samples/degas/degas_cond.h"
#include "samples/sample_base.h"
#include "samples/sample_status.h"
#include "shell/main_frame.h"
#include "texts/degas_units.h"
#include "texts/file_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

constexpr wchar_t kSamplePattern[] = L"*.SMP";
constexpr wchar_t kDegasPattern[] = L"*.DEG";
constexpr int kShownPathLength = 60;
constexpr SubsetType kDegasWizardRecord = 1392;

const CStr kLineEnd = L"\r\n";

using namespace form;

const Template kDegasPage{
    degas_form::DegasPage, L"Degas", [] {
      return Column{
          Text{L"Choose a sample or a file of degas conditions for each port that is to be degassed. "
               L"From port 1 several files can be chosen at once; they go to the free ports in turn."},
          degas_form::PortRows(L"Sample:", L"&Browse...", L"Clear", 34),
      };
    }};

bool IsDegassable(const CSampleBase& sample) {
  return sample.GetTypeWord() == sample_status::NoAnalysis || sample.GetTypeWord() == sample_status::Degassed;
}

/// The conditions of a sample or of a "*.DEG" file; null when it holds none.
std::shared_ptr<const CDegasCond> OpenConditions(const CFileSpec& file) {
  auto conditions = CreateDegasCond(file, EAccessMode::Read);
  CSubsetFile* subsets = conditions->GetSubsetFile();
  if (!conditions->IsLoaded() || !subsets || !subsets->HasSubset(subset_type::DegasConditions)) return nullptr;
  return conditions;
}

}  // namespace

CWizTypeDegas::CWizTypeDegas(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system)
    : CWizTypeSelect({kDegasWizardRecord, kDegasWizard, degas_form::DegasPage}, std::move(config),
                     /*secondButton=*/true),
      system_(system) {}

bool CWizTypeDegas::IsAvailable() const { return system_.CanStart(); }

void CWizTypeDegas::DoActivate() { system_.SetWizardActive(true); }

void CWizTypeDegas::DoDeactivate() { system_.SetWizardActive(false); }

bool CWizTypeDegas::IsPortFree(int port) const {
  return !system_.GetPortRecords().IsPortBusy(port) && !system_.GetConfig().IsPortActive(port);
}

void CWizTypeDegas::OnViewCreated() {
  for (int port = 0; port < kRows; ++port) {
    files_[port].Clear();
    SetItemText(port, system_.GetPortRecords().GetPortName(port), IsPortFree(port));
  }
  EnableNext(false);
}

void CWizTypeDegas::UpdateNext() {
  EnableNext(std::ranges::any_of(files_, [](const CFileSpec& file) { return !file.IsEmpty(); }));
}

void CWizTypeDegas::ShowErrors(const CStr& lines, bool modal) const {
  CMsgBox::LogOnly(lines);
  auto* dialog = new CKQPostErrorDlg(modal ? GetPage() : GetMainFrame(), lines, /*wide=*/false);
  if (modal) {
    dialog->RunModal();
    delete dialog;
  } else {
    dialog->DeleteOnClose();
    dialog->Create();
  }
}

void CWizTypeDegas::OnRowButton(int row) {
  CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
  options.title = text::SelectorOpenTitle;
  options.filePattern = kSamplePattern;
  options.multiSelect = row == 0;
  options.showText4 = options.showText5 = true;
  CFileSelector selector(options, CFileSpec(kSamplePattern), &FolderOf(EFileCategory::Sample));
  selector.AddFileTypeFilter(EFileType::Sample);
  selector.AddFileTypeFilter(EFileType::DegasConditions);
  selector.AddFilter(CStr(text::DegasFileFilter));
  if (!selector.Run()) return;
  const std::vector<CStr>& chosen = selector.GetFileVector();

  std::vector<int> freePorts;
  for (int port = row; port < kRows; ++port) {
    if (!system_.GetPortRecords().IsPortBusy(port)) freePorts.push_back(port);
  }
  if (freePorts.size() < chosen.size()) {
    CMsgBox::Error(LoadFormat(text::TooFewFreePorts) % freePorts.size(), GetPage());
    return;
  }

  // Each file that can be degassed goes to its port; one that cannot is told and leaves its port as it was.
  const auto assignedNow = [&](int port) {
    return std::ranges::find(freePorts.begin(), freePorts.begin() + chosen.size(), port) !=
           freePorts.begin() + chosen.size();
  };
  CStr errors;
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    const CFileSpec file(chosen[k]);
    const int target = freePorts[k];
    CStr refused;
    if (file.HasSameExtension(CFileSpec(kSamplePattern))) {
      for (int port = 0; port < kRows; ++port) {
        if (!assignedNow(port) && files_[port] == file)
          refused += CStr(LoadFormat(text::FileOnOtherPort) % file.GetFileName() % (port + 1)) + kLineEnd;
      }
      const auto sample = OpenSampleFile(file, EAccessMode::Read);
      if (!sample) {
        refused += CStr(LoadFormat(text::NoDegasConditionsForPort) % file.GetFileName() % (target + 1)) + kLineEnd;
      } else if (!IsDegassable(*sample)) {
        refused += CStr(LoadFormat(text::SampleNotDegassable) % file.GetFileName() % (target + 1)) + kLineEnd;
      } else if (const CStr why = WhyNotForDegas(file, target); !why.IsEmpty()) {
        refused += why + kLineEnd;
      }
    } else if (!file.HasSameExtension(CFileSpec(kDegasPattern)) || !OpenConditions(file)) {
      refused += CStr(LoadFormat(text::NoDegasConditionsForPort) % file.GetFileName() % (target + 1)) + kLineEnd;
    }
    if (!refused.IsEmpty()) {
      errors += refused;
      continue;
    }
    files_[target] = file;
    SetItemText(target, files_[target].GetCompactPath(kShownPathLength), true);
  }
  UpdateNext();
  if (!errors.IsEmpty()) ShowErrors(errors, /*modal=*/true);
}

void CWizTypeDegas::OnRowSecondButton(int row) {
  files_.at(row).Clear();
  SetItemText(row, {}, true);
  UpdateNext();
}

bool CWizTypeDegas::DoStart() {
  SDegasRunRequest request;
  CStr errors;
  for (int port = 0; port < kRows; ++port) {
    const CFileSpec& file = files_[port];
    if (file.IsEmpty()) continue;
    if (!IsPortFree(port)) {
      files_[port].Clear();
      SetItemText(port, system_.GetPortRecords().GetPortName(port), false);
      errors += CStr(LoadFormat(text::PortTakenMeanwhile) % (port + 1)) + kLineEnd;
      continue;
    }
    // The degas writes to a sample, so one that cannot be written is refused here, before the unit is told anything.
    if (const CStr why = WhyNotForDegas(file, port); !why.IsEmpty()) {
      errors += why + kLineEnd;
      continue;
    }
    if (file.HasSameExtension(CFileSpec(kSamplePattern))) {
      const auto sample = OpenSampleFile(file, EAccessMode::Read);
      if (sample && !IsDegassable(*sample)) {
        errors += CStr(LoadFormat(text::SampleNotDegassable) % file.GetFileName() % (port + 1)) + kLineEnd;
        continue;
      }
    }
    request.conditions[port] = OpenConditions(file);
    if (!request.conditions[port])
      errors += CStr(LoadFormat(text::NoDegasConditionsForPort) % file.GetFileName() % (port + 1)) + kLineEnd;
  }
  if (!errors.IsEmpty()) {
    UpdateNext();
    ShowErrors(errors, /*modal=*/false);
    return false;
  }
  // A run that could not be sent keeps the page with its choices; the operator has been told.
  return system_.StartDegasRun(request);
}
