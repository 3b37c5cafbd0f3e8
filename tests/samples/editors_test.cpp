#include <gmock/gmock.h>

#include "platform/encoding.h"
#include "platform/user_locale.h"
#include "report_model/export_opts.h"
#include "report_model/report_fixtures.h"
#include "report_model/report_model.h"
#include "samples/degas/degas_port_source.h"
#include "samples/ui/mass_fields_sub_editor.h"
#include "samples/ui/sample_id_editor.h"
#include "samples/ui/smp_info_editor_base.h"
#include "samples/user_parameter.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "support/faulty_files.h"
#include "test_sample.h"
#include "texts/degas_conditions.h"
#include "texts/samples.h"
#include "texts/windows.h"
#include "ui_framework/forms.h"
#include "ui_framework/frames/container.h"
#include "ui_framework/grid/grid_sub_editor.h"

namespace {

using namespace sample_control;

enum { TypeOfData = 11771 };
enum DegasControl {
  Import = 99,
  Steps = 102,
  EvacuationTarget = 204,
  Vacuum = 213,
  EvacuationTime = 216,
  HeatingTarget = 222,
  Hold = 228,
  Backfill = 230,
  BackfillType = 231,
  DegasUnit = 233,
  Port = 234
};

const form::Template kInformationForm{
    99002, L"Sample Information",
    form::Column{SampleFieldRows(), SampleMassGroup(), form::Radios{TypeOfData, {L"Collected", L"Entered"}},
                 UserParameterGroup(false), SampleCommentBox()}};
const form::Template kMethodForm{99003, L"Method",
                                 form::Column{SampleNamingGroup(true), SamplePromptRows(), UserParameterGroup(true)}};

class InformationEditor final : public SmpInfoEditorBase {
 public:
  explicit InformationEditor(TestSample& sample) : SmpInfoEditorBase(kInformationForm, &sample.information, nullptr) {
    AddField<CKQRadioField>(TypeOfData, TypeOfData + 1, &sample.information.StatusWord)
        ->On(EEventKind::ButtonClicked, [this] { OnStatusChanged(); });
    InitView();
  }
};

class SampleEditors : public testing::Test {
 protected:
  ~SampleEditors() override { delete degasEditor; }

  void UseFeature(EFeature feature) {
    auto features = std::make_shared<CProductFeatureSet>();
    features->Set(feature, true);
    RegisterProductFeatures(L"Product", features);
    sample.SetFeatureMap(L"Product");
  }

  void ShowDegasEditor(EFeature feature) {
    UseFeature(feature);
    ASSERT_TRUE(sample.degas.Edit(nullptr));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* editor = dynamic_cast<Editor*>(widget)) degasEditor = editor;
    }
    degasEditor->resize(degasEditor->sizeHint());
    ui.Show(degasEditor);
  }

  static constexpr int kSaveButton = 1422;

  /// Saves the sample, opens its naming window and types a sequence and a prompt; null when it does not open.
  CContainer* EditNaming(TestSample& named) {
    if (!named.Save()) return nullptr;
    CContainer* window = named.GetInfoRef().OpenEditor(&named.information);
    if (!window) return nullptr;
    ui.Show(window);
    ui.Enter(SequenceNumber, "A-500");
    ui.Enter(Prompt2, "Chemist:");
    return window;
  }

  test::CapturedMessages messages;
  test::DataFolders files;
  TestSample sample{&files.manager, test::HomeFile(L"a.SMP"), EAccessMode::Edit};
  Driver ui;
  Editor* degasEditor = nullptr;
};

