#pragma once

/// Why a field's content cannot be accepted. Each code selects the text that the status line shows.
enum class EFieldError {
  None = 0,
  Empty = 1,
  OutOfRange = 2,
  Invalid = 3,
  /// Not a number, or a character that the field's filter rejects.
  BadCharacter = 4,
  /// Valid by itself, but at odds with a related field. Shown in yellow; all others in red.
  Conflict = 5,
  /// Refused by the owner of the field.
  Refused = 6,
  Duplicate = 7,
  MissingFolder = 8,
};
