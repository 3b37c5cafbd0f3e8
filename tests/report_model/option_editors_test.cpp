#include <gmock/gmock.h>

#include "report_fixtures.h"
#include "report_model/ordane_report_options.h"
#include "report_model/ui/graph_axis_sub_editor.h"
#include "report_model/ui/report_list_sub_editor.h"
#include "support/captured_messages.h"
#include "support/driver.h"
#include "ui_framework/forms.h"

using namespace test;
using namespace report_id;
using testing::ElementsAre;

namespace {

enum Control { Reports = 1148, Automatic = 100, Lower = 102, Logarithmic = 106, List = 200, Remove, Clear, Down, Up };

const form::Template kAxisForm{90001, L"Axis",
                               form::Column{GraphAxisBlock(Automatic, L"X-axis", true), form::OkCancel{}}};

const form::Template kListForm{
    90002, L"List",
    form::Column{form::ListBox{List}, form::Button{Remove, L"Remove"}, form::Button{Clear, L"Clear"},
                 form::Button{Down, L"Down"}, form::Button{Up, L"Up"}}};

struct Names : COrderedReportList {
  int GetCount() const override { return static_cast<int>(names.size()); }
  void RemoveAt(int index) override { names.erase(names.begin() + index); }
  void RemoveAll() override { names.clear(); }
  void Exchange(int first, int second) override { std::swap(names[first], names[second]); }

  std::vector<CStr> names{L"a", L"b", L"c"};
};

struct NamesField : CKQListBoxField {
  explicit NamesField(Names* shown) : CKQListBoxField(List), list(shown) {}
  void UpdateControl() override {
    ResetContent();
    for (const CStr& name : list->names) AddString(name);
  }

  Names* list;
};

}  // namespace

TEST(ReportSelection, TicksTheRightTypePastAHiddenOne) {
  Driver ui;
  COrdaneReportOptions options(Catalogue(), nullptr);
  options.AddSelected(ChemSinfelt);
  options.AddSelected(ChemIsotherm);
  for (auto button : {form::CancelButton, form::OkButton}) {
    EXPECT_THAT(options.GetSelectedIds(), ElementsAre(ChemSinfelt, ChemIsotherm));
    ui.OnDialog([&] {
      EXPECT_THAT(ui.Items(Reports), ElementsAre("Screen Report", "File Report", "Other Report"));
      ui.ToggleItem(Reports, 0);
      ui.ToggleItem(Reports, 1);
      ui.Press(button);
    });
    EXPECT_EQ(options.SelectReports(), button == form::OkButton);
  }
  EXPECT_THAT(options.GetSelectedIds(), ElementsAre(ChemSinfelt, ChemLangmuir));
}

TEST(GraphAxisEditor, TakesLimitsOnlyWithoutAutoscale) {
  Driver ui;
  CGraphAxisOptions axis;
  {
    CMessageFormDlg dialog(nullptr, kAxisForm);
    axis.CreateEditor(&dialog, Automatic, true);
    ui.OnDialog([&] {
      EXPECT_FALSE(ui.IsEnabled(Lower));
      ui.SetChecked(Automatic, false);
      ui.Enter(Lower, "2.5");
      ui.Press(Logarithmic);
      ui.Press(form::OkButton);
    });
    ASSERT_TRUE(dialog.RunModal());
  }
  axis.ForwardUnitsChange();  // The editor is gone.
  EXPECT_EQ(axis.lower.GetValue(), 2.5);
  EXPECT_EQ(axis.scale, ELogLinearAxis::Logarithmic);
}

TEST(ReportListButtons, MoveAndDelete) {
  CapturedMessages messages;
  Driver ui;
  Names list;
  Editor view(kListForm, nullptr, nullptr);
  new CReportListSubEditor(&view, list, view.AddField<NamesField>(&list), {Remove, Clear, Down, Up});
  view.InitView();
  ui.Show(&view);
  EXPECT_FALSE(ui.IsEnabled(Remove));
  messages.AnswerNext(EMessageAnswer::No);
  ui.Press(Clear);
  EXPECT_FALSE(view.IsModified());

  ui.Choose(List, "a");
  for (Control button : {Up, Down, Down, Down}) ui.Press(button);
  EXPECT_THAT(ui.Items(List), ElementsAre("b", "c", "a"));
  ui.Press(Up);
  ui.Press(Remove);
  EXPECT_THAT(list.names, ElementsAre(L"b", L"c"));
  messages.AnswerNext(EMessageAnswer::Yes);
  ui.Press(Clear);
  EXPECT_THAT(ui.Items(List), ElementsAre());
}
