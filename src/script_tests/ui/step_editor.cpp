// The step list of a script: a numbered, indented list whose blocks always stay paired and nested.

#include "script_tests/ui/step_editor.h"

#include <algorithm>

#include "foundation/format.h"
#include "foundation/msg_box.h"
#include "script_tests/anl_script.h"
#include "script_tests/document/scr_analysis_cond.h"
#include "script_tests/step_library.h"
#include "shell/file_subsystem.h"
#include "texts/chem_conditions.h"
#include "texts/file_selector.h"
#include "texts/script_tests.h"
#include "ui_framework/files/file_selector.h"
#include "ui_framework/forms.h"
#include "ui_framework/lists/fancy_list_ctrl.h"
#include "ui_framework/views/redraw_lock.h"

namespace {

using namespace form;
using namespace step_control;

constexpr int kStepKinds = 1510;
/// Blocks starts and stops stand out in blue.
const QColor kBlockColor{0, 0, 255};

const Template kSelectStepForm{
    1053, L"Insert Step", [] {
      return Column{Label{L"&Kind of step:"}, ListBox{kStepKinds}.Lines(12).Chars(30), OkCancel{}};
    }};

/// Offers the kinds of step that may stand at a place of the script, by name.
class CScrAnlSelStep final : public CMessageFormDlg {
 public:
  CScrAnlSelStep(QWidget* parent, const CScrStepLibrary& library, CScrAnlStep::Steps steps, std::uint16_t position)
      : CMessageFormDlg(parent, kSelectStepForm) {
    for (std::uint16_t type = 0; type < library.GetStepCount(); ++type) {
      const CScrAnlStep* prototype = library.GetPrototype(type);
      if (prototype && prototype->CanInsertAt(steps, position)) offered_.push_back(type);
    }
    std::ranges::sort(offered_, [&library](std::uint16_t a, std::uint16_t b) {
      return library.GetPrototype(a)->GetKindName().Compare(library.GetPrototype(b)->GetKindName()) < 0;
    });
    for (const std::uint16_t type : offered_) names_.push_back(library.GetPrototype(type)->GetKindName());
    list_ = AddField<CKQListBoxField>(kStepKinds);
    list_->On(EEventKind::ItemActivated, [this] { OnOK(); });
  }

  /// None when the list was empty.
  std::optional<std::uint16_t> GetChosenType() const { return chosen_; }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    for (const CStr& name : names_) list_->AddItem(name);
    if (!names_.empty()) list_->SetCurSel(0);
  }
  void OnOK() override {
    const int row = list_->GetCurSel();
    if (row >= 0 && static_cast<std::size_t>(row) < offered_.size()) chosen_ = offered_[static_cast<std::size_t>(row)];
    CMessageFormDlg::OnOK();
  }

 private:
  std::vector<std::uint16_t> offered_;
  std::vector<CStr> names_;
  CKQListBoxField* list_ = nullptr;
  std::optional<std::uint16_t> chosen_;
};

class CScrAnlScriptSubedit;

/// The rows of the steps, and one empty row after them where an inserted step goes by default.
class CScrStepsListCtrl final : public CKQFancyListCtrl {
 public:
  CScrStepsListCtrl(CKQBaseView* view, CScrAnlScriptSubedit& editor)
      : CKQFancyListCtrl(view, StepList), editor_(editor) {}

  bool OnMoveEntry(EMoveKey key, int index) override;

 private:
  CScrAnlScriptSubedit& editor_;
};

class CScrAnlScriptSubedit final : public CSubEditor {
 public:
  CScrAnlScriptSubedit(CKQBaseView* view, CScrAnlScript& script, bool editable)
      : CSubEditor(view), view_(view), script_(script), editable_(editable) {
    script_.PushSnapshot();
    const std::pair<int, void (CScrAnlScriptSubedit::*)()> buttons[] = {
        {StepInsert, &CScrAnlScriptSubedit::InsertNewStep}, {StepDelete, &CScrAnlScriptSubedit::DeleteStep},
        {StepEdit, &CScrAnlScriptSubedit::EditStep},        {StepClearAll, &CScrAnlScriptSubedit::ClearAllSteps},
        {StepCopy, &CScrAnlScriptSubedit::CopyStep},        {StepImport, &CScrAnlScriptSubedit::ImportSteps},
        {StepMoveUp, &CScrAnlScriptSubedit::MoveStepUp},    {StepMoveDown, &CScrAnlScriptSubedit::MoveStepDown}};
    for (const auto& [id, handler] : buttons) {
      if (!view->HasControl(id)) continue;
      AddField<CKQButtonField>(id, [this, handler] { (this->*handler)(); });
    }
    if (view->HasControl(StepDescription)) description_ = AddField<CKQStaticField>(StepDescription);
    list_ = new CScrStepsListCtrl(view, *this);
    list_->GetListField()->SetAutoNotify(false);
    list_->GetListField()->On(EEventKind::ItemActivated, [this] { OnListActivate(); });
    list_->GetListField()->On(EEventKind::SelectionChanged, [this] { UpdateButtons(); });
    view->InitView();
    Refresh();
    Select(0);
  }

