#include "report_model/ui/report_options_editor.h"

#include <gmock/gmock.h>

#include "foundation/storage/file_manager.h"
#include "report_fixtures.h"
#include "report_model/ordane_report_options.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/environment.h"
#include "ui_framework/files/file_list_selector.h"
#include "ui_framework/files/file_locations.h"
#include "ui_framework/frames/container.h"

using namespace test;
using namespace report_id;
using testing::ElementsAre;

namespace {

enum Control {
  OptionsFile = 1171,
  ShowLogo = 1176,
  LogoFile = 1177,
  BrowseLogo = 1178,
  LogoWidth = 1210,
  Overlays = 1217,
  EditReport = 1220,
  Reports = 1221,
  FillerRod = 11160,
};

struct HomeLocations : CFileLocations {
  CFileManager& GetFileManager() override { return manager; }
  SFileListEntry& GetFileType(EFileCategory) override { return folder; }
  SFileListEntry& GetSpecialFolder(ESpecialFolder) override { return folder; }
  CFileSpec GetOpenSubsetPath(SubsetType) override { return {}; }
  SubsetType GetActiveDocumentType() override { return 0; }
  bool IsFileOpenMode2(const CFileSpec&) override { return false; }

  CFileManager manager{L"5917"};
  SFileListEntry folder{L"Test", HomeFile(L"").GetPath(), L"*.*"};
};

const form::Template kTypeForm{90003, L"Report type", form::Label{L"The options of one report type"}};

class EditableReportType final : public SimpleReportType, public CEditReportType {
 public:
  explicit EditableReportType(CCoordSubset* parent) : SimpleReportType(parent, ChemTemkin, text::ListTimeHeading) {}
  std::unique_ptr<CReportTypeBase> CreateInstance(CCoordSubset* parent) const override {
    return std::make_unique<EditableReportType>(parent);
  }
  int GetEditorTemplateId() const override { return kTypeForm; }
  CEditReportType* GetEditInterface() override { return this; }
  bool Edit(CContainer* window) override { return new Editor(kTypeForm, window, this); }
};

class ReportOptionsEditor : public testing::Test {
 protected:
  ReportOptionsEditor() {
    auto features = std::make_shared<CProductFeatureSet>();
    features->Set(EFeature::ReportOptionFields, true);
    RegisterProductFeatures(L"5917", features);
    SelectProductFeatures(L"5917");
    locations.manager.SetAcceptedFileIds({{attribute::Creator, L"5917"}});
    catalogue.Adopt(std::make_unique<EditableReportType>(nullptr));
    options.emplace(catalogue, &locations.manager, HomeFile(L"edited.RPO"), EAccessMode::Edit);
  }

  void SaveOptionsFile(const CStr& name, const CStr& description) {
    COrdaneReportOptions saved(catalogue, &locations.manager, HomeFile(name), EAccessMode::Edit);
    saved.SetDescription(description);
    saved.AddSelected(ChemLangmuir);
    saved.GetHeaderOptions().showLogo = false;
    ASSERT_TRUE(saved.Save());
  }

  HomeLocations locations;
  Catalogue catalogue;
  std::optional<COrdaneReportOptions> options;
  Driver ui;
};

}  // namespace

TEST_F(ReportOptionsEditor, EditsTheSelectionAndTheLogo) {
  COrdaneROEditor editor(COrdaneROEditor::kTemplateId, *options, nullptr);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsVisible(FillerRod));
  ui.ToggleItem(Reports, 1);
  EXPECT_THAT(options->GetSelectedIds(), ElementsAre(ChemLangmuir));
  EXPECT_TRUE(editor.IsModified() && ui.IsEnabled(EditReport));
  ui.Choose(Reports, "Other");
  editor.UpdateControls();
  EXPECT_THAT(ui.Items(Reports), ElementsAre("Screen", "File", "Other", "Time"));
  EXPECT_FALSE(ui.IsEnabled(EditReport));

  const CStr logo = HomeFile(L"the logo of our laboratory.svg").GetPath();
  WriteFile(logo, "<svg/>");
  ui.OnDialog([&] { ui.ChooseFile(logo.ToQString()); });
  ui.Press(BrowseLogo);
  EXPECT_EQ(options->GetLogoFile(), logo);
  EXPECT_FALSE(ui.IsMarked(LogoFile));
  ui.SetChecked(ShowLogo, false);
  EXPECT_FALSE(ui.IsEnabled(LogoFile) || ui.IsEnabled(BrowseLogo) || ui.IsEnabled(LogoWidth));
}

TEST_F(ReportOptionsEditor, CopiesAnotherFilesOptionsOrNothing) {
  CapturedMessages messages;
  SaveOptionsFile(L"a.RPO", L"Platinum");
  SaveOptionsFile(L"b.RPO", L"Damaged");
  COrdaneROEditor editor(COrdaneROEditor::kTemplateId, *options, nullptr);
  ui.Show(&editor);
  ui.Choose(OptionsFile, "Platinum");
  EXPECT_THAT(options->GetSelectedIds(), ElementsAre(ChemLangmuir));
  EXPECT_FALSE(ui.IsChecked(ShowLogo) || ui.IsEnabled(LogoFile));

  // Spoil the version of the overlay list, which follows the logo's width of 2.
  Bytes file = ReadFile(HomeFile(L"b.RPO"));
  std::ranges::search(file, Hex("0000000000000040 05")).back() = 0;
  WriteFile(HomeFile(L"b.RPO"), file);
  ui.Choose(OptionsFile, "Damaged");
  EXPECT_FALSE(messages.Shown().empty());
  EXPECT_EQ(options->GetDescription(), L"Platinum");
  EXPECT_THAT(options->GetSelectedIds(), ElementsAre(ChemLangmuir));
}

TEST_F(ReportOptionsEditor, ChoosesOverlays) {
  SaveOptionsFile(L"other.SMP", L"Another sample");
  COrdaneROEditor editor(COrdaneROEditor::kTemplateId, *options, nullptr);
  ui.Show(&editor);
  for (auto button : {form::CancelButton, form::ProgramOkButton}) {
    EXPECT_TRUE(options->AreOverlaysEmpty());
    ui.OnDialog([&] {
      ui.Choose(CFileSelector::FileList, 0);
      ui.Press(CFileSelector::AddFiles);
      ui.Press(button);
    });
    ui.Press(Overlays);
  }
  EXPECT_EQ(options->GetOverlayName(0), HomeFile(L"other.SMP").GetPath());
  EXPECT_TRUE(editor.IsModified());
}

TEST_F(ReportOptionsEditor, OpensOneWindowForAReportTypesOptions) {
  CContainer window(&*options, false);
  ASSERT_TRUE(window.CreateAndShow());
  ui.Choose(Reports, "Time");
  for (int i = 0; i < 2; ++i) ui.Press(EditReport);
  EXPECT_NE(Driver::FindView(kTypeForm), nullptr);
  EXPECT_EQ(window.GetChild(1), nullptr);
}
