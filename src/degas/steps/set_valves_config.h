#pragma once

#include "script_tests/set_valves.h"

/// The nine valves of a degas unit for the set-valves step: the ports' valves 0 to 5, then the unit's valves 6 to 8,
/// named "1" to "9". Shared by every set-valves step of every degas script.
class CScrDSGSetValvesConfig final : public NScrSetValves::CConfig {
 public:
  CScrDSGSetValvesConfig();

  CStr GetKindName() const override;
  std::uint16_t GetTypeId() const override;
  const NScrSetValves::SValveTable& GetValveTable() const override { return table_; }
  CStr GetValveName(std::uint32_t number) const override;
  std::uint8_t GetVersion() const override { return 1; }
  bool ReadStates(ByteReader& in, std::uint8_t storedVersion, NScrSetValves::SScrState& states) const override;
  bool WriteStates(ByteWriter& out, const NScrSetValves::SScrState& states) const override;
  /// One command: the valves to open, those to close, and an empty third list.
  void AppendCommands(CScrScriptBase& script, const std::vector<std::uint32_t>& numbers,
                      const NScrSetValves::SScrState& states) const override;

 private:
  NScrSetValves::SValveTable table_;
};
