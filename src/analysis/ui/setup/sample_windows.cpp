#include "analysis/samples/sample_windows.h"

#include "samples/sample_base.h"
#include "shell/main_frame.h"
#include "texts/analysis_setup.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/frames/container.h"

namespace {

/// A window's share in a sample. It ends with the window's content, so that the file is free again at once.
class WindowShare final : public QObject, public CContainer::CObserver {
 public:
  WindowShare(CContainer& window, std::shared_ptr<CSampleBase> shown) : QObject(&window), sample(std::move(shown)) {
    window.SetOwnsSubset(false);
    window.AddObserver(this);
  }

  void OnContainerDestroyed(CContainer*) override { sample.reset(); }

  std::shared_ptr<CSampleBase> sample;
};

}  // namespace

CContainer* FindSampleWindow(const CFileSpec& file) {
  return GetMainFrame() && !file.IsEmpty() ? GetMainFrame()->FindDocWindowForFile(file) : nullptr;
}

std::shared_ptr<CSampleBase> ShareWindowSample(CContainer& window) {
  for (QObject* child : window.children()) {
    if (const auto* share = dynamic_cast<WindowShare*>(child)) return share->sample;
  }
  auto* sample = dynamic_cast<CSampleBase*>(window.GetSubset());
  if (!sample || !window.OwnsSubset()) return nullptr;
  return (new WindowShare(window, std::shared_ptr<CSampleBase>(sample)))->sample;
}

CContainer* ShowSampleWindow(const CFileSpec& file, std::shared_ptr<CSampleBase> sample) {
  if (CContainer* window = FindSampleWindow(file)) {
    window->ActivateFrame();
    return window;
  }
  CContainer* window = sample->OpenContainerWindow();
  if (window) new WindowShare(*window, std::move(sample));
  return window;
}

void CloseSampleWindow(const CFileSpec& file) {
  if (CContainer* window = FindSampleWindow(file)) window->CloseWindow();
}

bool AskSampleWindowToClose(const CFileSpec& file) {
  CContainer* window = FindSampleWindow(file);
  return !window || window->CloseFrame(true);
}

std::vector<CStr> AskForSampleFiles(const CFileSpec& proposal, unsigned statusMask, bool several) {
  CFileSelectorOptions options = *FindFileSelectorKind(ESelectorKind::OpenSample);
  options.title = text::SelectPortSampleTitle;
  options.multiSelect = several;
  CFileSelector selector(options, proposal, &FolderOf(EFileCategory::Sample), static_cast<int>(statusMask), {},
                         GetMainFrame());
  return selector.Run() ? selector.GetFileVector() : std::vector<CStr>();
}