  ~CScrAnlScriptSubedit() override { script_.PopSnapshot(); }

  void Refresh() override {
    list_->ResetContent();
    for (std::uint16_t i = 0; i <= script_.GetStepCount(); ++i) AddRow(i);
    UpdateButtons();
  }

  /// Moves the step at `index` past its neighbour; refused when both are block steps, so that blocks keep their order.
  bool MoveStep(int index, int by) {
    if (!editable_) return false;
    const int other = index + by;
    const int count = script_.GetStepCount();
    if (index < 0 || other < 0 || index >= count || other >= count) return false;
    const CScrAnlStep* step = script_.GetStep(static_cast<std::uint16_t>(index));
    const CScrAnlStep* neighbour = script_.GetStep(static_cast<std::uint16_t>(other));
    if (IsBlockStep(*step) && IsBlockStep(*neighbour)) return false;
    const int low = std::min(index, other);
    script_.SwapWithNext(static_cast<std::uint16_t>(low));
    RebuildRows(low, low + 1, other);
    UpdateButtons();
    view_->SetModified(true);
    return true;
  }

 private:
  static bool IsBlockStep(const CScrAnlStep& step) { return step.IsBlockStart() || step.IsBlockStop(); }

  CScrStepLibrary& Library() const { return GetScrStepLibrary(script_.GetKind()); }
  CKQListBoxField& List() const { return *list_->GetListField(); }
  int SelectedRow() const { return List().GetCurSel(); }
  bool IsStep(int row) const { return row >= 0 && row < script_.GetStepCount(); }
  CScrAnlStep* SelectedStep() const {
    return IsStep(SelectedRow()) ? script_.GetStep(static_cast<std::uint16_t>(SelectedRow())) : nullptr;
  }
  /// The selected row, or the end when nothing is.
  std::uint16_t InsertionPlace() const {
    const int row = SelectedRow();
    return static_cast<std::uint16_t>(row < 0 ? script_.GetStepCount() : std::min<int>(row, script_.GetStepCount()));
  }
  QWidget* Window() const { return view_->GetWnd(); }

  /// The blocks open before the step at `index`.
  int DepthBefore(std::uint16_t index) const {
    int depth = 0;
    for (std::uint16_t i = 0; i < index; ++i) {
      const CScrAnlStep* step = script_.GetStep(i);
      depth += step->IsBlockStart() ? 1 : step->IsBlockStop() ? -1 : 0;
      depth = std::max(depth, 0);
    }
    return depth;
  }

  CStr RowText(std::uint16_t index) const {
    const CScrAnlStep* step = script_.GetStep(index);
    if (!step) return {};
    int depth = DepthBefore(index) + 1;
    if (step->IsBlockStop()) depth = std::max(depth - 1, 0);
    CStr indent;
    for (int i = 0; i < depth; ++i) indent += L"  ";
    return CStr(MakeFormat(L"%3d") % (index + 1)) + indent + step->GetListingText();
  }

  void AddRow(std::uint16_t index) {
    const CScrAnlStep* step = script_.GetStep(index);
    const QColor color = step && IsBlockStep(*step) ? kBlockColor : QColor();
    list_->InsertItem(index, RowText(index), CKQListBoxBase::kNoItemData, false, color);
  }

