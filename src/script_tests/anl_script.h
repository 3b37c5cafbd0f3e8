#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/records/data_container.h"
#include "script_tests/anl_step.h"
#include "script_tests/record_block_list.h"

class CKQBaseView;
class CReportDataItemBase;
class CReportModel;
class CReportTypeData;
class CSubEditor;

/// The script of a script test: its steps, in order, and the record blocks that they share. It compiles into one
/// command script, which the unit runs by itself; while it runs the program asks the script for the texts of prompts,
/// step lines and durations.
///
/// The record holds the name and version of the kind's step library, then each step's type id and record. A script of
/// another library or version is refused whole: nothing converts it.
class CScrAnlScript final : public CDataContainer {
 public:
  using CDataContainer::AddToReport;
  explicit CScrAnlScript(int kind) : kind_(kind), blocks_(kind) {}
  CScrAnlScript(const CScrAnlScript&) = delete;
  CScrAnlScript& operator=(const CScrAnlScript&) = delete;
  ~CScrAnlScript() override;

  std::uint8_t GetVersion() const override { return 2; }
  void SetDefaults() override { ClearSteps(); }
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  int GetKind() const { return kind_; }
  std::uint16_t GetStepCount() const { return static_cast<std::uint16_t>(steps_.size()); }
  /// Null beyond the last step.
  CScrAnlStep* GetStep(std::uint16_t index) const { return index < steps_.size() ? steps_[index].get() : nullptr; }
  CScrAnlStep::Steps GetSteps() const { return steps_; }
  CScrRecordBlockList& GetBlockList() { return blocks_; }
  const CScrRecordBlockList& GetBlockList() const { return blocks_; }

  /// Each step releases its blocks and is deleted.
  void ClearSteps();
  /// Takes the step at `index`, up to the count. It does not register the step's blocks: the caller does. Beyond the
  /// count nothing happens, and the step is handed back.
  std::unique_ptr<CScrAnlStep> InsertStep(std::unique_ptr<CScrAnlStep> step, std::uint16_t index);
  /// The step releases its blocks and is deleted; nothing happens beyond the count.
  void RemoveStep(std::uint16_t index);
  /// Exchanges the step with the next one; nothing happens for the last step or beyond.
  void SwapWithNext(std::uint16_t index) {
    if (index + 1U < steps_.size()) std::swap(steps_[index], steps_[index + 1U]);
  }

  /// Compiles the script. The buffer tells afterwards whether it overflowed, and whether the script records more
  /// blocks than a unit can take (`HasTooManyTables`).
  void BuildCommands(CScrScriptBase& script);

  // What the run asks.

  /// The text of a wait prompt, by its number across the whole script; empty when no step has it.
  CStr GetWaitPromptText(std::uint16_t number) const;
  CStr GetDataPromptText(std::uint16_t step, std::uint16_t number) const;
  std::shared_ptr<CScrWaitPromptData> CreateDataPrompt(std::uint16_t step, std::uint16_t number, const CStr& caption,
                                                       const std::shared_ptr<CScrSample>& document) const;
  /// "3. Wait", with the number counted from 1.
  CStr GetStepLine(std::uint16_t step) const;
  /// Whether the step lasts a known time above 0, in seconds or in minutes.
  bool HasDuration(std::uint16_t step) const;
  /// Both give 0 and false beyond the last step.
  bool GetDurationSeconds(std::uint16_t step, double* seconds) const;
  bool GetDurationMinutes(std::uint16_t step, double* minutes) const;

  /// The step editor inside `view`; null until the program has set its maker.
  CSubEditor* CreateSubEditor(CKQBaseView* view, bool editable);
  /// Lists the steps as a table of the report; returns the table.
  CReportDataItemBase* AddToReport(CReportTypeData* page, CReportModel& model, CReportDataItemBase* previous) const;

 private:
  bool ReadSteps(ByteReader& in, std::uint16_t count);

  int kind_;
  std::vector<std::unique_ptr<CScrAnlStep>> steps_;
  CScrRecordBlockList blocks_;
};

/// Set by the program: makes the step editor of a script inside a view.
using ScriptSubEditorMaker = std::function<CSubEditor*(CKQBaseView* view, CScrAnlScript& script, bool editable)>;
void SetScriptSubEditorMaker(ScriptSubEditorMaker maker);
