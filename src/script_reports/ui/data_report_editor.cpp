// The editor of a data report: its title, its recording and the list of its items.

#include "foundation/msg_box.h"
#include "script_reports/scr_rpt_data.h"
#include "script_reports/ui/editor_parts.h"
#include "script_tests/record_block_list.h"
#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control {
  Title = 1551,
  Recording = 1550,
  AddTable = 1552,
  AddGraph = 1553,
  Add1D = 1554,
  Add2D = 1555,
  AddHistogram = 1558,
  EditItem = 1556,
  DeleteItem = 1557,
  MoveUp = 1526,
  MoveDown = 1527,
  Items = 1560,
};

const Template kDataReportForm{
    1055, L"Data Report", [] {
      return Column{
          Rows{{Label{L"&Title:"}, TextEdit{Title}.Chars(30)}, {Label{L"&Recording:"}, Combo{Recording}}},
          Row{ListBox{Items}.Lines(10).Chars(30).Wide(),
              Column{Button{AddTable, L"Add t&able..."}, Button{AddGraph, L"Add &graph..."},
                     Button{AddHistogram, L"Add &histogram..."}, Button{Add1D, L"Add &1-D statistics..."},
                     Button{Add2D, L"Add &2-D statistics..."}, Gap{}, Button{EditItem, L"&Edit..."},
                     Button{DeleteItem, L"&Delete"}, Button{MoveUp, L"Move &up"}, Button{MoveDown, L"Move do&wn"},
                     Spring{}}},
          OkCancel{},
      };
    }};

class CScrRptDataEdit final : public CMessageFormDlg {
 public:
  CScrRptDataEdit(QWidget* parent, CScrRptData& report, CScrRecordBlockList* blocks)
      : CMessageFormDlg(parent, kDataReportForm), report_(report), blocks_(blocks) {
    AddField<CKQTextEditField>(Title, &report.title, 0, input::kPrintable);
    list_ = AddField<CKQListBoxField>(Items);
    list_->SetAutoNotify(false);
    list_->On(EEventKind::ItemActivated, [this] { OnEdit(); });
    list_->On(EEventKind::SelectionChanged, [this] { UpdateButtons(); });
    recordings_ = AddField<CKQComboBoxField>(Recording);
    recordings_->On(EEventKind::SelectionChanged, [this] {
      if (recordings_->GetCurSel() >= 0) report_.recording = recordings_->GetItemText(recordings_->GetCurSel());
    });
    const std::pair<Control, EScrItemKind> adders[] = {{AddTable, EScrItemKind::Table},
                                                       {AddGraph, EScrItemKind::Graph},
                                                       {AddHistogram, EScrItemKind::Histogram},
                                                       {Add1D, EScrItemKind::Stat1D},
                                                       {Add2D, EScrItemKind::Stat2D}};
    for (const auto& [button, kind] : adders) AddField<CKQButtonField>(button, [this, kind] { OnAdd(kind); });
    AddField<CKQButtonField>(EditItem, [this] { OnEdit(); });
    AddField<CKQButtonField>(DeleteItem, [this] { OnDelete(); });
    AddField<CKQButtonField>(MoveUp, [this] { OnMove(-1); });
    AddField<CKQButtonField>(MoveDown, [this] { OnMove(1); });
  }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    if (!blocks_ || !blocks_->Find(report_.recording)) recordings_->AddItem(report_.recording);
    for (std::uint16_t b = 0; blocks_ && b < blocks_->GetCount(); ++b)
      recordings_->AddItem(blocks_->GetBlock(b).GetName());
    recordings_->SelectString(report_.recording, false);
    Refill(0);
  }

 private:
  int Selected() const { return std::max(list_->GetCurSel(), 0); }
  bool IsItem(int row) const { return row >= 0 && static_cast<std::size_t>(row) < report_.GetItemCount(); }
  const CScrRecordBlock* Block() const { return blocks_ ? blocks_->Find(report_.recording) : nullptr; }

  void Refill(int selected) {
    list_->ResetContent();
    for (std::size_t i = 0; i < report_.GetItemCount(); ++i) list_->AddItem(report_.GetItem(i).GetName());
    list_->AddItem(CStr());  // Where an added item goes when nothing else is chosen.
    list_->SetCurSel(selected, false);
    UpdateButtons();
  }

  void UpdateButtons() {
    const bool item = IsItem(list_->GetCurSel());
    FindField(EditItem)->Enable(item);
    FindField(DeleteItem)->Enable(item);
  }

  void OnAdd(EScrItemKind kind) {
    const int row = Selected();
    auto item = NewScrRptItem(kind, report_.GetScriptKind());
    if (!item || !item->Edit(this, Block())) return;
    report_.InsertItem(std::move(item), static_cast<std::size_t>(row));
    Refill(row + 1);
  }

  void OnEdit() {
    const int row = list_->GetCurSel();
    if (!IsItem(row) || !report_.GetItem(row).Edit(this, Block())) return;
    Refill(row);
  }

  void OnDelete() {
    const int row = list_->GetCurSel();
    if (!IsItem(row)) return;
    report_.RemoveItem(static_cast<std::size_t>(row));
    Refill(row);
  }

  void OnMove(int by) {
    const int row = list_->GetCurSel();
    const int other = row + by;
    if (!IsItem(row) || !IsItem(other)) return;
    report_.SwapItems(static_cast<std::size_t>(std::min(row, other)));
    Refill(other);
  }

  CScrRptData& report_;
  CScrRecordBlockList* blocks_;
  CKQListBoxField* list_ = nullptr;
  CKQComboBoxField* recordings_ = nullptr;
};

}  // namespace

bool CScrRptData::Edit(QWidget* parent, CScrRecordBlockList* blocks) {
  PushSnapshot();
  const bool accepted = CScrRptDataEdit(parent, *this, blocks).RunModal();
  if (!accepted) RestoreSnapshot();
  PopSnapshot();
  return accepted;
}