  void RebuildRows(int first, int last, int select) {
    const CRedrawLock lock(List().GetWnd(), true);
    const int top = List().GetTopIndex();
    for (int row = first; row <= last && row <= script_.GetStepCount(); ++row) {
      if (row < List().GetCount()) List().DeleteItem(row);
      AddRow(static_cast<std::uint16_t>(row));
    }
    Select(select);
    if (top >= 0 && top < List().GetCount()) List().SetTopIndex(std::min(top, std::max(select, 0)));
    List().EnsureVisible(std::max(select, 0));
  }

  void Select(int row) {
    if (row >= 0 && row < List().GetCount()) List().SetCurSel(row);
    UpdateButtons();
  }

  void Enable(int id, bool enable) {
    if (CKQField* field = view_->FindField(id)) field->Enable(enable);
  }

  void UpdateButtons() {
    const CScrAnlStep* step = SelectedStep();
    if (CKQField* edit = view_->FindField(StepEdit))
      edit->SetText(editable_ ? CStr(L"&Edit...") : CStr(text::ViewTaskButton));
    Enable(StepEdit, step && step->HasEditor());
    Enable(StepInsert, editable_);
    Enable(StepImport, editable_);
    Enable(StepDelete, editable_ && step);
    Enable(StepCopy, editable_ && step && !IsBlockStep(*step));
    // A test that has run keeps its steps as they ran, in their order too.
    Enable(StepClearAll, editable_);
    Enable(StepMoveUp, editable_ && step && SelectedRow() > 0);
    Enable(StepMoveDown, editable_ && step && SelectedRow() + 1 < script_.GetStepCount());
    if (description_) description_->SetText(step ? step->GetDescription() : CStr(L" "));
  }

  void OnListActivate() {
    const auto enabled = [this](int id) {
      CKQField* field = view_->FindField(id);
      return field && field->IsEnabled();
    };
    if (SelectedStep() && enabled(StepEdit)) return EditStep();
    if (!SelectedStep() && SelectedRow() >= 0 && enabled(StepInsert)) InsertNewStep();
  }

  void InsertNewStep() {
    if (!editable_) return;
    const std::uint16_t place = InsertionPlace();
    const auto steps = script_.GetSteps();
    CScrAnlSelStep choice(Window(), Library(), steps, place);
    if (!choice.RunModal() || !choice.GetChosenType()) return;
    std::unique_ptr<CScrAnlStep> step = Library().CreateStep(*choice.GetChosenType());
    if (!step) return;
    // A step's editor registers the step's recording when it is confirmed; a step without one registers here.
    const bool edited = step->HasEditor();
    if (edited && !step->EditInScript(Window(), true, &script_.GetBlockList(), true, steps, place)) return;
    std::unique_ptr<CScrAnlStep> stop = step->IsBlockStart() ? step->CreateMatchingStop() : nullptr;
    if (!edited) step->RegisterBlocks(script_.GetBlockList());
    if (script_.InsertStep(std::move(step), place)) return;
    if (stop) {
      stop->RegisterBlocks(script_.GetBlockList());
      script_.InsertStep(std::move(stop), place + 1);  // Right after its start, so always taken.
    }
    // The row after the new step, so that steps inserted one after another follow in that order; after a block start
    // that is its stop, where the block's first step goes.
    Refresh();
    Select(place + 1);
    view_->SetModified(true);
  }

  void EditStep() {
    CScrAnlStep* step = SelectedStep();
    if (!step || !step->HasEditor()) return;
    const int row = SelectedRow();
    if (!step->EditInScript(Window(), editable_, &script_.GetBlockList(), false, script_.GetSteps(),
                            static_cast<std::uint16_t>(row)) ||
        !editable_)
      return;
    RebuildRows(row, row, row);
    view_->SetModified(true);
  }

  void CopyStep() {
    const CScrAnlStep* step = SelectedStep();
    if (!editable_ || !step || IsBlockStep(*step)) return;
    const auto row = static_cast<std::uint16_t>(SelectedRow());
    if (!step->CanInsertAt(script_.GetSteps(), row + 1)) return;
    std::unique_ptr<CScrAnlStep> copy = step->Clone();
    copy->RegisterBlocks(script_.GetBlockList());
    if (script_.InsertStep(std::move(copy), row)) return;
    Refresh();
    Select(row + 1);
    view_->SetModified(true);
  }

