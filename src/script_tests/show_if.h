#pragma once

#include <array>
#include <vector>

#include "foundation/records/data_container.h"

class CReportOptionsTable;
class CScrCollectedData;
class QWidget;

/// What a condition must be for a do-if block to run, or for a report item to be shown.
enum class EConditionState : std::uint16_t { MustHold = 0, MustFail = 1, Ignored = 2 };

/// The requirements of a show-if condition: either "always", or a state for each of the kind's conditions, in the
/// order of their numbers. The count of conditions is fixed at construction and is not stored.
class CScrShowIfData final : public CDataContainer {
 public:
  explicit CScrShowIfData(std::size_t conditionCount) : states_(conditionCount) { SetDefaults(); }
  CScrShowIfData(const CScrShowIfData&) = default;
  /// Takes the flag and the states.
  CScrShowIfData& operator=(const CScrShowIfData& other);

  void SetDefaults() override;
  bool ReadData(ByteReader& in) override;
  bool WriteData(ByteWriter& out) const override;

  /// Whether the block runs, or the item shows, whatever the conditions.
  bool IsAlways() const { return always_; }
  void SetAlways(bool always) { always_ = always; }
  bool* GetAlwaysFlag() { return &always_; }
  std::size_t GetConditionCount() const { return states_.size(); }
  /// Callers keep `condition` below the count.
  EConditionState GetState(std::size_t condition) const { return states_[condition]; }
  void SetState(std::size_t condition, EConditionState state) { states_[condition] = state; }
  EConditionState* GetStateField(std::size_t condition) { return &states_[condition]; }

 private:
  bool always_ = true;
  std::vector<EConditionState> states_;
};

/// The number of show-if conditions of each kind of unit, which the kind's do-if step sets; 0 for a kind that has
/// none. The analyzer's is first.
std::array<std::size_t, 2>& ShowIfConditionCounts();

/// Holds a show-if condition: the base of the do-if step and of the items of script-defined reports.
class CScrShowIfBase {
 public:
  /// A `count` of 0 takes the kind's count; another becomes the kind's.
  CScrShowIfBase(int kind, std::size_t count = 0);
  CScrShowIfBase(const CScrShowIfBase&) = default;
  CScrShowIfBase& operator=(const CScrShowIfBase& other);
  virtual ~CScrShowIfBase() = default;

  int GetShowIfKind() const { return kind_; }
  CScrShowIfData& GetShowIfData() { return data_; }
  const CScrShowIfData& GetShowIfData() const { return data_; }

  /// Whether the conditions that held during the run agree: a condition must hold when its value is not 0. Without
  /// collected data every item is shown.
  bool Matches(const CScrCollectedData* data) const;
  /// Appends the names of the conditions that must hold and of those that must fail, joined by "," alone. Nothing for
  /// an item that is always shown.
  void GetConditionLists(CStr& mustHold, CStr& mustFail) const;
  /// The rows of the options listing that tell when the item is shown.
  void AddShowIfRows(CReportOptionsTable& list) const;
  /// Edits the condition with the editor of the kind's do-if step; false when there is none or the user cancelled.
  bool EditShowIf(QWidget* parent);
  /// The condition number of an older record, which named one condition that must hold: 0 for "always". A number
  /// beyond the kind's conditions leaves every one ignored.
  void SetFromConditionNumber(std::uint32_t number);
  /// Reads the condition of an item record stored at `version`: the whole condition from `firstFull` on, the single
  /// condition number of the version just before it, and nothing from earlier records.
  void ReadShowIf(ByteReader& in, std::uint8_t version, std::uint8_t firstFull);

 private:
  int kind_;
  CScrShowIfData data_;
};