TEST_F(SampleEditors, TheMassIsTheDifferenceOfTwoWeighings) {
  InformationEditor editor(sample);
  ui.Show(&editor);
  EXPECT_FALSE(ui.IsEnabled(TubeMass));
  ui.Enter(SampleMass, "0");
  EXPECT_EQ(ui.Text(MassHint), "A mass of 0 reports the quantities for the whole sample, not per gram.");
  ui.Enter(SampleMass, "0.5");
  EXPECT_EQ(ui.Text(TotalMass), "1.5000");
  EXPECT_EQ(ui.Text(MassHint), "");

  ui.Press(MassCalculated);
  EXPECT_FALSE(ui.IsEnabled(SampleMass));
  ui.Enter(TubeMass, "12.25");
  EXPECT_TRUE(editor.HasFieldError());  // The total is now less than the tube.
  EXPECT_EQ(ui.Text(MassCopy), "-10.7500");
  EXPECT_EQ(ui.Text(MassHint), "A mass below 0 is not valid: the quantities are for the whole sample, not per gram.");
  ui.Enter(TotalMass, "13");
  EXPECT_FALSE(editor.HasFieldError());
  EXPECT_EQ(ui.Text(MassCopy), "0.7500");
  EXPECT_EQ(sample.information.Mass.GetSampleMass(), 0.75);
}

// A typed mass that would show as 0.0000 without being 0 is refused with what the field takes, as a decimal is in a
// field of whole numbers: kept, it read 0 g while every figure was divided by it. So is a tube or a total that would
// make the sample's mass one, and a density; a mass that the file holds is shown as it is, and kept.
TEST_F(SampleEditors, AMassThatWouldShowAs0IsRefused) {
  sample.information.Mass.SampleMass.SetValue(1e-9);
  InformationEditor editor(sample);
  ui.Show(&editor);
  EXPECT_EQ(ui.Text(SampleMass), "0.0000");
  EXPECT_FALSE(ui.IsMarked(SampleMass));
  ui.Enter(SampleMass, "0.0000");  // Left as it stands, it is kept.
  EXPECT_FALSE(ui.IsMarked(SampleMass));
  EXPECT_EQ(sample.information.Mass.GetSampleMass(), 1e-9);

  for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
    QLocale::setDefault(locale);
    SCOPED_TRACE(locale.name().toStdString());
    sample.information.Mass.Kind = CSampleMass::EMassType::Entered;
    sample.information.Mass.SampleMass.SetValue(0.5);
    editor.UpdateControls();
    for (const wchar_t* typed : {L"0.000000001", L"0.00004"}) {
      const QString text = QString::fromStdWString(LocalizeNumber(typed));
      ui.Enter(SampleMass, text);
      EXPECT_TRUE(ui.IsMarked(SampleMass)) << text.toStdString();
      EXPECT_EQ(ui.Text(SampleMass), text);
      EXPECT_EQ(sample.information.Mass.GetSampleMass(), 0.5);
    }
    EXPECT_EQ(editor.FindField(SampleMass)->GetErrorText(),
              CStr(L"This number would show as 0 here: enter 0, or a number that rounds to " +
                   LocalizeNumber(L"0.0001") + L" or more. Enter a value from " + LocalizeNumber(L"0.0000") + L" to " +
                   LocalizeNumber(L"999.9999") + L"."));
    ui.Enter(Density, QString::fromStdWString(LocalizeNumber(L"0.0004")));
    EXPECT_TRUE(ui.IsMarked(Density));
    ui.Enter(Density, "2");
    ui.Enter(SampleMass, QString::fromStdWString(LocalizeNumber(L"0.0001")));
    EXPECT_FALSE(editor.HasFieldError());
    EXPECT_EQ(sample.information.Mass.GetSampleMass(), 0.0001);
    ui.Enter(SampleMass, QString::fromStdWString(LocalizeNumber(L"0.00005")));  // Rounds to 0.0001, as the hint says.
    EXPECT_FALSE(editor.HasFieldError());
    EXPECT_EQ(sample.information.Mass.GetSampleMass(), 0.00005);

    ui.Press(MassCalculated);
    ui.Enter(TubeMass, "12");
    ui.Enter(TotalMass, "13");
    for (const auto& [field, typed] : {std::pair{TotalMass, L"12.00003"}, {TubeMass, L"12.99996"}}) {
      ui.Enter(field, QString::fromStdWString(LocalizeNumber(typed)));
      EXPECT_TRUE(ui.IsMarked(field)) << ToUtf8(typed);
      EXPECT_EQ(editor.FindField(field)->GetErrorText(),
                CStr(L"The sample mass, the total less the tube, would show as 0: make them equal, or let them differ "
                     L"by an amount that rounds to " +
                     LocalizeNumber(L"0.0001") + L" or more."));
      EXPECT_EQ(sample.information.Mass.GetSampleMass(), 1);
      ui.Enter(field, field == TotalMass ? "13" : "12");
    }
    ui.Enter(TotalMass, "12");
    EXPECT_FALSE(editor.HasFieldError());
    EXPECT_EQ(sample.information.Mass.GetSampleMass(), 0);
    ui.Press(MassEntered);
  }
}

