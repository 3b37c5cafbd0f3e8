#pragma once

#include <concepts>
#include <memory>

#include "foundation/str.h"

/// A text template with Boost.Format's directives ("%1%", "%s", "%.2f"), which is compiled in one place only:
///
///     CStr message = LoadFormat(text::SaveFailed) % file.GetPath();
///
/// Too few or too many arguments and bad directives are no errors.
class Format {
 public:
  Format(const CStr& pattern, wchar_t decimalPoint);
  Format(const Format& other);
  Format& operator=(const Format&) = delete;
  ~Format();

  Format& operator%(const CStr& text);
  Format& operator%(wchar_t character) { return *this % CStr(&character, 1); }
  Format& operator%(char character) { return *this % static_cast<wchar_t>(character); }
  template <std::floating_point T>
  Format& operator%(T number) {
    return Feed(static_cast<double>(number));
  }
  template <std::integral T>
  Format& operator%(T number) {
    return Feed(static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number));
  }

  std::wstring Text() const;

 private:
  Format& Feed(double number);
  Format& Feed(int64_t number);
  Format& Feed(uint64_t number);

  struct Implementation;
  std::unique_ptr<Implementation> implementation_;
};

/// A template from a literal. Numbers get ".", as data files and settings need.
Format MakeFormat(const CStr& pattern);

/// A template from a numbered text. That is for the user, so numbers get the user's decimal point.
Format LoadFormat(TextId id);
