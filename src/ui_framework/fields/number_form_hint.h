#pragma once

#include "foundation/str.h"

template <class T>
class TFormatter;

/// How a number is written in the user's locale, "Write numbers as 1.234,5 here.", told where a text is no number, such
/// as a decimal written in another country's way. Where only whole numbers are taken, the example has no decimals.
/// Fields and grid cells say the same.
template <class T>
CStr NumberFormHint(const TFormatter<T>& formatter);
