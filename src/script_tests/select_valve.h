#pragma once

#include <memory>
#include <vector>

#include "script_tests/anl_step.h"

/// The step that has the operator choose one of the valves it offers while the script runs: the valve's number is the
/// answer to the step's data prompt, and its name goes into the test's sample information. What depends on the kind
/// of unit comes from a configuration that the step shares with all its copies.
namespace NScrSelectValve {

/// The step's data, edited as a whole.
struct SScrData {
  std::vector<std::uint16_t> offered;  ///< One flag for each valve of the layout, in its order.
  std::uint16_t switched = 0;          ///< The valves are not chosen from; the command goes with the switch on.
  CStr prompt;

  bool operator==(const SScrData&) const = default;
};

/// What the editor and the prompt show. Every id is kNoControl until the configuration sets it.
struct SLayout {
  static constexpr int kNoControl = -1;

  struct SValve {
    std::uint32_t number = 0;
    int controlId = kNoControl;  ///< The ids of the valves are one range, in the order of the valves.
  };

  std::vector<SValve> valves;
  int editorTemplateId = kNoControl;
  int promptTemplateId = kNoControl;
  int promptTextId = kNoControl;  ///< An edit box in the editor, a text in the prompt.
  int switchId = kNoControl;      ///< A check box of the editor.
};

class CConfig {
 public:
  virtual ~CConfig() = default;

  virtual CStr GetKindName() const;
  virtual std::uint16_t GetTypeId() const = 0;
  virtual const SLayout& GetLayout() const = 0;
  virtual CStr GetValveName(std::uint32_t number) const = 0;
  virtual std::uint8_t GetVersion() const = 0;
  virtual bool ReadData(ByteReader& in, std::uint8_t storedVersion, SScrData& data) const = 0;
  virtual bool WriteData(ByteWriter& out, const SScrData& data) const = 0;
  virtual void AppendCommands(CScrScriptBase& script, bool switched) const = 0;
};

class CStep final : public CScrAnlStep {
 public:
  explicit CStep(std::shared_ptr<const CConfig> config);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return config_->GetVersion(); }
  bool ReadData(ByteReader& in) override { return config_->ReadData(in, StoredVersion(), data_); }
  bool WriteData(ByteWriter& out) const override { return config_->WriteData(out, data_); }

  std::uint16_t GetTypeId() const override { return config_->GetTypeId(); }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CStep>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool HasEditor() const override { return true; }
  bool Edit(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew) override;

  CStr GetKindName() const override { return config_->GetKindName(); }
  CStr GetDescription() const override;
  CStr GetReportText() const override { return GetDescription(); }

  CStr GetDataPromptText(std::uint16_t) const override { return data_.prompt; }
  std::shared_ptr<CScrWaitPromptData> CreateDataPrompt(std::uint16_t number, const CStr& caption,
                                                       const std::shared_ptr<CScrSample>& document) const override;

  const CConfig& GetConfig() const { return *config_; }
  SScrData& Data() { return data_; }
  const SScrData& Data() const { return data_; }

 private:
  std::shared_ptr<const CConfig> config_;
  SScrData data_;
};

/// Edits the step's data, read-only unless `editable`; OK writes the edited data into `data`.
bool EditSelection(QWidget* parent, const CConfig& config, SScrData& data, bool editable);
/// The prompt of a running step, already shown.
std::shared_ptr<CScrWaitPromptData> ShowPrompt(std::shared_ptr<const CConfig> config, const SScrData& data,
                                               const CStr& caption, std::shared_ptr<CScrSample> document);
/// Every "#" of `text` replaced by `name`.
CStr ReplaceMarks(const CStr& text, const CStr& name);

}  // namespace NScrSelectValve
