#include "foundation/text_scan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <string>

#include "foundation/format.h"
#include "texts/text_files.h"

namespace {

constexpr unsigned char kSuperscriptThree = 0xB3;
constexpr unsigned char kUtf8Lead = 0xC2;
constexpr int kCaseDistance = 32;
constexpr std::size_t kPairLineLimit = 1007;
constexpr std::size_t kLineBuffer = 1000;

unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + kCaseDistance : c; }

/// The length of the match of `keyword` at the start of `text`, or 0.
std::size_t MatchAt(std::string_view text, std::string_view keyword) {
  std::size_t at = 0;
  for (const char k : keyword) {
    if (at >= text.size()) return 0;
    const auto key = static_cast<unsigned char>(k);
    const auto c = static_cast<unsigned char>(text[at]);
    if (key == kSuperscriptThree && c == kUtf8Lead && at + 1 < text.size() &&
        static_cast<unsigned char>(text[at + 1]) == kSuperscriptThree) {
      at += 2;
      continue;
    }
    if (Lower(c) != Lower(key)) return 0;
    ++at;
  }
  return at;
}

bool IsSeparator(char c) { return c == ' ' || c == ',' || c == '\t' || c == '\n'; }

/// Like "%lf": a leading number, whatever follows it.
bool LeadingNumber(std::string_view token, double& value) {
  if (!token.empty() && token.front() == '+') token.remove_prefix(1);
  return std::from_chars(token.data(), token.data() + token.size(), value).ec == std::errc();
}

bool IsLineSeparator(char c) { return IsSeparator(c) || c == '\r'; }

/// The token that starts at `at` after any separators, and where it ends.
std::string_view NextToken(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsLineSeparator(line[at])) ++at;
  const std::size_t start = at;
  while (at < line.size() && !IsLineSeparator(line[at])) ++at;
  return line.substr(start, at - start);
}

/// How much of the token a number takes from its start; 0 when it does not begin with one.
std::size_t NumberLength(std::string_view token, double& value) {
  const std::size_t sign = !token.empty() && token.front() == '+' ? 1 : 0;
  const char* first = token.data() + sign;
  const auto [end, error] = std::from_chars(first, token.data() + token.size(), value);
  return error == std::errc() ? static_cast<std::size_t>(end - token.data()) : 0;
}

/// Whether a token is meant as a number: it begins with a digit, after a sign or a point, or it names a value that is
/// no finite number. Words that merely begin with "inf" or "nan", as in a note, are text.
bool LooksLikeNumber(std::string_view token) {
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) token.remove_prefix(1);
  if (!token.empty() && token.front() == '.') token.remove_prefix(1);
  if (!token.empty() && token.front() >= '0' && token.front() <= '9') return true;
  std::string lower(token);
  for (char& c : lower) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
  return lower == "nan" || lower == "inf" || lower == "infinity" || lower.starts_with("nan(");
}

bool IsWholeFiniteNumber(std::string_view token, double& value) {
  return !token.empty() && NumberLength(token, value) == token.size() && std::isfinite(value);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// Passes over digits; false when there are none.
bool SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

/// Reads "[sign]digits[,digits][exponent]" at `at`, and gives the place of its comma, or npos without one.
bool SkipDecimalCommaNumber(std::string_view text, std::size_t& at, std::size_t& comma) {
  comma = std::string_view::npos;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  if (!SkipDigits(text, at)) return false;
  if (at < text.size() && text[at] == ',') {
    comma = at++;
    if (!SkipDigits(text, at)) return false;
  }
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (!SkipDigits(text, at)) return false;
  }
  return true;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
}

}  // namespace

ENumberLine ScanNumberPair(std::string_view line, double& x, double& y) {
  std::size_t at = 0;
  const std::string_view first = NextToken(line, at);
  if (!LooksLikeNumber(first)) return ENumberLine::NoPair;
  const std::string_view second = NextToken(line, at);
  double px = 0;
  double py = 0;
  if (!IsWholeFiniteNumber(first, px) || !IsWholeFiniteNumber(second, py)) return ENumberLine::Malformed;
  x = px;
  y = py;
  return ENumberLine::Pair;
}

int CountNumberTokens(std::string_view line) {
  int count = 0;
  std::size_t at = 0;
  for (std::string_view token = NextToken(line, at); !token.empty(); token = NextToken(line, at)) {
    if (LooksLikeNumber(token)) ++count;
  }
  return count;
}

