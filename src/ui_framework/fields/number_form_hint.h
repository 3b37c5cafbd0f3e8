#pragma once

#include "foundation/str.h"

template <class T>
class TFormatter;

/// Whether the text is a whole number as the user writes numbers, "70.000" in German: one that a formatter refuses only
/// because its type cannot hold it, so that it is out of range rather than no number.
bool IsWholeUserNumber(const CStr& text);

/// What to tell of a text that `formatter` does not read as a number, before the range that it takes. A number with
/// decimals, written as the user writes numbers, where only whole numbers are taken: that only whole numbers are taken.
/// A whole number that is out of the type's reach: nothing, as the range says it. Anything else is told how a number is
/// written in the user's locale, "Write numbers as 1.234,5 here.", as it is no number here, such as a decimal written
/// in another country's way; where only whole numbers are taken, the example has no decimals. Fields and grid cells say
/// the same. A number that would show as 0 without being 0, where the formatter refuses those, is told the least that
/// is taken.
template <class T>
CStr NumberFormHint(const TFormatter<T>& formatter, const CStr& text);

/// What to tell of a number that `formatter` refuses as it would show as 0 without being 0: the least that it takes.
template <class T>
CStr ShownAsZeroHint(const TFormatter<T>& formatter);
