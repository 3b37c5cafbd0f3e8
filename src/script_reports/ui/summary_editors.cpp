// The editors of a summary, of its variables and of its formula sub-reports.

#include <map>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "script_reports/scr_rpt_summary.h"
#include "script_reports/summary_sub_rpt.h"
#include "script_reports/ui/editor_parts.h"
#include "script_reports/ui/show_if_button.h"
#include "script_reports/ui/stat_sub_editors.h"
#include "script_tests/record_block_list.h"
#include "shell/main_frame.h"
#include "texts/report_model.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"
#include "ui_framework/lists/fancy_list_ctrl.h"
#include "ui_framework/views/post_dialogs.h"

namespace {

using namespace form;

// The summary editor: each control of the variables' side has its sub-reports' twin at the next id.
enum SummaryControl {
  SummaryName = 1551,
  List = 2274,
  AddEntry = 2276,
  EditEntry = 2278,
  Copy = 2280,
  Delete = 2284,
  DeleteAll = 2286,
  Up = 1528,
  Down = 1530,
};

Element SideGroup(const std::wstring& title, int side) {
  return Group{title, Row{ListBox{List + side}.Lines(8).Chars(24).Wide(),
                          Column{Button{AddEntry + side, L"&Add..."}, Button{EditEntry + side, L"&Edit..."},
                                 Button{Copy + side, L"&Copy"}, Button{Delete + side, L"&Delete"},
                                 Button{DeleteAll + side, L"Delete a&ll"}, Button{Up + side, L"Move &up"},
                                 Button{Down + side, L"Move do&wn"}, Spring{}}}};
}

const Template kSummaryForm{2289, L"Summary", [] {
                              return Column{
                                  Rows{{Label{L"&Name:"}, TextEdit{SummaryName}.Chars(30)}},
                                  Row{SideGroup(L"Variables", 0), SideGroup(L"Results", 1)},
                                  OkCancel{},
                              };
                            }};

enum VariableControl {
  VarRecording = 1550,
  VarName = 2289,
  VarListed = 2290,
  VarLabel = 2291,
  Digits = 1840,
  OneDimensional = 2293,
  TwoDimensional = 2294,
};

const Template kVariableForm{2290, L"Summary Variable", [] {
                               return Column{
                                   Rows{
                                       {Label{L"&Recording:"}, Combo{VarRecording}.Chars(24)},
                                       {Label{L"&Name:"}, TextEdit{VarName}.Chars(20)},
                                       {Label{L"&Label:"}, TextEdit{VarLabel}.Chars(20)},
                                       NumberRow(L"&Decimals:", Digits),
                                   },
                                   Check{VarListed, L"List the &value under the results that use it"},
                                   Radio{OneDimensional, L"&One-dimensional statistic"},
                                   Indent{CNoviceRpt1DStatSubEditor::Layout(true)},
                                   Radio{TwoDimensional, L"&Two-dimensional statistic"},
                                   Indent{CNoviceRpt2DStatSubEditor::Layout(true)},
                                   OkCancel{},
                               };
                             }};

enum SubReportControl {
  SubTitle = 2307,
  SubName = 2312,
  Formula = 2309,
  SubUnit = 2310,
  FirstLimit = 2313,  // Each limit has a check, a value and a message: lower 0, lower 1, upper 0, upper 1.
};

Cells SubLimitRow(const wchar_t* caption, int first) {
  return {Check{first, caption}, Edit{first + 1}, TextEdit{first + 2}.Chars(30)};
}

const Template kSubReportForm{
    2291, L"Result", [] {
      return Column{
          Row{Label{L"&Title:"}, TextEdit{SubTitle}.Chars(30), Button{CScrShowIfButton::kId, L"&Show if..."}},
          Rows{
              {Label{L"&Name:"}, TextEdit{SubName}.Chars(30)},
              {Label{L"&Formula:"}, TextEdit{Formula}.Chars(40)},
              {Label{L"Un&it:"}, TextEdit{SubUnit}.Chars(12)},
              NumberRow(L"&Decimals:", Digits),
          },
          Group{L"Limits", Rows{{Gap{}, Label{L"Limit"}, Label{L"Message when beyond"}},
                                SubLimitRow(L"&Lower:", FirstLimit),
                                SubLimitRow(L"&Upper:", FirstLimit + 6),
                                SubLimitRow(L"Second l&ower:", FirstLimit + 3),
                                SubLimitRow(L"Second u&pper:", FirstLimit + 9)}},
          OkCancel{},
      };
    }};

class CScrSummarySubRptEdit final : public CMessageFormDlg {
 public:
  CScrSummarySubRptEdit(QWidget* parent, CScrSummarySubRpt& sub, CScrRecordBlockList* blocks)
      : CMessageFormDlg(parent, kSubReportForm), sub_(sub), blocks_(blocks) {
    AddField<CKQTextEditField>(SubTitle, &sub.title, 0, input::kDefaultText);
    AddField<CScrShowIfButton>(sub, this);
    AddField<CKQTextEditField>(SubName, &sub.name, 0, input::kDefaultText);
    AddField<CKQTextEditField>(Formula, &sub.formula, 0, input::kDefaultText);
    AddField<CKQTextEditField>(SubUnit, &sub.unit, 0, input::kDefaultText);
    AddField<CKQNumericEditField<short>>(Digits, &sub.digits, 1, 0)->SetRange(0, 9);
    for (int bound = 0; bound < 2; ++bound) {
      for (int pair = 0; pair < 2; ++pair) {
        const int first = FirstLimit + 6 * bound + 3 * pair;
        auto* value = AddField<CKQNumericEditField<double>>(first + 1, &sub.limit[bound][pair], 10, 4);
        value->SetRange(-999999.9999, 999999.9999);
        auto* message = AddField<CKQTextEditField>(first + 2, &sub.message[bound][pair], 0, input::kDefaultText);
        AddField<CKQCheckField>(first, &sub.limitOn[bound][pair])->EnableWhenChecked(value)->EnableWhenChecked(message);
      }
    }
  }

