#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/records/point.h"
#include "report_model/items/curve_style.h"

// What a user's script has declared, as plain data.

struct SUDRError {
  CStr title;
  CStr standardOutput;
  CStr standardError;
  CStr combined;
};

struct SUDRCurve {
  static constexpr int32_t kAutomaticColor = -1;
  static constexpr int32_t kAutomaticMarker = 10;

  CStr name;
  bool firstYAxis = true;
  int32_t color = kAutomaticColor;
  ELineStyle lineStyle = ELineStyle::Solid;
  int32_t marker = kAutomaticMarker;  ///< Otherwise an `ECurveMarker`.
  EGraphType graphType = EGraphType::CurveAndPoints;
  std::vector<CKQPoint> points;
};

struct SUDRGraph {
  bool HasYYCurve() const;

  CStr title;
  CStr xLabel;
  CStr yLabel;
  CStr yyLabel;
  bool xLinear = true;
  bool yLinear = true;
  bool yyLinear = true;
  std::vector<SUDRCurve> curves;
};

struct SUDRSubTable {
  CStr name;
  std::vector<std::vector<CStr>> columns;  ///< Each begins with its header.
};

struct SUDRTable {
  CStr title;
  std::vector<SUDRSubTable> tables;
};

struct SUDRSummarySection {
  CStr name;
  std::vector<std::pair<CStr, CStr>> rows;
};

struct SUDRSummary {
  CStr title;
  std::vector<SUDRSummarySection> sections;
};

/// One page of a user-defined report. At most one of the four is set.
struct SUDROutputItem {
  std::shared_ptr<const SUDRError> error;
  std::shared_ptr<const SUDRGraph> graph;
  std::shared_ptr<const SUDRTable> table;
  std::shared_ptr<const SUDRSummary> summary;
};

/// The result of one run of one script.
struct SUDROutput {
  int GetCount() const { return static_cast<int>(items.size()); }
  /// Empty outside the list.
  SUDROutputItem GetItem(int index) const { return index >= 0 && index < GetCount() ? items[index] : SUDROutputItem(); }
  void Clear() { items.clear(); }

  void AddError(SUDRError error) { items.push_back({.error = Shared(std::move(error))}); }
  void AddGraph(SUDRGraph graph) { items.push_back({.graph = Shared(std::move(graph))}); }
  void AddTable(SUDRTable table) { items.push_back({.table = Shared(std::move(table))}); }
  void AddSummary(SUDRSummary summary) { items.push_back({.summary = Shared(std::move(summary))}); }

  std::vector<SUDROutputItem> items;

 private:
  template <class T>
  static std::shared_ptr<const T> Shared(T record) {
    return std::make_shared<T>(std::move(record));
  }
};

using UDROutputs = std::span<const std::shared_ptr<SUDROutput>>;

int CountOutputItems(UDROutputs outputs);
/// Item `n`, counted across the outputs; empty when there is none.
SUDROutputItem FindOutputItem(UDROutputs outputs, int n);

enum class EOutputKind { None, Error, Graph, Table, Summary };

struct SOutputTitle {
  CStr title;
  EOutputKind kind = EOutputKind::None;
};

SOutputTitle GetOutputItemTitle(UDROutputs outputs, int n);
CStr GetOutputItemKindText(EOutputKind kind);
/// The title of item `n`, with its kind and its position where it needs them to differ from the others.
CStr MakeOutputItemHeader(UDROutputs outputs, int n);
