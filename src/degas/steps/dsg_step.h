#pragma once

#include "script_tests/anl_step.h"

class CScrScriptDSG;

/// The type ids of the degas steps: their positions in the degas step library.
namespace dsg_step {
enum Type : std::uint16_t {
  Comment = 0,
  RecordStart = 1,
  RecordStop = 2,
  Store = 3,
  Repeat = 4,
  RepeatStop = 5,
  Servo = 6,
  SetValves = 7,
  SetTemperatures = 8,
  Outgas = 9,
  Wait = 10,
  Count = 11,
};
}  // namespace dsg_step

/// What the steps of a degas script share: each has an editor and a kind name. `Self` is the step's own class, which
/// `Clone` copies.
template <class Self, std::uint16_t TypeId>
class TScrDSGStep : public CScrAnlStep {
 public:
  std::uint16_t GetTypeId() const final { return TypeId; }
  std::unique_ptr<CScrAnlStep> Clone() const final { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
  bool HasEditor() const final { return true; }
  /// Degas steps print as they list.
  CStr GetReportText() const final { return GetDescription(); }
};

/// The degas unit's script of a step's commands; null when the script is for another kind of unit, whose steps these
/// are not.
CScrScriptDSG* AsDegasScript(CScrScriptBase& script);

/// A stored number as the unit's whole number, cut towards zero and held to the type's range; NaN gives 0.
std::uint16_t TruncatedU16(double value);
std::int32_t TruncatedI32(double value);