 protected:
  bool CanAccept() override {
    if (sub_.title.IsEmpty()) return Refuse(text::ScrSubRptTitleEmpty);
    if (sub_.name.IsEmpty()) return Refuse(text::ScrSubRptNameEmpty);
    if (!sub_.GetOwner()) return true;
    CSymExpressionContextScrFormula context(sub_.GetScriptKind(), sub_.GetOwner()->Variables(), blocks_, nullptr);
    CStr errors;
    sub_.CheckSubRptFormula(context, errors);
    if (errors.IsEmpty()) return true;
    CMsgBox::Error(CStr(text::ScrFormulaErrors) + L"\n" + errors, this);
    return false;
  }

 private:
  bool Refuse(TextId why) {
    CMsgBox::Error(why, this);
    return false;
  }

  CScrSummarySubRpt& sub_;
  CScrRecordBlockList* blocks_;
};

class CScrRptSummaryVarEdit final : public CMessageFormDlg {
 public:
  CScrRptSummaryVarEdit(QWidget* parent, CScrRptSummaryVar& variable, CScrRecordBlockList* blocks)
      : CMessageFormDlg(parent, kVariableForm), variable_(variable), blocks_(blocks) {
    const int kind = variable.GetScriptKind();
    recordings_ = AddField<CKQComboBoxTypedField<std::uint16_t>>(VarRecording, &recording_);
    std::uint16_t index = 0;
    if (!Block()) recordings_->AddItem(variable.recording, index++);
    for (std::uint16_t b = 0; blocks && b < blocks->GetCount(); ++b) {
      if (blocks->GetBlock(b).GetName() == variable.recording) recording_ = index;
      recordings_->AddItem(blocks->GetBlock(b).GetName(), index++);
    }
    recordings_->On(EEventKind::SelectionChanged, [this] { OnRecordingChanged(); });
    AddField<CKQTextEditField>(VarName, &variable.name, 0, input::kDefaultText);
    AddField<CKQTextEditField>(VarLabel, &variable.label, 0, input::kDefaultText);
    AddField<CKQCheckField>(VarListed, &variable.listed);
    AddField<CKQNumericEditField<short>>(Digits, &variable.digits, 1, 0)->SetRange(0, 9);
    one_ = new CNoviceRpt1DStatSubEditor(this, kind, Block(), variable.choice1D, variable.stat1D, true);
    two_ = new CNoviceRpt2DStatSubEditor(this, kind, Block(), variable.choice2D, variable.stat2D, true);
    auto* mode = AddField<CKQRadioField>(OneDimensional, TwoDimensional, &variable.mode);
    for (const int id : {CNoviceRpt1DStatSubEditor::Column, CNoviceRpt1DStatSubEditor::UnitChoice,
                         CNoviceRpt1DStatSubEditor::Statistic})
      mode->EnableWhenSelected(FindField(id), OneDimensional);
    for (const int id :
         {CNoviceRpt2DStatSubEditor::X, CNoviceRpt2DStatSubEditor::Y, CNoviceRpt2DStatSubEditor::XUnit,
          CNoviceRpt2DStatSubEditor::YUnit, CNoviceRpt2DStatSubEditor::XRange, CNoviceRpt2DStatSubEditor::Statistic})
      mode->EnableWhenSelected(FindField(id), TwoDimensional);
    // The window belongs to the one-dimensional statistic, and to its largest range alone.
    mode->AddRule(one_->GetWindowField(), [this, mode] {
      return NKQActionField::When(mode->GetSelectedId() == OneDimensional &&
                                  one_->GetStatistic() == CScrRpt1DStat::WindowRange);
    });
  }

