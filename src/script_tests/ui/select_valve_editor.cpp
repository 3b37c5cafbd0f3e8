// The editor of a select-valve step, and the prompt in which the operator chooses the valve.

#include <memory>

#include "foundation/storage/quiet_save.h"
#include "script_tests/document/scr_sample.h"
#include "script_tests/document/scr_sample_info.h"
#include "script_tests/run/scr_wait_prompt.h"
#include "script_tests/select_valve.h"
#include "texts/script_tests.h"
#include "ui_framework/forms.h"

namespace NScrSelectValve {
namespace {

constexpr int kPromptChars = 128;
constexpr int kNameField = 1;

class CEditor final : public CMessageFormDlg {
 public:
  CEditor(QWidget* parent, const CConfig& config, SScrData& data, bool editable)
      : CMessageFormDlg(parent, config.GetLayout().editorTemplateId, !editable),
        data_(data),
        prompt_(data.prompt),
        switched_(data.switched != 0),
        offered_(std::make_unique<bool[]>(config.GetLayout().valves.size())) {
    const SLayout& layout = config.GetLayout();
    AddField<CKQTextEditField>(layout.promptTextId, &prompt_, kPromptChars, input::kDefaultText);
    auto* switchBox = AddField<CKQCheckField>(layout.switchId, &switched_);
    for (std::size_t i = 0; i < layout.valves.size(); ++i) {
      offered_[i] = i < data.offered.size() && data.offered[i] != 0;
      switchBox->EnableWhenUnchecked(AddField<CKQCheckField>(layout.valves[i].controlId, &offered_[i]));
    }
    count_ = layout.valves.size();
  }

 protected:
  bool CanAccept() override {
    data_.prompt = prompt_;
    data_.switched = switched_ ? 1 : 0;
    data_.offered.assign(count_, 0);
    for (std::size_t i = 0; i < count_; ++i) data_.offered[i] = offered_[i] ? 1 : 0;
    return true;
  }

 private:
  SScrData& data_;
  CStr prompt_;
  bool switched_;
  std::unique_ptr<bool[]> offered_;
  std::size_t count_ = 0;
};

/// Offers the step's valves as radio buttons; its value is the chosen valve's number, or -1 for none.
class CDataPrompt final : public CScrWaitPromptData {
 public:
  CDataPrompt(std::shared_ptr<const CConfig> config, const SScrData& data, const CStr& caption,
              std::shared_ptr<CScrSample> document)
      : CScrWaitPromptData(scr_prompt::MainWindow(), config->GetLayout().promptTemplateId, caption),
        config_(std::move(config)),
        offered_(data.offered),
        document_(std::move(document)) {
    const SLayout& layout = config_->GetLayout();
    AddField<CKQStaticField>(layout.promptTextId, data.prompt);
    for (std::size_t i = 0; i < layout.valves.size(); ++i)
      if (i < offered_.size() && offered_[i] != 0) {
        selected_ = static_cast<int>(i);
        break;
      }
    if (!layout.valves.empty()) {
      radios_ = AddField<CKQRadioField>(layout.valves.front().controlId, layout.valves.back().controlId,
                                        CKQRadioField::CRadioData{[this] { return selected_; },
                                                                  [this](int index) {
                                                                    if (IsOffered(index)) selected_ = index;
                                                                  }});
    }
  }

  bool IsOffered(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < offered_.size() &&
           offered_[static_cast<std::size_t>(index)] != 0;
  }

  double GetValue() const override {
    const auto& valves = config_->GetLayout().valves;
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= valves.size()) return -1.0;
    return static_cast<double>(valves[static_cast<std::size_t>(selected_)].number);
  }

 protected:
  void OnInitDialog() override {
    CScrWaitPromptData::OnInitDialog();
    if (!radios_) return;
    const auto& valves = config_->GetLayout().valves;
    for (std::size_t i = 0; i < valves.size(); ++i)
      radios_->EnableButton(valves[i].controlId, i < offered_.size() && offered_[i] != 0);
  }

  bool CanAccept() override {
    if (!CScrWaitPromptData::CanAccept()) return false;
    if (!document_) return true;
    // With no valve chosen, the marks say so rather than naming a valve that was not asked for.
    const double value = GetValue();
    CStr name = value < 0 ? CStr() : config_->GetValveName(static_cast<std::uint32_t>(value + 0.5));
    if (name.IsEmpty()) name = text::SelectValveUnnamed;
    CScrSampleInfo& information = document_->GetScrSampleInfo();
    information.SetFieldValue(kNameField, ReplaceMarks(information.GetFieldValue(kNameField), name));
    std::ignore = SaveQuietly(*document_);
    return true;
  }

 private:
  std::shared_ptr<const CConfig> config_;
  std::vector<std::uint16_t> offered_;
  std::shared_ptr<CScrSample> document_;
  CKQRadioField* radios_ = nullptr;
  int selected_ = -1;
};

}  // namespace

bool EditSelection(QWidget* parent, const CConfig& config, SScrData& data, bool editable) {
  return CEditor(parent, config, data, editable).RunModal();
}

std::shared_ptr<CScrWaitPromptData> ShowPrompt(std::shared_ptr<const CConfig> config, const SScrData& data,
                                               const CStr& caption, std::shared_ptr<CScrSample> document) {
  auto prompt = std::make_shared<CDataPrompt>(std::move(config), data, caption, std::move(document));
  prompt->Create();
  return prompt;
}

}  // namespace NScrSelectValve
