// The editor of a set-valves step.

#include "script_tests/set_valves.h"
#include "ui_framework/forms.h"

namespace NScrSetValves {
namespace {

class CEditor final : public CMessageFormDlg {
 public:
  CEditor(QWidget* parent, const CConfig& config, SScrState& state, const SScrState* previous, bool editable)
      : CMessageFormDlg(parent, config.GetValveTable().templateId, !editable),
        state_(state),
        edited_(state),
        previous_(previous) {
    const SValveTable& table = config.GetValveTable();
    for (std::size_t i = 0; i < table.valves.size() && i < edited_.valves.size(); ++i) {
      const auto& controls = table.valves[i].controls;
      AddField<CKQRadioField>(controls[0], controls[2], &edited_.valves[i]);
    }
    if (edited_.extra != EValveState::NoGroup && table.HasExtraGroup())
      AddField<CKQRadioField>(table.extraControls[0], table.extraControls[2], &edited_.extra);

    const auto allTo = [this](EValveState state) { return [this, state] { SetAll(state); }; };
    AddButton(table.allFirstId, allTo(EValveState::First));
    AddButton(table.allSecondId, allTo(EValveState::Second));
    AddButton(table.allUnchangedId, allTo(EValveState::Unchanged));
    copy_ = AddButton(table.copyPreviousId, [this] { CopyPrevious(); });
  }

 protected:
  void OnInitDialog() override {
    CMessageFormDlg::OnInitDialog();
    if (copy_) copy_->Enable(previous_ != nullptr);
  }

  bool CanAccept() override {
    state_ = edited_;
    return true;
  }

 private:
  CKQButtonField* AddButton(int id, std::function<void()> onClick) {
    return id == SValveTable::kNoControl ? nullptr : AddField<CKQButtonField>(id, std::move(onClick));
  }

  void SetAll(EValveState state) {
    std::ranges::fill(edited_.valves, state);
    if (edited_.extra != EValveState::NoGroup) edited_.extra = state;
    UpdateControls();
  }

  void CopyPrevious() {
    if (!previous_ || previous_->valves.size() != edited_.valves.size()) return;
    // In place: the radio groups point into the states.
    std::ranges::copy(previous_->valves, edited_.valves.begin());
    edited_.extra = previous_->extra;
    UpdateControls();
  }

  SScrState& state_;
  SScrState edited_;
  const SScrState* previous_;
  CKQButtonField* copy_ = nullptr;
};

}  // namespace

bool EditValves(QWidget* parent, const CConfig& config, SScrState& state, const SScrState* previous, bool editable) {
  return CEditor(parent, config, state, previous, editable).RunModal();
}

}  // namespace NScrSetValves
