#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/storage/subset_types.h"
#include "script_tests/anl_step.h"

/// The kinds of unit that run script tests. Any other number behaves as the analyzer.
enum class EScriptKind : std::int32_t { Analyzer = 0, Degas = 1 };

/// A value that the steps of a kind of unit can record, as its step library lists it.
struct SScrRecordItem {
  std::uint16_t nameId = 0;  ///< The text that names the value.
  std::uint16_t unitId = 0;  ///< The text of its unit.
  std::uint16_t width = 0;   ///< Of the printed value, in characters.
  std::uint16_t decimals = 0;
  bool exponent = false;  ///< Printed as 1.23e-04 rather than 0.0001.
  /// The unit kind whose active unit shows the value, which is recorded in that kind's internal unit; 0 for a value
  /// always shown in the unit that `unitId` names.
  std::int16_t unitKind = 0;
};

/// The units in which reports may show one recordable item: the text of each unit, and the factor that turns a value
/// as recorded into that unit. Either list may be empty; the longer one gives the number of choices.
struct SScrUnitChoices {
  std::vector<std::uint16_t> unitIds;
  std::vector<double> factors;
};

/// The steps that the scripts of one kind of unit can hold. Each step kind has a prototype, whose position is the type
/// id that a stored script records for the step; a step is made by cloning its prototype.
///
/// There is one library to a kind, made on first use and kept until `ReleaseScriptStepTables`. A library is empty until
/// the unit's start-up registers its steps.
class CScrStepLibrary {
 public:
  explicit CScrStepLibrary(int kind) : kind_(kind) {}
  CScrStepLibrary(const CScrStepLibrary&) = delete;
  CScrStepLibrary& operator=(const CScrStepLibrary&) = delete;
  ~CScrStepLibrary();

  /// Has the kind's script-test file types registered, then takes the prototypes over. Called once, by the start-up of
  /// the kind of unit.
  void Register(const CStr& name, std::uint16_t version, std::vector<std::unique_ptr<CScrAnlStep>> prototypes);
  void SetRecordItems(std::vector<SScrRecordItem> items) { items_ = std::move(items); }
  /// Offers other units for the items, one entry to an item in their order. A kind without them shows every item in
  /// its own unit.
  void SetUnitChoices(std::vector<SScrUnitChoices> choices) { unitChoices_ = std::move(choices); }
  bool HasUnitChoices() const { return !unitChoices_.empty(); }
  /// Null without a table of choices, or for an item beyond it.
  const SScrUnitChoices* GetUnitChoices(std::uint16_t item) const {
    return item < unitChoices_.size() ? &unitChoices_[item] : nullptr;
  }
  /// The names of the conditions under which a do-if block runs, by condition number.
  void SetConditionNames(std::map<std::uint32_t, TextId> names) { conditionNames_ = std::move(names); }
  /// Deletes the prototypes. Scripts made since keep their own steps.
  void Release() { prototypes_.clear(); }

  int GetKind() const { return kind_; }
  const CStr& GetName() const { return name_; }
  std::uint16_t GetVersion() const { return version_; }

  std::uint16_t GetStepCount() const { return static_cast<std::uint16_t>(prototypes_.size()); }
  /// Null for a type id that the library does not have.
  const CScrAnlStep* GetPrototype(std::uint16_t typeId) const;
  /// A new step of that type, with the prototype's data; null for a type id that the library does not have.
  std::unique_ptr<CScrAnlStep> CreateStep(std::uint16_t typeId) const;
  /// The first prototype that starts a do-if block, whose editor also edits the show-if conditions of report items.
  CScrAnlStep* FindDoIfPrototype() const;

  std::uint16_t GetRecordItemCount() const { return static_cast<std::uint16_t>(items_.size()); }
  /// Callers check the index against `GetRecordItemCount` first.
  const SScrRecordItem& GetRecordItem(std::uint16_t index) const { return items_[index]; }

  // The kind's script-test files.

  /// "*.DAV", or "*.DAV-529" for the degas units: the script-test documents.
  CStr GetScriptPattern() const;
  /// The analysis conditions, and the report options, stored alone.
  CStr GetConditionsPattern() const;
  CStr GetReportOptionsPattern() const;
  /// The subset type of a script-test document, which is also its file type.
  SubsetType GetDocumentTypeId() const;

  /// The names of the conditions, in the order of their numbers.
  void GetConditionNames(std::vector<CStr>& names) const;
  /// Empty for an index beyond the list.
  CStr GetConditionName(std::size_t index) const;

 private:
  bool IsDegas() const { return kind_ == static_cast<int>(EScriptKind::Degas); }

  int kind_;
  CStr name_;
  std::uint16_t version_ = 0;
  std::vector<std::unique_ptr<CScrAnlStep>> prototypes_;
  std::vector<SScrRecordItem> items_;
  std::vector<SScrUnitChoices> unitChoices_;
  std::map<std::uint32_t, TextId> conditionNames_;
};

/// The library of a kind of unit: the degas unit's for `EScriptKind::Degas`, the analyzer's for any other number.
CScrStepLibrary& GetScrStepLibrary(int kind);

/// Deletes the prototypes of every kind, once the main window has closed.
void ReleaseScriptStepTables();

/// Set by the program: registers the file types of a kind's script-test documents, which the library's registration
/// makes available.
void SetScriptTestFileTypesRegistrar(std::function<void(int kind)> registrar);
