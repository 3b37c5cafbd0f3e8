#pragma once

#include <array>

/// How an old report-options record handed its selection to the summary report: report types put one flag into
/// table A as they read their own record, and one into table B when the old record had them selected. Both are
/// shared by the whole program and all clear at the start.
class CSummaryLegacyFlags {
 public:
  enum ETable { A = 0, B = 1 };
  static constexpr int kCount = 10;

  /// An index outside the tables reads clear and is not written.
  static bool Get(ETable table, int index);
  static void Set(ETable table, int index, bool on);
  /// Whether both tables have the flag set.
  static bool IsSelected(int index) { return Get(A, index) && Get(B, index); }
  static void Clear();

 private:
  static std::array<std::array<bool, kCount>, 2>& Tables();
};