 protected:
  bool CanAccept() override {
    if (variable_.name.IsEmpty()) return Refuse(text::ScrVarNameEmpty);
    if (variable_.name.Find(L' ') >= 0) return Refuse(text::ScrVarNameBlank);
    const CScrRecordBlock* block = Block();
    variable_.choice1D.column = OfferedColumn(block, one_->GetColumnEntry());
    if (two_->GetXEntry() > 1) variable_.choice2D.xColumn = OfferedColumn(block, two_->GetXEntry() - 2);
    if (!block || two_->GetYEntry() < block->GetColumnCount())
      variable_.choice2D.yColumn = OfferedColumn(block, two_->GetYEntry());
    variable_.stat1D = one_->GetStatistic();
    variable_.stat2D = two_->GetStatistic();
    if (variable_.label.IsEmpty()) variable_.label = variable_.name;
    return true;
  }

 private:
  const CScrRecordBlock* Block() const { return blocks_ ? blocks_->Find(variable_.recording) : nullptr; }

  bool Refuse(TextId why) {
    CMsgBox::Error(why, this);
    return false;
  }

  void OnRecordingChanged() {
    const int row = recordings_->GetCurSel();
    if (row < 0) return;
    variable_.recording = recordings_->GetItemText(row);
    one_->SetRecording(Block());
    two_->SetRecording(Block());
  }

