#pragma once

#include <memory>

#include "foundation/str.h"

class CInstConfigBase;

namespace CFmtNum {

/// What a token adds to the values that are stored with an event.
enum class EValueKind { Number = 0, Text = 1, None = 2 };

/// Formats one kind of bracketed token, such as "[PR2]", in the template of an event message.
class CExpandType {
 public:
  struct SFormatted {
    CStr text;
    double number = 0;  ///< Is stored with the event in place of the value.
  };

  virtual ~CExpandType() = default;

  virtual SFormatted Format(double /*value*/) const { return {}; }
  virtual CStr FormatWithUnits(double /*value*/, const CInstConfigBase& /*config*/) const { return {}; }
  virtual CStr GetText() const { return {}; }
  virtual CStr GetTextWithUnits(const CInstConfigBase& /*config*/) const { return {}; }

  /// Whether the token consumes a number, and so expands through `Format` in place of `GetText`.
  virtual bool TakesNumber() const = 0;
  /// Whether the token needs the instrument's configuration, and so expands through the `WithUnits` operations.
  virtual bool UsesUnits() const = 0;
  virtual EValueKind GetValueKind() const = 0;
  /// The one instance of the class, which the registry keeps.
  virtual std::shared_ptr<const CExpandType> GetShared() const = 0;
};

/// Binds a token, brackets included and in any case, to a type. A token that is registered already keeps its type.
void RegisterExpandType(const CStr& token, const CExpandType& type);

/// The type of a token written in any case; null when there is none.
const CExpandType* FindExpandType(const CStr& token);

}  // namespace CFmtNum
