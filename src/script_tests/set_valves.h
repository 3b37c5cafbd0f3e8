#pragma once

#include <array>
#include <memory>
#include <vector>

#include "script_tests/anl_step.h"

/// The step that puts valves into a chosen state, or leaves them as they are. What depends on the kind of unit (its
/// valves, their names, the editor's controls, how the states are stored and which command they become) comes from a
/// configuration that the step shares with all its copies.
namespace NScrSetValves {

/// The first two are the unit's own two states of a valve.
enum class EValveState : std::uint16_t { First = 0, Second = 1, Unchanged = 2, NoGroup = 3 };

/// The step's data: a state for each valve of the configuration, and one for the extra group, which is `NoGroup` when
/// the configuration has none.
struct SScrState {
  std::vector<EValveState> valves;
  EValveState extra = EValveState::NoGroup;

  bool operator==(const SScrState&) const = default;
};

/// What the editor shows, and which valves there are.
struct SValveTable {
  static constexpr int kNoControl = -1;

  struct SValve {
    std::uint32_t number = 0;
    std::array<int, 3> controls{};  ///< The radio buttons of the three states, in ascending order.
  };

  std::vector<SValve> valves;
  std::array<int, 3> extraControls{kNoControl, kNoControl, kNoControl};
  int templateId = 0;
  int allSecondId = kNoControl;  ///< The buttons that put every valve into that state.
  int allUnchangedId = kNoControl;
  int copyPreviousId = kNoControl;  ///< Takes the states of the script's set-valves step before this one.
  int allFirstId = kNoControl;

  bool HasExtraGroup() const { return extraControls[0] != kNoControl; }
};

/// A kind of unit's valves.
class CConfig {
 public:
  virtual ~CConfig() = default;

  virtual CStr GetKindName() const;
  virtual CStr GetExtraName() const;
  virtual std::uint16_t GetTypeId() const = 0;
  virtual const SValveTable& GetValveTable() const = 0;
  virtual CStr GetValveName(std::uint32_t number) const = 0;
  /// The version of the step's record.
  virtual std::uint8_t GetVersion() const = 0;
  virtual bool ReadStates(ByteReader& in, std::uint8_t storedVersion, SScrState& states) const = 0;
  virtual bool WriteStates(ByteWriter& out, const SScrState& states) const = 0;
  /// `numbers` are the table's valve numbers, in its order.
  virtual void AppendCommands(CScrScriptBase& script, const std::vector<std::uint32_t>& numbers,
                              const SScrState& states) const = 0;
};

class CStep final : public CScrAnlStep {
 public:
  explicit CStep(std::shared_ptr<const CConfig> config);

  void SetDefaults() override;
  std::uint8_t GetVersion() const override { return config_->GetVersion(); }
  bool ReadData(ByteReader& in) override { return config_->ReadStates(in, StoredVersion(), state_); }
  bool WriteData(ByteWriter& out) const override { return config_->WriteStates(out, state_); }

  std::uint16_t GetTypeId() const override { return config_->GetTypeId(); }
  std::unique_ptr<CScrAnlStep> Clone() const override { return std::make_unique<CStep>(*this); }
  void AppendCommands(CScrScriptBase& script, std::uint16_t firstPrompt, CScrRecordBlockList& blocks) const override;
  bool HasEditor() const override { return true; }
  /// The editor can take the states of the nearest set-valves step before this one.
  bool EditInScript(QWidget* parent, bool editable, CScrRecordBlockList* blocks, bool isNew, Steps steps,
                    std::uint16_t index) override;

  CStr GetKindName() const override { return config_->GetKindName(); }
  /// "Open valve 3. Close valve 5. ": the valves that change.
  CStr GetDescription() const override;
  CStr GetReportText() const override { return GetDescription(); }

  const CConfig& GetConfig() const { return *config_; }
  SScrState& GetState() { return state_; }
  const SScrState& GetState() const { return state_; }

 private:
  std::shared_ptr<const CConfig> config_;
  SScrState state_;
};

/// Edits a step's states, with buttons that set them all and, given a `previous` step's states, one that copies them.
/// OK writes the edited states into `state`.
bool EditValves(QWidget* parent, const CConfig& config, SScrState& state, const SScrState* previous, bool editable);

}  // namespace NScrSetValves
