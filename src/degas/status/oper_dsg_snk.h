#pragma once

#include <cstdint>

#include "degas/channels/degas_messages.h"
#include "foundation/str.h"

class COperDSGSrc;

/// Hears what changes in a degas unit's status: each port's step and its text, the names and notes that the program
/// gives its ports, the configuration stamp and measured outgas rates. A sink hears the whole present state when it
/// registers, and may register and destroy sinks while it hears of a change.
class COperDSGSnk {
 public:
  COperDSGSnk() = default;
  COperDSGSnk(const COperDSGSnk&) = delete;
  COperDSGSnk& operator=(const COperDSGSnk&) = delete;
  virtual ~COperDSGSnk();

  /// Starts listening to `source`, or to the one given before when it is null.
  void Register(COperDSGSrc* source = nullptr);
  void Unregister();
  /// Delivers the present state again.
  void Refresh();
  COperDSGSrc* GetSource() const { return source_; }

  virtual void OnConfigurationStamp(std::uint16_t /*stamp*/) {}
  virtual void OnPortStatus(std::uint32_t /*port*/, EDSGStep /*step*/, const CStr& /*text*/) {}
  virtual void OnPortMessage(std::uint32_t /*port*/, const CStr& /*name*/) {}
  virtual void OnOutgasRate(float /*rate*/) {}
  /// What the program has to say of the port beyond its step, or nothing. Heard after the items of an update.
  virtual void OnPortNote(std::uint32_t /*port*/, const CStr& /*note*/) {}
  /// After the items of an update that changed anything.
  virtual void OnAnyChange() {}

 private:
  friend class COperDSGSrc;

  COperDSGSrc* source_ = nullptr;
};