  CScrRptSummaryVar& variable_;
  CScrRecordBlockList* blocks_;
  std::uint16_t recording_ = 0;
  CKQComboBoxTypedField<std::uint16_t>* recordings_;
  CNoviceRpt1DStatSubEditor* one_;
  CNoviceRpt2DStatSubEditor* two_;
};

/// The duplicates of one key, as the OK check lists them; empty when every key is unique.
template <class Entries, class Key, class Shown>
CStr Duplicates(const Entries& entries, TextId heading, Key key, Shown shown) {
  std::multimap<std::wstring, CStr> byKey;
  for (const auto& entry : entries) byKey.emplace(key(*entry).Str(), shown(*entry));
  CStr report;
  for (const auto& [k, text] : byKey)
    if (byKey.count(k) > 1) report += text + L"\r\n";
  if (report.IsEmpty()) return report;
  return CStr(heading) + L"\r\n" + report + L"\r\n";
}

class CScrRptSummaryEdit final : public CMessageFormDlg {
 public:
  CScrRptSummaryEdit(QWidget* parent, CScrRptSummary& summary, CScrRecordBlockList* blocks)
      : CMessageFormDlg(parent, kSummaryForm), summary_(summary), blocks_(blocks) {
    AddField<CKQTextEditField>(SummaryName, &summary.name, 0, input::kPrintable);
    for (int side = 0; side < 2; ++side) {
      lists_[side] = AddField<CKQFancyListField>(
          List + side, [this, side](EMoveKey key, int row) { Move(side, row, key == EMoveKey::Up ? -1 : 1); });
      lists_[side]->SetAutoNotify(false);
      lists_[side]->On(EEventKind::SelectionChanged, [this] { UpdateButtons(); });
      lists_[side]->On(EEventKind::ItemActivated, [this, side] { OnEdit(side); });
      AddField<CKQButtonField>(AddEntry + side, [this, side] { OnAdd(side); });
      AddField<CKQButtonField>(EditEntry + side, [this, side] { OnEdit(side); });
      AddField<CKQButtonField>(Copy + side, [this, side] { OnCopy(side); });
      AddField<CKQButtonField>(Delete + side, [this, side] { OnDelete(side); });
      AddField<CKQButtonField>(DeleteAll + side, [this, side] { OnDeleteAll(side); });
      AddField<CKQButtonField>(Up + side, [this, side] { Move(side, lists_[side]->GetCurSel(), -1); });
      AddField<CKQButtonField>(Down + side, [this, side] { Move(side, lists_[side]->GetCurSel(), 1); });
    }
  }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    Rebuild(0, 0);
    Rebuild(1, 0);
  }

  bool CanAccept() override {
    const auto& variables = summary_.Variables();
    const auto& subReports = summary_.SubReports();
    const auto varName = [](const CScrRptSummaryVar& v) { return v.name; };
    const auto varLabel = [](const CScrRptSummaryVar& v) { return v.label; };
    const auto subTitle = [](const CScrSummarySubRpt& s) { return s.title; };
    const auto subName = [](const CScrSummarySubRpt& s) { return s.name; };
    const CStr names = Duplicates(variables, text::ScrSameVariableName, varName, varName);
    const CStr warnings = Duplicates(variables, text::ScrSameVariableLabel, varLabel, varName) +
                          Duplicates(subReports, text::ScrSameSubRptTitle, subTitle, subTitle) +
                          Duplicates(subReports, text::ScrSameSubRptName, subName, subTitle);
    CSymExpressionContextScrFormula context(summary_.GetScriptKind(), variables, blocks_, nullptr);
    CStr formulas;
    for (const auto& sub : subReports) sub->CheckSubRptFormula(context, formulas);
    if (!names.IsEmpty() || !formulas.IsEmpty()) {
      CStr errors;
      if (!names.IsEmpty()) errors += CStr(text::ScrDuplicateNames) + L"\r\n" + names;
      if (!formulas.IsEmpty()) errors += CStr(text::ScrFormulaErrors) + L"\r\n" + formulas;
      CMainFrameBase* frame = GetMainFrame();
      auto* window = new CKQPostErrorDlg(frame ? frame->MainWindow() : this, errors, true);
      window->DeleteOnClose();
      window->Create();
      return false;
    }
    if (!warnings.IsEmpty())
      CKQPostErrorDlg(this, warnings + L"\r\n" + CStr(text::ScrSummaryWarningsEnd), true).RunModal();
    return true;
  }

 private:
  std::size_t Count(int side) const { return side == 0 ? summary_.Variables().size() : summary_.SubReports().size(); }
  CStr EntryName(int side, std::size_t i) const {
    return side == 0 ? summary_.Variables()[i]->name : summary_.SubReports()[i]->GetName();
  }

  void Rebuild(int side, int selected) {
    CKQFancyListField& list = *lists_[side];
    list.ResetContent();
    for (std::size_t i = 0; i < Count(side); ++i) list.AddItem(EntryName(side, i));
    list.AddItem(CStr());
    list.SetCurSel(std::clamp(selected, 0, static_cast<int>(Count(side))), false);
    UpdateButtons();
  }

