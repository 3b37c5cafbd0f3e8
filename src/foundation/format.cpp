#include "foundation/format.h"

#include <boost/format.hpp>
#include <locale>

#include "platform/user_locale.h"

namespace {

class DecimalMark final : public std::numpunct<wchar_t> {
 public:
  explicit DecimalMark(wchar_t mark) : mark_(mark) {}

 private:
  wchar_t do_decimal_point() const override { return mark_; }
  wchar_t mark_;
};

std::locale LocaleWith(wchar_t decimalPoint) {
  if (decimalPoint == L'.') return std::locale::classic();
  return {std::locale::classic(), new DecimalMark(decimalPoint)};
}

}  // namespace

struct Format::Implementation {
  boost::wformat format;
};

Format::Format(const CStr& pattern, wchar_t decimalPoint)
    : implementation_(new Implementation{boost::wformat(L"", LocaleWith(decimalPoint))}) {
  implementation_->format.exceptions(boost::io::no_error_bits);
  implementation_->format.parse(pattern.Str());
}

Format::Format(const Format& other) : implementation_(std::make_unique<Implementation>(*other.implementation_)) {}

Format::~Format() = default;

Format& Format::operator%(const CStr& text) {
  implementation_->format % text.Str();
  return *this;
}

Format& Format::Feed(double number) {
  implementation_->format % number;
  return *this;
}

Format& Format::Feed(int64_t number) {
  implementation_->format % number;
  return *this;
}

Format& Format::Feed(uint64_t number) {
  implementation_->format % number;
  return *this;
}

std::wstring Format::Text() const { return implementation_->format.str(); }

Format MakeFormat(const CStr& pattern) { return {pattern, L'.'}; }

Format LoadFormat(TextId id) { return {id, DecimalPoint()}; }