namespace {

/// Two numbers that may each have a decimal comma, apart by blanks, tabs or a semicolon, and nothing else: their commas
/// (npos for one without) and the semicolon (npos without one). False for any other line.
bool ReadCommaPair(std::string_view line, std::array<std::size_t, 2>& commas, std::size_t& semicolon) {
  std::size_t at = 0;
  semicolon = std::string_view::npos;
  SkipBlanks(line, at);
  if (!SkipDecimalCommaNumber(line, at, commas[0])) return false;
  const std::size_t separator = at;
  SkipBlanks(line, at);
  if (at < line.size() && line[at] == ';') {
    semicolon = at++;
    SkipBlanks(line, at);
  }
  if (at == separator || !SkipDecimalCommaNumber(line, at, commas[1])) return false;
  SkipBlanks(line, at);
  return at == line.size();
}

}  // namespace

std::string WithDecimalPoints(std::string_view line) {
  std::array<std::size_t, 2> commas{};
  std::size_t semicolon = 0;
  if (!ReadCommaPair(line, commas, semicolon) || commas == std::array{std::string_view::npos, std::string_view::npos})
    return {};
  std::string written(line);
  for (const std::size_t comma : commas) {
    if (comma != std::string_view::npos) written[comma] = '.';
  }
  // Written so that it is read: a semicolon parts no numbers here.
  if (semicolon != std::string_view::npos) written[semicolon] = ' ';
  return written;
}

bool IsWholeNumberPair(std::string_view line) {
  std::array<std::size_t, 2> commas{};
  std::size_t semicolon = 0;
  return ReadCommaPair(line, commas, semicolon) && semicolon == std::string_view::npos &&
         commas == std::array{std::string_view::npos, std::string_view::npos};
}

std::int64_t FindKeyword(std::istream& in, std::string_view keyword, std::int64_t from) {
  if (keyword.empty()) return -1;
  in.clear();
  if (from != -1) in.seekg(from);
  const std::int64_t start = in.tellg();
  if (start < 0) {
    in.clear();
    return -1;
  }
  const std::string rest{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.clear();
  const auto first = static_cast<unsigned char>(keyword.front());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const auto c = static_cast<unsigned char>(rest[i]);
    if (c != first && c != first - kCaseDistance) continue;
    if (const std::size_t length = MatchAt(std::string_view(rest).substr(i), keyword)) {
      const std::int64_t after = start + static_cast<std::int64_t>(i + length);
      in.seekg(after);
      return after;
    }
  }
  in.seekg(start);
  return -1;
}

bool ParseNumberPair(std::string_view line, double& x, double& y) {
  line = line.substr(0, kPairLineLimit);
  std::array<double, 2> values{};
  std::size_t found = 0;
  std::size_t at = 0;
  while (found < values.size()) {
    while (at < line.size() && IsSeparator(line[at])) ++at;
    if (at == line.size()) return false;
    std::size_t end = at;
    while (end < line.size() && !IsSeparator(line[end])) ++end;
    if (!LeadingNumber(line.substr(at, end - at), values[found++])) return false;
    at = end;
  }
  x = values[0];
  y = values[1];
  return true;
}

bool ReadNumberPairs(std::istream& in, std::vector<double>& x, std::vector<double>& y, std::size_t maxPairs,
                     std::int64_t end, std::vector<int>* lines) {
  if (end < -1) return false;
  std::int64_t position = in.tellg();
  if (position < 0) return false;
  std::int64_t afterLastPair = position;
  std::array<char, kLineBuffer> buffer{};
  std::size_t held = std::min(x.size(), y.size());
  int line = 0;
  while (in.good() && held < maxPairs) {
    // A line of the buffer's length less one or more does not fit with its end.
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size() - 1));
    const auto taken = static_cast<std::int64_t>(in.gcount());
    if (in.fail()) break;  // Nothing left, or a line too long for the buffer.
    position += taken;
    ++line;
    if (end != -1 && position > end) {
      in.clear();
      in.seekg(afterLastPair);
      break;
    }
    double px = 0;
    double py = 0;
    if (ParseNumberPair(buffer.data(), px, py)) {
      x.push_back(px);
      y.push_back(py);
      if (lines) lines->push_back(line);
      ++held;
      afterLastPair = position;
    }
  }
  return true;
}

CStr DataFileNumber(double value) {
  std::array<char, 32> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return CStr::FromUtf8(std::string(digits.data(), error == std::errc() ? end : digits.data()));
}

CStr LineNumberList(const std::vector<int>& lines) {
  constexpr std::size_t kListed = 10;
  CStr listed;
  for (std::size_t i = 0; i < std::min(lines.size(), kListed); ++i) {
    if (i > 0) listed += L", ";
    listed += std::to_wstring(lines[i]);
  }
  if (lines.size() == 1) return LoadFormat(text::OneLineListed) % listed;
  if (lines.size() <= kListed) return LoadFormat(text::LinesListed) % listed;
  return LoadFormat(text::LinesListedAndMore) % listed % static_cast<int>(lines.size() - kListed);
}
