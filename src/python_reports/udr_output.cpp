#include "python_reports/udr_output.h"

#include <algorithm>

#include "foundation/format.h"
#include "texts/python_reports.h"

bool SUDRGraph::HasYYCurve() const { return !std::ranges::all_of(curves, &SUDRCurve::firstYAxis); }

int CountOutputItems(UDROutputs outputs) {
  int count = 0;
  for (const auto& output : outputs) count += output->GetCount();
  return count;
}

SUDROutputItem FindOutputItem(UDROutputs outputs, int n) {
  for (const auto& output : outputs) {
    if (n < output->GetCount()) return output->GetItem(n);
    n -= output->GetCount();
  }
  return {};
}

SOutputTitle GetOutputItemTitle(UDROutputs outputs, int n) {
  const SUDROutputItem item = FindOutputItem(outputs, n);
  if (item.error) return {item.error->title, EOutputKind::Error};
  if (item.graph) return {item.graph->title, EOutputKind::Graph};
  if (item.table) return {item.table->title, EOutputKind::Table};
  if (item.summary) return {item.summary->title, EOutputKind::Summary};
  return {};
}

CStr GetOutputItemKindText(EOutputKind kind) {
  switch (kind) {
    case EOutputKind::Graph:
      return text::ScriptGraphKind;
    case EOutputKind::Table:
      return text::ScriptTableKind;
    case EOutputKind::Summary:
      return text::ScriptSummaryKind;
    default:
      return {};
  }
}

CStr MakeOutputItemHeader(UDROutputs outputs, int n) {
  const auto [title, kind] = GetOutputItemTitle(outputs, n);
  int sameTitle = 0;
  int sameKind = 0;
  int position = 0;
  for (int k = 0; k < CountOutputItems(outputs); ++k) {
    const SOutputTitle other = GetOutputItemTitle(outputs, k);
    if (other.title != title) continue;
    ++sameTitle;
    if (other.kind == kind) ++sameKind;
    if (k == n) position = sameKind;
  }
  if (sameTitle <= 1) return title;
  if (sameKind == 1) return MakeFormat(L"%s (%s)") % title % GetOutputItemKindText(kind);
  return MakeFormat(L"%s (%s %d)") % title % GetOutputItemKindText(kind) % position;
}