  /// The other end of the block that the step at `index` starts or ends; none without one.
  std::optional<std::uint16_t> FindPartner(std::uint16_t index) const {
    const CScrAnlStep* step = script_.GetStep(index);
    int depth = 0;
    if (step->IsBlockStart()) {
      for (std::uint16_t i = index; i < script_.GetStepCount(); ++i) {
        const CScrAnlStep* other = script_.GetStep(i);
        if (other->IsBlockStart()) ++depth;
        if (other->IsBlockStop() && --depth == 0) return i;
      }
    } else if (step->IsBlockStop()) {
      for (int i = index; i >= 0; --i) {
        const CScrAnlStep* other = script_.GetStep(static_cast<std::uint16_t>(i));
        if (other->IsBlockStop()) ++depth;
        if (other->IsBlockStart() && --depth == 0) return static_cast<std::uint16_t>(i);
      }
    }
    return std::nullopt;
  }

  void DeleteStep() {
    if (!editable_ || !SelectedStep()) return;
    auto index = static_cast<std::uint16_t>(SelectedRow());
    // Either end of a block takes the other with it; the steps between them stay.
    if (const auto partner = FindPartner(index)) {
      script_.RemoveStep(*partner);
      if (*partner < index) --index;
    }
    script_.RemoveStep(index);
    Refresh();
    Select(std::min<int>(index, script_.GetStepCount()));
    view_->SetModified(true);
  }

  void ClearAllSteps() {
    if (!editable_ || !CMsgBox().AskYesNo(text::ConfirmClearAllSteps, Window()).IsYes()) return;
    script_.SetDefaults();
    Refresh();
    Select(0);
    view_->SetModified(true);
  }

  void MoveStepUp() { MoveStep(SelectedRow(), -1); }
  void MoveStepDown() { MoveStep(SelectedRow(), +1); }

  void ImportSteps() {
    if (!editable_) return;
    std::uint16_t place = InsertionPlace();
    if (DepthBefore(place) != 0) return CMsgBox::Error(CStr(text::ImportInsideBlock), Window());
    CFileSubsystem* files = GetFileSubsystem();
    if (!files) return;
    CFileSelectorOptions options = ExistingFileKind(ESelectorKind::OpenSample);
    options.title = CStr(text::LoadScriptConditionsTitle);
    SFileListEntry& folder = files->GetDirectory(EDirectoryKind::Script);
    const CStr pattern = Library().GetScriptPattern();
    CFileSelector selector(options, folder.path.WithFileName(pattern), &folder, 0, {}, Window());
    // Conditions files hold steps as tests do, and come first.
    selector.AddFileTypeFilter(Library().GetConditionsPattern());
    selector.AddFileTypeFilter(pattern);
    if (!selector.Run() || selector.GetFileVector().empty()) return;
    // A test keeps its conditions in the entry that a conditions file holds alone, so they are read alone from
    // either; read as a whole test, a conditions file would give no steps.
    CScrAnalysisCond other(script_.GetKind(), &files->GetFileManager(), CFileSpec(selector.GetFileVector().front()),
                           EAccessMode::Read);
    if (!other.IsValid()) return static_cast<void>(other.ReportOpenStatus());
    const CScrAnlScript& steps = other.GetScript();
    for (std::uint16_t i = 0; i < steps.GetStepCount(); ++i) {
      if (!steps.GetStep(i)->CheckBlocks(script_.GetBlockList()))
        return CMsgBox::Error(LoadFormat(text::ImportBlockClash) % steps.GetStep(i)->GetBlockName(), Window());
    }
    for (std::uint16_t i = 0; i < steps.GetStepCount(); ++i) {
      std::unique_ptr<CScrAnlStep> copy = steps.GetStep(i)->Clone();
      copy->RegisterBlocks(script_.GetBlockList());
      if (!script_.InsertStep(std::move(copy), place)) ++place;
    }
    Refresh();
    Select(place);
    view_->SetModified(true);
  }

  CKQBaseView* view_;
  CScrAnlScript& script_;
  bool editable_;
  CScrStepsListCtrl* list_ = nullptr;
  CKQField* description_ = nullptr;
};

bool CScrStepsListCtrl::OnMoveEntry(EMoveKey key, int index) {
  return editor_.MoveStep(index, key == EMoveKey::Up ? -1 : +1);
}

}  // namespace

CSubEditor* CreateScriptStepEditor(CKQBaseView* view, CScrAnlScript& script, bool editable) {
  return view ? new CScrAnlScriptSubedit(view, script, editable) : nullptr;
}
