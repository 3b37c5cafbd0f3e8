#include "python_reports/udr_read_back.h"

#include <algorithm>
#include <optional>

using namespace NPython;

namespace {

/// Reads the keys of one record, and notes whether each was there with the right type.
class Record {
 public:
  explicit Record(const CPyObject& object) : dict_(object) {}

  CStr Text(const char* key) { return Required<CPyString>(key).ToCStr(); }
  bool Flag(const char* key) { return Required<CPyBool>(key).AsBool(); }
  int32_t Integer(const char* key) { return Required<CPyInt>(key).AsLong(); }
  std::vector<CPyObject> List(const char* key) { return Required<CPyList>(key).GetItems(); }

  /// An integer from 0 to `last`.
  template <class T>
  T Code(const char* key, T last, T otherwise) {
    const int32_t code = Integer(key);
    return code >= 0 && code <= static_cast<int32_t>(last) ? static_cast<T>(code) : otherwise;
  }

  bool IsComplete() const { return complete_; }

 private:
  template <class Wrapper>
  Wrapper Required(const char* key) {
    Wrapper value(dict_.GetItem(key));
    complete_ &= value.IsValid();
    return value;
  }

  CPyDict dict_;
  bool complete_ = true;
};

CStr TextOf(const CPyObject& object) { return CPyString(object).ToCStr(); }

template <class T>
std::optional<T> IfComplete(const Record& record, T value) {
  return record.IsComplete() ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
std::vector<T> ReadEach(const std::vector<CPyObject>& entries, std::optional<T> (*read)(Record)) {
  std::vector<T> results;
  for (const CPyObject& entry : entries)
    if (auto result = read(Record(entry))) results.push_back(std::move(*result));
  return results;
}

std::optional<SUDRCurve> ReadCurve(Record record) {
  SUDRCurve curve{record.Text("name"), record.Flag("yaxis"), record.Integer("color")};
  curve.lineStyle = record.Code("linestyle", ELineStyle::DashDotDot, curve.lineStyle);
  curve.marker = record.Code("marker", SUDRCurve::kAutomaticMarker, curve.marker);
  curve.graphType = record.Code("graphtype", EGraphType::CurveAndPoints, curve.graphType);
  const auto x = record.List("x");
  const auto y = record.List("y");
  for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
    curve.points.emplace_back(CPyFloat(x[i]).AsDouble(), CPyFloat(y[i]).AsDouble());
  return IfComplete(record, std::move(curve));
}

std::optional<SUDRGraph> ReadGraph(Record record) {
  Record optional = record;
  SUDRGraph graph{record.Text("title"),   record.Text("xlabel"),  record.Text("ylabel"),    optional.Text("yylabel"),
                  record.Flag("xlinear"), record.Flag("ylinear"), optional.Flag("yylinear")};
  graph.curves = ReadEach(record.List("graph"), ReadCurve);
  if (std::ranges::all_of(graph.curves, [](const SUDRCurve& curve) { return curve.points.empty(); })) return {};
  return IfComplete(record, std::move(graph));
}

std::optional<SUDRSubTable> ReadSubTable(Record record) {
  SUDRSubTable table{record.Text("name")};
  for (const CPyObject& entry : record.List("columns"))
    if (const CPyList column(entry); column.IsValid())
      std::ranges::transform(column.GetItems(), std::back_inserter(table.columns.emplace_back()), TextOf);
  return IfComplete(record, std::move(table));
}

std::optional<SUDRTable> ReadTable(Record record) {
  SUDRTable report{record.Text("title"), ReadEach(record.List("tables"), ReadSubTable)};
  const auto isEmpty = [](const SUDRSubTable& table) {
    return std::ranges::all_of(table.columns, [](const auto& column) { return column.empty(); });
  };
  if (std::ranges::all_of(report.tables, isEmpty)) return {};
  return IfComplete(record, std::move(report));
}

std::optional<SUDRSummarySection> ReadSection(Record record) {
  SUDRSummarySection section{record.Text("name")};
  const auto labels = record.List("labels");
  const auto values = record.List("values");
  for (size_t i = 0; i < std::min(labels.size(), values.size()); ++i)
    section.rows.emplace_back(TextOf(labels[i]), TextOf(values[i]));
  return IfComplete(record, std::move(section));
}

std::optional<SUDRSummary> ReadSummary(Record record) {
  SUDRSummary summary{record.Text("title"), ReadEach(record.List("summaries"), ReadSection)};
  if (std::ranges::all_of(summary.sections, [](const auto& section) { return section.rows.empty(); })) return {};
  return IfComplete(record, std::move(summary));
}

}  // namespace

SUDROutput SDeclaredReports::ReadBack(const CStr& titlePrefix) const {
  const auto prefixed = [&](auto& report) {
    report.title = titlePrefix + report.title;
    return std::move(report);
  };
  SUDROutput output;
  for (auto& graph : ReadEach(graphs.GetItems(), ReadGraph)) output.AddGraph(prefixed(graph));
  for (auto& table : ReadEach(tables.GetItems(), ReadTable)) output.AddTable(prefixed(table));
  for (auto& summary : ReadEach(summaries.GetItems(), ReadSummary)) output.AddSummary(prefixed(summary));
  return output;
}
