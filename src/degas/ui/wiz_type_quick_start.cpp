#include "degas/ui/wiz_type_quick_start.h"

#include "degas/system/degas_system_529.h"
#include "degas/ui/wiz_forms.h"
#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "samples/degas/degas_cond.h"
#include "texts/degas_units.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

constexpr SubsetType kQuickStartWizardRecord = 1393;
/// Each port has a hundred names for its working copy.
constexpr int kCopyNamesPerPort = 100;

const Template kQuickStartPage{
    degas_form::QuickStartPage, L"Quick Start Conditions", [] {
      return Column{
          Text{L"These conditions apply when a port is started on the unit's own panel. Edit a port's conditions, then "
               L"press Apply to keep them."},
          degas_form::PortRows(L"Conditions:", L"&Edit...", nullptr, 26),
      };
    }};

}  // namespace

CWizTypeQuickStart::CWizTypeQuickStart(std::shared_ptr<CInstConfigBase> config, CDegasSystem529& system)
    : CWizTypeSelect({kQuickStartWizardRecord, kQuickStartWizard, degas_form::QuickStartPage}, std::move(config),
                     /*secondButton=*/false),
      system_(system) {}

CWizTypeQuickStart::~CWizTypeQuickStart() {
  // The window borrows conditions that end with the unit.
  if (window_) {
    window_->RemoveObserver(this);
    window_->DestroyFrame();
  }
  ReleaseCopies();
}

void CWizTypeQuickStart::OnViewCreated() {
  ReleaseCopies();
  const CFileSpec folder = system_.GetConfig().GetCfgFile();
  for (int port = 0; port < kRows; ++port) {
    CDegasCond& stored = system_.GetQuickStart().GetPortCond(port);
    for (int number = kCopyNamesPerPort * port; number < kCopyNamesPerPort * (port + 1); ++number) {
      const CFileSpec name = folder.WithFileName(MakeFormat(L"QSTEMP%d.DEG") % number);
      if (name.Exists()) continue;
      auto copy = CreateDegasCond(name, EAccessMode::Edit);
      if (!copy->IsLoaded()) break;
      *copy = stored;
      if (copy->Save()) copies_[port] = std::move(copy);
      break;
    }
    SetItemText(port, copies_[port] ? stored.GetLabel() : CStr(), copies_[port] != nullptr);
  }
  SetNextText(CStr(text::ApplyQuickStart));
  SetCloseText(CStr(text::WizardClose));
  EnableNext(false);
}

void CWizTypeQuickStart::OnRowButton(int row) {
  if (!copies_.at(row)) return;
  // The quick-start record owns the conditions, so the window only borrows them.
  auto* window = new CContainer(&system_.GetQuickStart().GetPortCond(row), /*ownsSubset=*/false);
  if (window->CreateAndShow()) {  // A window that failed has destroyed itself.
    window_ = window;
    window_->AddObserver(this);
  }
  RefreshItems();
  EnableClose(window_ == nullptr);
}

void CWizTypeQuickStart::OnContainerDestroyed(CContainer*) {
  window_ = nullptr;
  if (IsInactive()) return;
  for (int port = 0; port < kRows; ++port) {
    if (copies_[port]) SetItemText(port, system_.GetQuickStart().GetPortCond(port).GetLabel(), true);
  }
  EnableClose(true);
  EnableNext(modified_);
}

bool CWizTypeQuickStart::DoStart() {
  for (int port = 0; port < kRows; ++port) {
    if (!copies_[port]) continue;
    *copies_[port] = system_.GetQuickStart().GetPortCond(port);
  }
  EnableNext(false);
  modified_ = false;
  return false;
}

bool CWizTypeQuickStart::DoCanClose() {
  if (window_ && !window_->CloseFrame(/*atOnce=*/false)) return false;
  if (modified_) {
    const CMsgBox answer = CMsgBox().AskYesNoCancel(CStr(text::KeepQuickStartEdits), GetPage());
    if (answer.IsCancel()) return false;
    if (answer.IsNo()) {
      for (int port = 0; port < kRows; ++port) {
        if (copies_[port]) system_.GetQuickStart().GetPortCond(port) = *copies_[port];
      }
      if (!system_.GetQuickStart().Save()) return false;  // The file layer has told the operator.
    }
  }
  modified_ = false;
  ReleaseCopies();
  return true;
}

void CWizTypeQuickStart::ReleaseCopies() {
  for (auto& copy : copies_) {
    if (!copy) continue;
    const CFileSpec file = copy->GetFileSpec();
    copy.reset();
    (void)file.Delete();
  }
}