TEST_F(SampleEditors, ChoosingAMethodShowsItsFields) {
  {
    TestSample method(&files.manager, test::HomeFile(L"methods/quick.MTH"), EAccessMode::Edit);
    method.GetSubsetFile()->SetAttribute(attribute::Creator, L"5917");
    method.SetLabel(L"Quick");
    method.information.Prompt[1] = L"Chemist:";
    method.information.Omit3 = true;
    ASSERT_TRUE(method.Save());
  }
  InformationEditor editor(sample);
  ui.Show(&editor);
  EXPECT_TRUE(ui.IsVisible(Value3) && !ui.IsVisible(Value4));
  ui.Choose(Method, "Quick");
  EXPECT_EQ(ui.Text(Value1), "Quick");
  EXPECT_EQ(ui.Text(Prompt2), "Chemist:");
  EXPECT_FALSE(ui.IsVisible(Value3));
  EXPECT_TRUE(editor.IsModified());
}

TEST_F(SampleEditors, ChangingTheTypeOfDataNeedsConsentOnceThereIsData) {
  InformationEditor editor(sample);
  ui.Show(&editor);
  ui.Press(TypeOfData + 1);
  EXPECT_EQ(sample.GetTypeWord(), sample_status::Entered);

  messages.AnswerNext(EMessageAnswer::No);
  ui.Press(TypeOfData);
  EXPECT_TRUE(ui.IsChecked(TypeOfData + 1));
  messages.AnswerNext(EMessageAnswer::Yes);
  ui.Press(TypeOfData);
  EXPECT_EQ(sample.GetTypeWord(), sample_status::NoAnalysis);
}

TEST_F(SampleEditors, AMethodDefinesNamesAndParametersThatASampleShows) {
  CUserParameterList parameters;
  NewSampleIDControl& naming = sample.GetInfoRef();
  {
    SampleIDEditor editor(kMethodForm, &naming, &sample.information, nullptr);
    parameters.AttachToForm(&editor);
    editor.InitView();
    ui.Show(&editor);
    EXPECT_FALSE(ui.IsEnabled(SequenceNumber));
    ui.SetChecked(UseOwnFolder, true);
    ui.SetChecked(UseOwnSequence, true);
    ui.Enter(SequenceNumber, "AB-12");
    EXPECT_TRUE(ui.IsMarked(SequenceNumber));
    ui.Enter(SequenceNumber, "AB-0042");
    ui.Enter(FileNameTemplate, "Pt");
    EXPECT_TRUE(ui.IsMarked(FileNameTemplate));
    ui.Enter(FileNameTemplate, "Pt $");
    ui.SetChecked(ParameterOmit + 1, false);
    ui.Enter(ParameterName + 1, "pH");
  }
  EXPECT_EQ(naming.MakeFileName(true, {}), L"Pt AB-0043");

  InformationEditor editor(sample);
  parameters.AttachToForm(&editor);
  ui.Show(&editor);
  EXPECT_FALSE(ui.IsVisible(ParameterValue));
  EXPECT_EQ(ui.Text(ParameterName + 1), "pH");
  ui.Enter(ParameterValue + 1, "1001");
  EXPECT_TRUE(ui.IsMarked(ParameterValue + 1));
}

