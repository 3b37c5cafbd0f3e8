#include "script_reports/ui/editor_parts.h"

#include "script_reports/column_catalogue.h"
#include "script_reports/row_window.h"
#include "script_reports/ui/show_if_button.h"
#include "script_tests/record_block_list.h"
#include "script_tests/step_library.h"
#include "ui_framework/forms.h"

namespace scr_form {

using namespace form;

Element TitleRow() {
  return Row{Label{L"&Title:"}, TextEdit{Name}.Chars(30), Button{CScrShowIfButton::kId, L"&Show if..."}};
}

Element RowWindowGroup() {
  return Group{L"Rows", Column{
                            Rows{{Label{L"St&ep:"}, Edit{Step}, Unit{L"rows"}}},
                            Rows{
                                {Check{StartOn, L"&From:"}, Edit{Start}, Unit{StartUnit, L"min"}},
                                {Check{EndOn, L"T&o:"}, Edit{End}, Unit{EndUnit, L"min"}},
                            },
                            Rows{
                                {Radio{FirstRows, L"The fi&rst"}, Edit{FirstCount}, Unit{FirstCountUnit, L"rows"}},
                                {Radio{LastRows, L"The &last"}, Edit{LastCount}, Unit{LastCountUnit, L"rows"}},
                            },
                        }};
}

void AddRowWindowFields(CKQBaseView& view, SScrRowWindow& window, int startWidth, int endWidth) {
  view.AddField<CKQNumericEditField<unsigned short>>(Step, &window.step, 5, 0)->SetRange(1, 10000);
  auto* start = view.AddField<CKQNumericEditField<double>>(Start, &window.startMinutes, startWidth, 2, 0, StartUnit);
  start->SetRange(0, 10000);
  auto* end = view.AddField<CKQNumericEditField<double>>(End, &window.endMinutes, endWidth, 2, 0, EndUnit);
  end->SetRange(0, 10000);
  view.AddField<CKQCheckField>(StartOn, &window.startOn)->EnableWhenChecked(start);
  view.AddField<CKQCheckField>(EndOn, &window.endOn)->EnableWhenChecked(end);
  auto* first =
      view.AddField<CKQNumericEditField<unsigned short>>(FirstCount, &window.firstCount, 4, 0, 0, FirstCountUnit);
  first->SetRange(1, 2000);
  auto* last = view.AddField<CKQNumericEditField<unsigned short>>(LastCount, &window.lastCount, 4, 0, 0, LastCountUnit);
  last->SetRange(1, 2000);
  view.AddField<CKQRadioField>(FirstRows, LastRows, &window.limit)
      ->EnableWhenSelected(first, FirstRows)
      ->EnableWhenSelected(last, LastRows);
}

}  // namespace scr_form

void ForEachOfferedColumn(int kind, const CScrRecordBlock* block,
                          const std::function<void(std::uint16_t, std::uint16_t)>& offer) {
  const std::uint16_t count = block ? block->GetColumnCount() : GetScrStepLibrary(kind).GetRecordItemCount();
  for (std::uint16_t position = 0; position < count; ++position) {
    const std::uint16_t item = block ? block->GetColumn(position) : position;
    if (!ScrColumnName(kind, item).IsEmpty()) offer(position, item);
  }
}

std::uint16_t OfferedColumn(const CScrRecordBlock* block, std::uint16_t position) {
  return block && position < block->GetColumnCount() ? block->GetColumn(position) : position;
}

int FillColumnCombo(CKQComboBoxField& combo, int kind, const CScrRecordBlock* block, int offset, std::uint16_t selected,
                    int otherwise) {
  int value = otherwise;
  ForEachOfferedColumn(kind, block, [&](std::uint16_t position, std::uint16_t item) {
    combo.AddItem(ScrColumnName(kind, item), offset + position);
    if (item == selected && value == otherwise) value = offset + position;
  });
  return value;
}
