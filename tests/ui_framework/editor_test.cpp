#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "foundation/records/data_container.h"
#include "support/driver.h"
#include "ui_framework/forms.h"
#include "ui_framework/views/tab_panel.h"

namespace {

using namespace form;

enum Control { Amount = 100, Inner, OnlyInner, ButtonA, ButtonB, ButtonC };

const Template kPageForm{90003, L"Analysis Conditions", Column{Rows{NumberRow(L"&Amount:", Amount)}, Host{Inner}}};
const Template kInnerForm{90004, L"", Rows{NumberRow(L"&Inner:", OnlyInner)}};

struct Record : CDataContainer {
  void SetDefaults() override { amount = 5; }
  bool ReadData(ByteReader& in) override {
    amount = in.U16();
    return in.Good();
  }
  bool WriteData(ByteWriter& out) const override {
    out.U16(amount);
    return out.Good();
  }

  unsigned short amount = 5;
};

class RecordEditor : public Editor {
 public:
  RecordEditor(CEditorHost* host, Record* record) : Editor(kPageForm, host, record) {
    AddField<CKQNumericEditField>(Amount, &record->amount, 5, 0)->SetRange(0, 100);
    InitView();
  }
};

/// The least that a document window does for its editors.
class Window : public QWidget, public CPanelHost, public CEditorHost {
 public:
  QWidget* GetFrameWidget() override { return this; }
  void RemoveChild(CKQFrameInterface*) override {}
  void SetCurrentChild(CKQFrameInterface* panel) override { current = panel; }
  void SetStatusText(const CStr& text) override { status = text.ToQString(); }

  CPanelHost* GetPanelHost() override { return this; }
  void AddView(Editor* editor) override {
    tabs->AddPage(editor);
    column->addWidget(tabs);
    column->addWidget(editor);
  }
  void RemoveView(Editor*) override { tabs->removeTab(0); }
  void OnEditorError(Editor*) override { tabs->SetPageError(0, true); }
  void UpdateEditorState(Editor* editor) override { tabs->SetPageError(0, editor->HasFieldError()); }
  void UpdateTabTitle(Editor* editor) override { tabs->SetPageTitle(0, editor->GetTitle()); }
  bool IsReadOnly() const override { return false; }

  QVBoxLayout* column = new QVBoxLayout(this);
  CTabPanel* tabs = new CTabPanel(this);
  CKQFrameInterface* current = nullptr;
  QString status;
};

class Editors : public testing::Test {
 protected:
  Driver ui;
  Record record;
  unsigned short inner = 1;
  Window window;
  RecordEditor* editor = new RecordEditor(&window, &record);
};

TEST_F(Editors, ErrorMarksTheTabAndRevertingClearsIt) {
  editor->SaveSnapshot();
  ui.Show(&window);
  ui.Enter(Amount, "50");
  EXPECT_EQ(record.amount, 50);
  EXPECT_EQ(window.current, editor);
  ui.Type(Amount, "150");
  EXPECT_TRUE(window.tabs->HasPageError(0));
  EXPECT_EQ(window.status, "Out of range: enter 0 to 100.");
  ui.Screenshot("error");

  editor->RevertData();
  EXPECT_EQ(record.amount, 5);
  EXPECT_EQ(ui.Text(Amount), "5");
  EXPECT_FALSE(window.tabs->HasPageError(0));

  ui.Type(Amount, "7");
  delete editor;
  EXPECT_EQ(record.amount, 5);
  EXPECT_FALSE(record.HasSnapshot());
  EXPECT_EQ(window.tabs->count(), 0);
}

TEST_F(Editors, OneThatAsksOnlyAfterAChangeHasChangesWhileItsRecordDiffersFromItsSnapshot) {
  ui.Show(&window);
  editor->SaveSnapshot();
  ui.Enter(Amount, "50");
  ui.Enter(Amount, "5");
  EXPECT_TRUE(editor->HasChanges());  // Without the promise, modified is changed.

  editor->DropSnapshots();
  editor->SaveSnapshotAskingOnlyAfterChange();
  editor->SetModified(true);
  EXPECT_FALSE(editor->HasChanges());
  ui.Enter(Amount, "50");
  EXPECT_TRUE(editor->HasChanges());
  ui.Enter(Amount, "5");
  EXPECT_FALSE(editor->HasChanges());
  EXPECT_TRUE(editor->IsModified());
  editor->SetModified(false);
  ui.Enter(Amount, "6");
  editor->SetModified(false);
  EXPECT_FALSE(editor->HasChanges());  // What is not marked modified is no change to ask about.
}

TEST_F(Editors, EmbeddedViewKeepsItsIdsAndReportsToItsParent) {
  auto* child = new CKQFormView(nullptr, kInnerForm);
  child->AddField<CKQNumericEditField>(OnlyInner, &inner, 5, 0)->SetRange(0, 9);
  child->InitView();
  editor->Embed(Inner, child);
  ui.Show(&window);
  EXPECT_FALSE(editor->HasControl(OnlyInner));

  ui.Type(OnlyInner, "10");
  EXPECT_TRUE(editor->IsModified());
  EXPECT_TRUE(window.tabs->HasPageError(0));
  ui.Type(OnlyInner, "8");
  editor->CommitCurrentField();
  EXPECT_EQ(inner, 8);
  EXPECT_FALSE(window.tabs->HasPageError(0));
}

TEST(TabPanel, WrapsTitles) {
  EXPECT_EQ(CTabPanel::WrapTitle("Reports"), "Reports");
  EXPECT_EQ(CTabPanel::WrapTitle("A description"), "A\ndescription");
  EXPECT_EQ(CTabPanel::WrapTitle("Heat of adsorption report options"), "Heat of adsorption\nreport\noptions");
  EXPECT_EQ(CTabPanel::WrapTitle("A b description"), "A b description");
}

TEST(BarView, PacksControlsFromBothEdges) {
  Driver ui;
  CKQView bar(nullptr);
  bar.AddResizableField<CKQButtonField>(Button{ButtonB, L"B"}, CKQView::EPlace::Right, ButtonB);
  bar.AddResizableField<CKQButtonField>(Button{ButtonA, L"A"}, CKQView::EPlace::Left, ButtonA);
  bar.AddResizableField<CKQButtonField>(Button{ButtonC, L"C"}, CKQView::EPlace::Right, ButtonC);
  bar.InitView();
  bar.resize(600, 40);
  ui.Show(&bar);
  const auto end = [&](int id) { return ui.Control(id)->x() + ui.Control(id)->width(); };
  EXPECT_EQ(ui.Control(ButtonA)->x(), 10);
  EXPECT_EQ(end(ButtonB) + 10, ui.Control(ButtonC)->x());
  EXPECT_EQ(end(ButtonC), 590);
  EXPECT_EQ(bar.GetDefaultFocusField()->GetId(), ButtonA);
  EXPECT_EQ(bar.GetLastFocusField()->GetId(), ButtonC);
}

}  // namespace
