#pragma once

#include <vector>

#include "foundation/file_spec.h"
#include "foundation/str.h"

/// The file types that a file selector offers, and the pattern now in force.
class CFileFilterList {
 public:
  struct SFilter {
    CStr description;
    CStr pattern;  ///< One or more wildcard patterns joined by "; ".

    std::vector<CStr> Patterns() const;
    bool operator==(const SFilter&) const = default;
  };

  const std::vector<SFilter>& GetFilters() const { return filters_; }
  void Clear() { filters_.clear(); }

  /// None of these adds a filter that is listed already.
  void Add(const CStr& description, const CStr& pattern);
  void AddAllFiles();
  /// Puts a filter in front that joins the patterns of all others; nothing when there are none.
  void AddCombined(const CStr& description);

  /// Whether some filter takes files of the path's extension.
  bool Matches(const CFileSpec& path) const;

  const CStr& GetCurrentPattern() const { return currentPattern_; }
  void SetCurrentPattern(const CStr& pattern) { currentPattern_ = pattern; }
  /// The current pattern's extension with its dot; empty when it is no single extension.
  CStr GetCurrentExtension() const;
  /// The position, from 1, of the first filter that ends in the current pattern's extension; 1 when none does.
  int GetCurrentIndex() const;

 private:
  std::vector<SFilter> filters_;
  CStr currentPattern_;
};
