#include "degas/steps/dsg_step.h"

#include <limits>

#include "degas/script/script_dsg.h"

CScrScriptDSG* AsDegasScript(CScrScriptBase& script) { return dynamic_cast<CScrScriptDSG*>(&script); }

namespace {

template <class Int>
Int Truncated(double value) {
  if (!(value > std::numeric_limits<Int>::lowest())) return value < 0 ? std::numeric_limits<Int>::lowest() : Int{0};
  if (value >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

}  // namespace

std::uint16_t TruncatedU16(double value) { return Truncated<std::uint16_t>(value); }
std::int32_t TruncatedI32(double value) { return Truncated<std::int32_t>(value); }
