#pragma once

#include <string_view>

#include "numerics/sym_expression.h"

class CStr;

/// Parses a formula such as "2*pi*r^2". Unary minus binds tightest (-2^2 is 4), then "^" (grouping to the right), then
/// "*" and "/", then "+" and "-".
///
/// `errorText` receives one line for each error, and `error` says whether there was any. An unknown constant counts as
/// 0 and an unknown function as its argument, and parsing goes on; any other error gives the constant 0.
CSymExpression ParseSymExpression(std::string_view text, const CSymExpressionContext& context, bool& error,
                                  CStr& errorText);
