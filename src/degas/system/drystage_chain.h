#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "degas/unit/degas_unit_system.h"
#include "platform/posted_calls.h"
#include "ui_framework/menus/menu_template.h"

class CInstrumentSystem529;
class QMenu;
class QWidget;

/// The commands of the Degas menu.
namespace chain_command {
inline constexpr CommandId AddUnit = 3005;
inline constexpr CommandId RemoveUnit = 3006;
/// Connect for unit n is this + n.
inline constexpr CommandId ConnectBase = 3010;
}  // namespace chain_command

/// The degas units that are configured on this computer: their sections of the settings, packed and counted, the
/// Degas menu with a submenu for each unit, and adding, removing and connecting units. There is one chain, from
/// `PrepareDrystageChain` or `InitDrystageChain` to `DestroyChain`.
class CDrystageChain {
 public:
  static constexpr int kMaxUnits = 4;
  /// The sections that are packed and counted; units beyond `kMaxUnits` are never started.
  static constexpr int kSections = 6;

  struct SSetup {
    /// Makes the instrument system of each unit that starts.
    DegasSystemMaker makeSystem;
    /// Starts the unit with this number alone; by default as the start-up does.
    std::function<void(int)> startUnit;
    /// Hears the number of configured units whenever it may have changed.
    std::function<void(int)> onCountChanged;
  };

  /// Puts the Degas menu into the menu bar, packs the sections, and has the configured units start from the event
  /// loop.
  static CDrystageChain& InitDrystageChain(SSetup setup);
  /// Only puts the Degas menu into the menu bar, so that a main window that is still to be painted shows it from its
  /// first paint; `Start` does the rest.
  static CDrystageChain& PrepareDrystageChain(SSetup setup);
  /// Null when there is no chain.
  static CDrystageChain* GetChain();
  static void DestroyChain();

  CDrystageChain(const CDrystageChain&) = delete;
  CDrystageChain& operator=(const CDrystageChain&) = delete;
  ~CDrystageChain();

  /// Packs the sections and has the configured units start from the event loop, the first time only.
  void Start();

  /// Gives the unit the first free section and a free address, and starts it. The operator is told when there is no
  /// room or no address.
  void AddUnit(const CStr& serial);
  /// Takes the unit out of the program, connected or not, and empties its section. `index` counts from 0.
  void RemoveUnit(int index);
  /// The same, from the event loop, for a caller that the removal deletes.
  void RemoveUnitLater(int index);
  /// Counts the configured sections and, with `move`, moves them down into the gaps, keeping their order.
  void CompactSections(bool move);
  /// The indexes of the sections that name a serial number.
  std::vector<int> ListConfiguredSlots() const;
  int GetUnitCount() const { return count_; }
  /// Null when the unit has not joined the program.
  CInstrumentSystem529* GetUnitSystem(int index) const;
  void SetUnitStarting(int index, bool starting);
  /// While a unit starts or a dialog of the chain is open, units are neither added, removed nor connected.
  bool IsBusy() const;

  /// Offers to connect a unit that has been given up.
  void InsertUnitMenu(int unitNumber);
  bool HasConnectMenu(int unitNumber) const;
  /// Puts the submenu of a connected unit in its place.
  void InsertUnitPopup(int unitNumber, const std::vector<menu::Entry>& entries);
  /// Takes the unit's submenu away, whichever it is.
  void RemoveUnitMenu(int unitNumber);
  /// Where a submenu of the unit goes, so that the units stand in the order of their captions; -1 without a menu.
  int GetUnitMenuPosition(int unitNumber) const;

  /// What speaks against adding a unit of this serial number; empty when nothing does. The checks that need the other
  /// programs' settings are the add dialog's.
  CStr CheckNewSerial(const CStr& serial) const;
  void OnDialogOpened(QWidget* dialog, bool adding);

 private:
  explicit CDrystageChain(SSetup setup);

  QMenu* GetPopup() const;
  void UpdateMenu();
  void Connect(int unitNumber);
  void ShowAddDialog();
  void ShowRemoveDialog();

  SSetup setup_;
  bool started_ = false;
  int count_ = 0;
  std::array<bool, kSections> starting_{};
  std::array<bool, kSections> connectInserted_{};
  QPointer<QWidget> addDialog_;
  QPointer<QWidget> removeDialog_;
  PostedCalls posted_;
};
