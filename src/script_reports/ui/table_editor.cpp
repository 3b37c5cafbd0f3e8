// The editor of a table item: its rows and what each of its eight columns shows.

#include <array>

#include "script_reports/scr_rpt_table.h"
#include "script_reports/ui/editor_parts.h"
#include "script_reports/ui/show_if_button.h"
#include "script_tests/record_block_list.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

constexpr int kFirstColumn = 1800;

/// The choices before the columns: none, the time stamp and the time since the first entry.
enum EChoice : std::uint16_t { ChooseNone = 0, ChooseTime = 1, ChooseElapsed = 2, kFirstColumnChoice = 3 };

Element ColumnsGroup() {
  std::vector<Cells> rows;
  for (int slot = 0; slot < static_cast<int>(CScrRptTable::kSlots); ++slot)
    rows.push_back({Label{L"Column " + std::to_wstring(slot) + L":"}, Combo{kFirstColumn + slot}.Chars(24)});
  return Group{L"Columns", Rows(rows)};
}

const Template kTableForm{1056, L"Table", [] {
                            return Column{
                                scr_form::TitleRow(),
                                Row{scr_form::RowWindowGroup(), ColumnsGroup()},
                                OkCancel{},
                            };
                          }};

class CScrReportOptionsTableEditor final : public CMessageFormDlg {
 public:
  CScrReportOptionsTableEditor(QWidget* parent, int kind, const CScrRecordBlock* block, CScrRptTable& table)
      : CMessageFormDlg(parent, kTableForm), table_(table), block_(block) {
    table.PushSnapshot();
    AddField<CKQTextEditField>(scr_form::Name, &table.name, 0, input::kPrintable);
    AddField<CScrShowIfButton>(table, this);
    scr_form::AddRowWindowFields(*this, table.window, 7, 7);
    for (std::size_t slot = 0; slot < CScrRptTable::kSlots; ++slot) {
      auto* combo =
          AddField<CKQComboBoxTypedField<std::uint16_t>>(kFirstColumn + static_cast<int>(slot), &choices_[slot]);
      combo->AddItem(text::ScrRptChoiceNone, ChooseNone);
      combo->AddItem(text::ScrRptChoiceTime, ChooseTime);
      combo->AddItem(text::ScrRptChoiceElapsed, ChooseElapsed);
      const int found = FillColumnCombo(*combo, kind, block, kFirstColumnChoice, table.columns[slot], ChooseNone);
      switch (table.kinds[slot]) {
        case CScrRptTable::TimeStamp:
          choices_[slot] = ChooseTime;
          break;
        case CScrRptTable::SinceStart:
          choices_[slot] = ChooseElapsed;
          break;
        case CScrRptTable::Value:
          choices_[slot] = static_cast<std::uint16_t>(found);
          break;
        default:
          choices_[slot] = ChooseNone;
      }
    }
  }
  ~CScrReportOptionsTableEditor() override { table_.PopSnapshot(); }

 protected:
  bool CanAccept() override {
    for (std::size_t slot = 0; slot < CScrRptTable::kSlots; ++slot) {
      const std::uint16_t choice = choices_[slot];
      table_.kinds[slot] = choice == ChooseNone      ? CScrRptTable::None
                           : choice == ChooseTime    ? CScrRptTable::TimeStamp
                           : choice == ChooseElapsed ? CScrRptTable::SinceStart
                                                     : CScrRptTable::Value;
      if (choice >= kFirstColumnChoice) table_.columns[slot] = OfferedColumn(block_, choice - kFirstColumnChoice);
    }
    return true;
  }
  bool CanCancel() override {
    if (table_.HasSnapshot()) table_.RestoreSnapshot();
    return true;
  }

 private:
  CScrRptTable& table_;
  const CScrRecordBlock* block_;
  std::array<std::uint16_t, CScrRptTable::kSlots> choices_{};
};

}  // namespace

bool CScrRptTable::Edit(QWidget* parent, const CScrRecordBlock* block) {
  return CScrReportOptionsTableEditor(parent, GetScriptKind(), block, *this).RunModal();
}
