#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "foundation/records/data_container.h"

class CReportOptionsTable;

/// The value with that many decimals, in the user's notation; empty for decimals outside 0 to 9.
CStr FormatFixed(double value, int decimals);

/// A statistic's cell: its figure and unit, or only the verdict line that stands in the unit's place.
CStr ScrStatCellText(const CStr& value, const CStr& unit);

/// What a statistics item keeps for each of its statistics: whether it is shown, with how many decimals and under
/// which label, and two pairs of limits, each limit with the message for a value beyond it.
class CScrStatSettings {
 public:
  struct SPair {
    std::deque<bool> lowerOn, upperOn;
    std::vector<double> lower, upper;
    std::vector<CStr> belowLower, aboveUpper;
  };
  /// The verdict texts of the first and the second pair when their messages are empty.
  struct SVerdictTexts {
    TextId firstPairFails;
    TextId secondPairFails;
    TextId passed;
  };
  using ValueFormatter = std::function<CStr(double)>;

  explicit CScrStatSettings(std::size_t count);

  std::size_t GetCount() const { return shown_.size(); }
  void SetDefaults();

  /// The shown flags, signed 16-bit each; an older record holds fewer, and the others are off.
  void ReadShown(ByteReader& in, std::size_t stored);
  void WriteShown(ByteWriter& out) const;
  void ReadPair(ByteReader& in, int pair);
  void WritePair(ByteWriter& out, int pair) const;
  /// Digits and label of each statistic in turn.
  void ReadTexts(ByteReader& in);
  void WriteTexts(ByteWriter& out) const;
  /// Digits of 2 and labels of 16 narrow characters, as older records hold them.
  void ReadNarrowTexts(ByteReader& in);
  /// Below-lower and above-upper messages of the first pair, then of the second.
  void ReadMessages(ByteReader& in);
  void WriteMessages(ByteWriter& out) const;
  /// The body that the statistics items share since their choice of data became a record of its own: the choice,
  /// the shown flags, the title, both limit pairs, the digits and labels, and the messages.
  bool ReadBody(ByteReader& in, CDataContainer& choice, CStr& title);
  bool WriteBody(ByteWriter& out, const CDataContainer& choice, const CStr& title) const;
  /// Of the strings that WriteTexts and WriteMessages write.
  std::uint32_t GetTextsSize() const;

  bool IsShown(std::size_t i) const { return shown_[i]; }
  void SetShown(std::size_t i, bool shown) { shown_[i] = shown; }
  bool* ShownFlag(std::size_t i) { return &shown_.at(i); }
  CStr& Digits(std::size_t i) { return digits_[i]; }
  const CStr& Digits(std::size_t i) const { return digits_[i]; }
  CStr& Label(std::size_t i) { return labels_[i]; }
  const CStr& Label(std::size_t i) const { return labels_[i]; }
  SPair& Pair(int pair) { return pairs_[pair]; }
  const SPair& Pair(int pair) const { return pairs_[pair]; }
  /// Whether any of the statistic's four limits is on.
  bool HasLimits(std::size_t i) const;
  /// Trims the digits of every statistic.
  void TrimDigits();

  /// The decimals that the digits ask for, or -1 when they are empty, not a number or outside 0 to 9.
  int GetDecimals(std::size_t i) const;
  /// The value with the statistic's decimals, else in `fallback`.
  CStr FormatValue(std::size_t i, double value, const ValueFormatter& fallback) const;
  /// The same without the blanks of a column's format, for a figure within a line of text.
  CStr FormatFigure(std::size_t i, double value, const ValueFormatter& fallback) const;
  /// The first limit that `value` passes: the upper, then the lower of the first pair, then of the second.
  CStr GetVerdict(std::size_t i, double value, const SVerdictTexts& texts) const;
  /// The verdict, value and unit, and what the limits of both pairs are. A `notJudged` text stands in the verdict's
  /// place for a value that no limit can judge, which is then not compared with them.
  CStr GetVerdictLine(std::size_t i, double value, const CStr& valueText, const CStr& unit,
                      const ValueFormatter& fallback, const CStr& notJudged = {}) const;
  /// The limits of one pair for the options listing: " " when neither is on.
  CStr GetListingLimits(std::size_t i, int pair, const CStr& unit, const ValueFormatter& fallback) const;
  /// The rows of the options listing for one statistic that is shown: yes with its digits and label, then the limits.
  void AddListingRows(CReportOptionsTable& list, std::size_t i, const CStr& label, const CStr& unit,
                      const ValueFormatter& fallback) const;

 private:
  std::deque<bool> shown_;  // Not vector<bool>: editors bind fields to each flag.
  std::vector<CStr> digits_;
  std::vector<CStr> labels_;
  SPair pairs_[2];
};