  void UpdateButtons() {
    for (int side = 0; side < 2; ++side) {
      const int n = static_cast<int>(Count(side));
      const int s = lists_[side]->GetCurSel();
      FindField(Up + side)->Enable(s > 0 && n > 1 && s < n);
      FindField(Down + side)->Enable(n > 1 && s >= 0 && s < n - 1);
      for (const int button : {EditEntry, Copy, Delete}) FindField(button + side)->Enable(s >= 0 && s < n);
    }
  }

  template <class Each>
  void WithList(int side, Each each) {
    if (side == 0) {
      each(summary_.Variables());
    } else {
      each(summary_.SubReports());
    }
  }

  void OnAdd(int side) {
    const int row = std::min(std::max(lists_[side]->GetCurSel(), 0), static_cast<int>(Count(side)));
    const int kind = summary_.GetScriptKind();
    if (side == 0) {
      auto variable = std::make_unique<CScrRptSummaryVar>(kind, &summary_, blocks_);
      if (!variable->EditSummaryVar(this, blocks_)) return;
      summary_.Variables().insert(summary_.Variables().begin() + row, std::move(variable));
    } else {
      auto sub = std::make_unique<CScrSummarySubRpt>(kind, &summary_, blocks_);
      if (!sub->EditSubRpt(this, blocks_)) return;
      summary_.SubReports().insert(summary_.SubReports().begin() + row, std::move(sub));
    }
    Rebuild(side, row + 1);
  }

  void OnEdit(int side) {
    const int row = lists_[side]->GetCurSel();
    if (row < 0 || row >= static_cast<int>(Count(side))) return;
    const bool accepted = side == 0 ? summary_.Variables()[row]->EditSummaryVar(this, blocks_)
                                    : summary_.SubReports()[row]->EditSubRpt(this, blocks_);
    if (accepted) Rebuild(side, row);
  }

  void OnCopy(int side) {
    const int row = lists_[side]->GetCurSel();
    if (row < 0 || row >= static_cast<int>(Count(side))) return;
    if (side == 0) {
      auto& variables = summary_.Variables();
      variables.insert(variables.begin() + row + 1, variables[row]->CopySummaryVar());
    } else {
      auto& subReports = summary_.SubReports();
      subReports.insert(subReports.begin() + row + 1, subReports[row]->CopySubRpt());
    }
    Rebuild(side, row + 1);
  }

  void OnDelete(int side) {
    const int row = lists_[side]->GetCurSel();
    if (row < 0 || row >= static_cast<int>(Count(side))) return;
    WithList(side, [row](auto& entries) { entries.erase(entries.begin() + row); });
    Rebuild(side, row);
  }

  void OnDeleteAll(int side) {
    if (!CMsgBox().AskYesNo(text::ConfirmDeleteAllReports, this).IsYes()) return;
    if (Count(side) == 0) return;
    WithList(side, [](auto& entries) { entries.clear(); });
    Rebuild(side, 0);
  }

  void Move(int side, int row, int by) {
    const int n = static_cast<int>(Count(side));
    const int other = row + by;
    if (row < 0 || row >= n || other < 0 || other >= n) return;
    WithList(side, [row, other](auto& entries) { std::swap(entries[row], entries[other]); });
    Rebuild(side, other);
  }

  CScrRptSummary& summary_;
  CScrRecordBlockList* blocks_;
  CKQFancyListField* lists_[2] = {};
};

}  // namespace

bool CScrRptSummary::Edit(QWidget* parent, CScrRecordBlockList* blocks) {
  PushSnapshot();
  const bool accepted = CScrRptSummaryEdit(parent, *this, blocks).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}

bool CScrRptSummaryVar::EditSummaryVar(QWidget* parent, CScrRecordBlockList* blocks) {
  PushSnapshot();
  const bool accepted = CScrRptSummaryVarEdit(parent, *this, blocks).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}

bool CScrSummarySubRpt::EditSubRpt(QWidget* parent, CScrRecordBlockList* blocks) {
  PushSnapshot();
  const bool accepted = CScrSummarySubRptEdit(parent, *this, blocks).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}

bool CScrSummarySubRpt::Edit(QWidget* parent, const CScrRecordBlock* /*block*/) { return EditSubRpt(parent, blocks_); }
