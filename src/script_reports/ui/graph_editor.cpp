// The editor of a graph item: its rows, markers and lines, and the column and axis of x and of each curve.

#include <array>

#include "script_reports/scr_rpt_graph.h"
#include "script_reports/ui/editor_parts.h"
#include "script_reports/ui/show_if_button.h"
#include "texts/script_reports.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { Markers = 1667, Lines = 1710, FirstCombo = 1760, FirstAuto = 1720, FirstMin = 1730, FirstMax = 1750 };
constexpr int kFirstScale = 1770;  // Two radio buttons a slot: logarithmic, linear.

Element AxesGroup() {
  std::vector<Cells> rows;
  rows.push_back({Gap{}, Label{L"Column"}, Label{L"Range"}, Label{L"From"}, Label{L"To"}, Label{L"Scale"}});
  for (int slot = 0; slot < static_cast<int>(CScrRptGraph::kSlots); ++slot) {
    const int radio = kFirstScale + 3 * slot;
    rows.push_back({Label{slot == 0 ? std::wstring(L"x:") : L"y" + std::to_wstring(slot) + L":"},
                    Combo{FirstCombo + slot}.Chars(22), Check{FirstAuto + slot, L"Automatic"}, Edit{FirstMin + slot},
                    Edit{FirstMax + slot}, Row{Radio{radio, L"Log"}, Radio{radio + 1, L"Linear"}}});
  }
  return Group{L"Axes", Rows(rows)};
}

const Template kGraphForm{
    1057, L"Graph", [] {
      return Column{
          scr_form::TitleRow(),
          Row{scr_form::RowWindowGroup(),
              Group{L"Points", Column{Check{Markers, L"&Markers"}, Check{Lines, L"L&ines"}, Spring{}}}},
          AxesGroup(),
          OkCancel{},
      };
    }};

class CScrRptGraphEdit final : public CMessageFormDlg {
 public:
  CScrRptGraphEdit(QWidget* parent, const CScrRecordBlock* block, CScrRptGraph& graph)
      : CMessageFormDlg(parent, kGraphForm), graph_(graph), block_(block) {
    const int kind = graph.GetScriptKind();
    AddField<CKQTextEditField>(scr_form::Name, &graph.name, 0, input::kPrintable);
    AddField<CScrShowIfButton>(graph, this);
    scr_form::AddRowWindowFields(*this, graph.window, 5, 4);
    AddField<CKQCheckField>(Markers, &graph.markers);
    AddField<CKQCheckField>(Lines, &graph.lines);
    for (std::size_t s = 0; s < CScrRptGraph::kSlots; ++s) {
      const int slot = static_cast<int>(s);
      auto* combo = AddField<CKQComboBoxTypedField<std::uint16_t>>(FirstCombo + slot, &choices_[s]);
      int offset = 1;
      if (s == 0) {
        combo->AddItem(text::ScrRptChoiceTime, 0);
        combo->AddItem(text::ScrRptChoiceElapsed, 1);
        offset = 2;
      } else if (s == 1) {
        offset = 0;
      } else {
        combo->AddItem(text::ScrRptChoiceNone, 0);
      }
      const int found = FillColumnCombo(*combo, kind, block, offset, graph.columns[s], 0);
      choices_[s] = static_cast<std::uint16_t>(found);
      if (s == 0 && graph.xKind != CScrRptGraph::XColumn) choices_[s] = graph.xKind;
      if (s > 1 && !graph.enabled[s]) choices_[s] = 0;
      auto* minimum = AddField<CKQNumericEditField<double>>(FirstMin + slot, &graph.minimum[s], 14, 6);
      minimum->SetRange(-1e99, 1e99);
      auto* maximum = AddField<CKQNumericEditField<double>>(FirstMax + slot, &graph.maximum[s], 14, 6);
      maximum->SetRange(-1e99, 1e99);
      AddField<CKQCheckField>(FirstAuto + slot, &graph.automatic[s])
          ->EnableWhenUnchecked(minimum)
          ->EnableWhenUnchecked(maximum);
      AddField<CKQRadioField>(kFirstScale + 3 * slot, kFirstScale + 3 * slot + 1, &graph.linear[s]);
    }
  }

 protected:
  bool CanAccept() override {
    for (std::size_t s = 0; s < CScrRptGraph::kSlots; ++s) {
      const std::uint16_t v = choices_[s];
      graph_.enabled[s] = true;
      if (s == 0) {
        graph_.xKind = v == 0 ? CScrRptGraph::XTime : v == 1 ? CScrRptGraph::XSinceStart : CScrRptGraph::XColumn;
        if (v >= 2) graph_.columns[s] = OfferedColumn(block_, v - 2);
      } else if (s == 1) {
        graph_.columns[s] = OfferedColumn(block_, v);
      } else if (v == 0) {
        graph_.enabled[s] = false;
      } else {
        graph_.columns[s] = OfferedColumn(block_, v - 1);
      }
    }
    return true;
  }

 private:
  CScrRptGraph& graph_;
  const CScrRecordBlock* block_;
  std::array<std::uint16_t, CScrRptGraph::kSlots> choices_{};
};

}  // namespace

bool CScrRptGraph::Edit(QWidget* parent, const CScrRecordBlock* block) {
  PushSnapshot();
  const bool accepted = CScrRptGraphEdit(parent, block, *this).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}
