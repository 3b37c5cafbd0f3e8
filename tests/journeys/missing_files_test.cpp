// The dialogs that read a file refuse a name that no file has, and stay open for another; only those that may name a
// new file ask whether to create it.

#include <QApplication>
#include <QFileDialog>
#include <functional>
#include <utility>

#include "chemisorption_reports/ui/isotherm_editor.h"
#include "gasads_reports/alphas/ui/alphas_editor.h"
#include "gasads_reports/isotherm/ui/isotherm_interactive_editor.h"
#include "shell/main_frame.h"
#include "support/journey.h"
#include "texts/file_selector.h"
#include "ui_framework/frames/container_bar.h"

namespace {

/// The sample's data type that takes entered or imported points.
constexpr int kEnteredData = 11772;

TEST_F(Journey, TheDialogsThatReadAFileRefuseANameThatNoFileHas) {
  Setting(L"private", L"Units", L"0");
  Start();
  Menu({"Options", "Presentation", "Advanced"});
  struct Dialog {
    const char* name;
    const char* missing;
    /// Opens the dialog; what it needs open beforehand, `prepare` opens.
    std::function<void()> open;
    std::function<void()> prepare = [] {};
  };
  const Dialog dialogs[] = {
      {"Import Isotherm of a gas-adsorption sample", "gibtsnicht.txt",
       [&] {
         Menu({"File", "New Gas-Adsorption Sample"});
         Press(kEnteredData);
         Choose(ContainerBar::ModeSelector, "Isotherm");
         Press(CIsothermInteractiveEditor::ImportText);
       }},
      {"Import Isotherm of a chemisorption sample", "gibtsnicht.txt",
       [&] {
         Menu({"File", "New Sample"});
         Choose(ContainerBar::ModeSelector, "Isotherm");
         Press(IsothermEditor::Import);
       }},
      // Of the same window: a file of gas properties, completed with its extension.
      {"Load Gas Properties", "gibtsnicht", [&] { Press(IsothermEditor::LoadProperties); }},
      {"Load of an alpha-S reference curve", "gibtsnicht",
       [&] {
         Choose(ContainerBar::ModeSelector, "Alpha-S Method");
         Press(CAlphaSEditor::LoadCurve);
       },
       [&] { OpenFile(test::HomeFile(L"samples/Example Mesoporous N2.SMP")); }},
      {"Reports > Open Report", "gibtsnicht",
       [&] {
         Menu({"Reports", "Open Report"});
       }},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.name);
    dialog.prepare();
    bool stayedOpen = false;
    OnDialog([&] {
      OnMessage(text::SelectorFileMissing);
      ChooseFile(dialog.missing);
      stayedOpen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
      Screenshot(QString("refused by ") + dialog.name, QApplication::activeModalWidget());
      Press("Cancel");
    });
    dialog.open();
    EXPECT_TRUE(stayedOpen);
  }
}

}  // namespace