TEST_F(SampleEditors, TheNamingWindowSavesOrDropsBothRecords) {
  CContainer* window = EditNaming(sample);
  ASSERT_NE(window, nullptr);
  ui.Press(kSaveButton);
  ui.Enter(SequenceNumber, "B-900");
  ui.Enter(Prompt2, "Nobody:");
  messages.AnswerNext(EMessageAnswer::No);
  EXPECT_TRUE(ui.Close(window));
  EXPECT_EQ(sample.GetInfoRef().MakeSampleID(), L"A-500");
  EXPECT_EQ(sample.information.GetPrompt(2), L"Chemist:");
}

TEST_F(SampleEditors, TheNamingWindowSavesTheInformationAlsoWhenTheNamingFailsToSave) {
  test::FaultyFiles disk;  // Before the file opens, so that its writes go through it.
  TestSample named(&files.manager, test::HomeFile(L"b.SMP"), EAccessMode::Edit);
  CContainer* window = EditNaming(named);
  ASSERT_NE(window, nullptr);
  disk.Inject(test::FaultyFiles::EFault::FailOnce);
  ui.Press(kSaveButton);
  ASSERT_TRUE(disk.HasStruck());
  EXPECT_TRUE(window->IsModified()) << "a failed save was taken for a success";
  EXPECT_EQ(messages.Count(text::SaveFailed), 1);
  CFileManager reader(L"5917", true);  // What the disk holds, not what the open file keeps.
  const TestSample stored(&reader, test::HomeFile(L"b.SMP"), EAccessMode::Read);
  EXPECT_EQ(stored.information.GetPrompt(2), L"Chemist:");
  messages.AnswerNext(EMessageAnswer::No);
  EXPECT_TRUE(ui.Close(window));
}

TEST_F(SampleEditors, ACommentJoinsTheLogUnlessItIsEmpty) {
  for (const QString comment : {"", "Tube cracked"}) {
    ui.OnDialog([&] {
      ui.Type(1017, comment);
      ui.Press(form::OkButton);
    });
    EXPECT_EQ(sample.GetSampleLog()->PromptAndAddEntry(nullptr), !comment.isEmpty());
  }
  ASSERT_EQ(sample.GetSampleLog()->GetEntryCount(), 1);
  EXPECT_EQ(sample.GetSampleLog()->GetEntry(0).text, L"Comment: Tube cracked");
}

TEST_F(SampleEditors, DegasConditionsAreImportedEditedAndLocked) {
  for (const wchar_t* name : {L"Hot", L"Gone"}) {
    const auto stored = CreateDegasCond(test::HomeFile(L"params/" + CStr(name) + L".DEG"), EAccessMode::Edit);
    stored->description = name;
    stored->heatingTarget.SetValue(300);
    ASSERT_TRUE(stored->Save());
  }
  ShowDegasEditor(EFeature::DegasVacuumSetPoint);
  ui.Choose(Import, "Hot");
  EXPECT_EQ(ui.Text(HeatingTarget), "573");
  ui.Enter(Vacuum, "250");
  EXPECT_EQ(sample.degas.vacuumLevel.GetValue(), 0.25);

  auto* combo = ui.Control<QComboBox>(Import);
  ASSERT_TRUE(test::HomeFile(L"params/Gone.DEG").Delete());
  combo->setCurrentIndex(combo->findText("Gone"));
  Q_EMIT combo->activated(combo->currentIndex());
  EXPECT_EQ(messages.Count(text::NoDegasConditionsInFile), 1);
  EXPECT_EQ(sample.degas.description, L"Hot");

  sample.SetTypeWord(sample_status::Analyzing);
  EXPECT_FALSE(ui.IsEnabled(Vacuum) || ui.IsEnabled(Import));
}

