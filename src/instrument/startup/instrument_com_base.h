#pragma once

#include <iosfwd>

#include "platform/observer_list.h"

class CInstrumentSystemBase;

/// What holds a link for the instrument systems on it. They share its ownership.
class CInstrumentComBase {
 public:
  CInstrumentComBase() = default;
  CInstrumentComBase(const CInstrumentComBase&) = delete;
  CInstrumentComBase& operator=(const CInstrumentComBase&) = delete;
  virtual ~CInstrumentComBase() = default;

  // The systems call these themselves.
  void Register(CInstrumentSystemBase* system) { systems_.Add(system); }
  void Unregister(CInstrumentSystemBase* system) { systems_.Remove(system); }

  /// Closes every system because the link has failed. That deletes this object, unless one of them had not joined the
  /// program yet.
  void CloseAllSystems();
  /// Lists the boards that the unit has reported.
  virtual void WriteBoardInventory(std::wostream&) const {}

 private:
  ObserverList<CInstrumentSystemBase> systems_;
};
