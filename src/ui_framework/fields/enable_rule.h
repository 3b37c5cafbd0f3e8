#pragma once

#include <functional>

/// Rules by which a check box or a radio group enables other fields.
namespace NKQActionField {

/// Of a radio group's rules for one target, the "when" rules combine with or, the "unless" rules with and.
enum class EVerdict {
  WhenMet = 0,
  WhenNotMet = 1,
  UnlessNotMet = 2,
  UnlessMet = 3,
};

using SEnableIf = std::function<EVerdict()>;

constexpr EVerdict When(bool condition) { return condition ? EVerdict::WhenMet : EVerdict::WhenNotMet; }
constexpr EVerdict Unless(bool condition) { return condition ? EVerdict::UnlessNotMet : EVerdict::UnlessMet; }
constexpr bool Enables(EVerdict verdict) { return verdict == EVerdict::WhenMet || verdict == EVerdict::UnlessMet; }

}  // namespace NKQActionField