// A number shown without decimals takes none: kept, "2,5" minutes would show as 2 and "302,5" K as 302.
TEST_F(SampleEditors, DegasConditionsRefuseADecimalWhereTheyShowNone) {
  QLocale::setDefault(QLocale(QLocale::German));
  ShowDegasEditor(EFeature::DegasVacuumSetPoint);
  const CDegasCond& degas = sample.degas;
  struct Case {
    int field;
    std::vector<const char*> refused;
    const char* taken;
  };
  const Case cases[] = {
      {EvacuationTime, {"0,5", "2,5", "3,5", "1.000,5", "0.5"}, "1.000"},
      {EvacuationTarget, {"302,5"}, "400"},
      {Hold, {"100,5"}, "1.000"},
  };
  for (const Case& c : cases) {
    for (const char* text : c.refused) {
      ui.Enter(c.field, text);
      EXPECT_TRUE(ui.IsMarked(c.field)) << text;
      EXPECT_EQ(ui.Text(c.field), text);
    }
    ui.Enter(c.field, c.taken);
    EXPECT_FALSE(ui.IsMarked(c.field)) << c.taken;
  }
  EXPECT_EQ(degas.evacuationTime.GetValue(), 1000);
  // Kept in °C: 400 K less 273.15 K.
  EXPECT_NEAR(degas.evacuationTarget.GetValue(), 126.85, 1e-12);
  EXPECT_EQ(degas.holdPressure.GetValue(), 1000);
}

// A cell of the heating steps says, as a field does, how numbers are written here.
TEST_F(SampleEditors, AHeatingStepSaysHowNumbersAreWritten) {
  QLocale::setDefault(QLocale(QLocale::German));
  ShowDegasEditor(EFeature::DegasSteps);
  ui.EnterCell(Steps, 0, 0, "350.5");
  EXPECT_TRUE(ui.IsCellMarked(Steps, 0, 0));
  // The window's status line shows the text of its current field.
  const CKQField* grid = degasEditor->FindField(Steps);
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetErrorText(), L"Write numbers as 1.234 here. Enter a value from 293 to 723 K.");
}

// The heating steps are figures, which a workbook holds as numbers: 30 °C is shown as 303 K.
TEST_F(SampleEditors, DegasStepsAreExportedAsNumbers) {
  UseFeature(EFeature::DegasSteps);
  CReportModel model;
  CReportDataItemBase* steps =
      sample.degas.AddToReport(model.AddReportTypeData(L"Degas"), model, CExportOpts(), nullptr);
  ASSERT_TRUE(steps);
  test::MemorySheet sheet;
  steps->ExportToSheet(sheet, 0, 0);
  std::vector<double> numbers;
  for (const auto& [place, number] : sheet.numbers) numbers.push_back(number);
  EXPECT_THAT(numbers, testing::ElementsAre(1, 303, 10, 10));
}

TEST_F(SampleEditors, DegasStepsAreEditedOrTakenFromAPort) {
  CDegasCond onPort(nullptr);
  onPort.backfill = false;
  GetDegasPortSource() = {[] { return std::vector{0}; }, [&](int, int port) { return port == 1 ? &onPort : nullptr; }};
  ShowDegasEditor(EFeature::DegasSteps);
  for (int i = 0; i < 4; ++i) ui.Press(CKQGridSubEditor::AppendButton);
  EXPECT_FALSE(ui.IsEnabled(CKQGridSubEditor::AppendButton));
  ui.EnterCell(Steps, 4, 2, "120");
  ASSERT_EQ(sample.degas.GetStepCount(), 5);
  EXPECT_EQ(sample.degas.GetStepSoakTime(4).GetValue(), 120);
  ui.Screenshot("steps");

  ui.Choose(Port, "2");
  EXPECT_EQ(sample.degas.GetStepCount(), 1);
  EXPECT_FALSE(ui.IsEnabled(BackfillType));
  ui.Choose(Port, "None");
  EXPECT_EQ(ui.CellText(Steps, 4, 2).trimmed(), "120");

  sample.SetTypeWord(sample_status::Degassing);
  EXPECT_FALSE(ui.IsEnabled(CKQGridSubEditor::DeleteButton));
}

}  // namespace
