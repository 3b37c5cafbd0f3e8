#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "instrument/config/inst_config_base.h"

class CInstrumentSystemBase;

/// Brings up the units of one kind, one after another, and owns them.
class CInitStartupType {
 public:
  static constexpr int kSlotCount = 6;

  using StartRoutine = std::function<void(CInitStartupType&)>;
  /// Starts the unit with this number, counted from 1. However that ends, `StartNextUnit` follows.
  using CreateRoutine = std::function<void(int unitNumber)>;

  virtual ~CInitStartupType();

  static CInitStartupType& GetKind(EUnitKind kind);
  /// Has the main window call `RunStart` from the event loop, which runs `routine`. Unit n gets the menu template
  /// `menuBase` + n - 1.
  static void PostStart(StartRoutine routine, EUnitKind kind, unsigned menuBase);
  /// The kinds come up in turn: the degas units once the analyzers have started, have been given up, or wait for their
  /// network. Until then the start of a later kind waits, and follows from the event loop.
  static void RunStart(EUnitKind kind);
  /// Whether the program may end. While units are at work the operator is asked, once; none is the standard question.
  static bool QueryCloseAllKinds(TextId question = TextId::None);
  /// Deletes every unit, also one that is still starting.
  static void CloseAllUnitSystems();
  /// Closes the windows of every unit, for when the user changes.
  static void NotifyAllControllers();

  /// The key in the private settings that says how many units there are.
  virtual CStr GetCountKey() const = 0;
  virtual CStr GetSectionName(int unitNumber) const = 0;

  /// Reads the number of units, runs `hook` if there is one, and starts the first unit.
  void StartUnits(CreateRoutine create, const StartRoutine& hook, int maximum);
  /// Goes on with the unit after this one, or ends the sequence.
  void StartNextUnit(int finishedUnitNumber);
  /// Lets the next kind start: every unit of this one has started or been given up, or one waits for its network,
  /// which may take any time.
  void LetNextKindStart();
  /// Starts a unit that has been added to the settings while the program runs.
  void RecountAndAdd(CreateRoutine create, int unitNumber);
  void ReadUnitCount(int maximum);
  /// The number of units that the settings give, before the maximum; none when the key is missing or holds anything
  /// but a whole number from 0 up, which starts no unit.
  std::optional<int> ReadCountSetting() const;
  int GetMaximumUnits() const { return maximumUnits_; }
  int GetConfiguredUnits() const { return configuredUnits_; }

  /// Owns a system while its unit starts, until `AttachUnit` or `DiscardStartingUnit`.
  void HoldStartingUnit(std::unique_ptr<CInstrumentSystemBase> system);
  void DiscardStartingUnit(const CInstrumentSystemBase* system);
  /// Moves a starting system into its slot, and gives it its menu. An index beyond the maximum changes nothing.
  void AttachUnit(int index, CInstrumentSystemBase* system);
  /// Takes the system's menu away and deletes it.
  void RemoveUnit(const CInstrumentSystemBase* system, bool closeIfLast);

  /// Null for an empty slot.
  CInstrumentSystemBase* GetUnitSystem(int index) const;
  bool ContainsSystem(const CInstrumentSystemBase* system) const { return FindSlot(system) >= 0; }
  bool HasUnits() const;

 protected:
  CInitStartupType();

  /// Where in the menu bar the menu of a slot stands.
  virtual int GetMenuPosition(int index) const = 0;
  virtual void CloseIfNoUnits() {}

 private:
  int FindSlot(const CInstrumentSystemBase* system) const;
  void CloseUnitSystems();
  /// The kind that comes up after this one, or null.
  CInitStartupType* NextKind() const;
  static void ForgetStartOrder();

  std::array<std::unique_ptr<CInstrumentSystemBase>, kSlotCount> slots_;
  std::vector<std::unique_ptr<CInstrumentSystemBase>> starting_;
  StartRoutine start_;
  CreateRoutine create_;
  bool sequenceRuns_ = false;
  /// From `PostStart` until `LetNextKindStart`.
  bool holdsNextKind_ = false;
  /// The start has been posted while an earlier kind held it.
  bool waitsForEarlierKind_ = false;
  int maximumUnits_ = 0;
  int configuredUnits_ = 0;
  unsigned menuBase_ = 0;
};
