#include "manual_control/schematic/manual_control_view_graph.h"

#include <algorithm>

#include "manual_control/schematic/sketch.h"

void CManualControlViewGraph::BuildFromLayout(std::span<const std::string_view> rows, const Prototypes& prototypes) {
  for (int row = 0; row < std::ssize(rows); ++row) {
    const std::string_view cells = rows[row];
    for (int column = 0; column < std::ssize(cells); ++column) {
      const auto prototype = std::ranges::find(prototypes, cells[column], &CMCControl::GetKey);
      if (prototype == prototypes.end()) continue;
      const QPoint position = QPoint(column, row) * sketch::kCell;
      const bool hasParameter = (*prototype)->TakesParameter() && column + 1 < std::ssize(cells);
      AddElement((*prototype)->Copy(position, hasParameter ? cells[++column] : '\0'));
    }
  }
}

CMCControl* CManualControlViewGraph::FindElement(char key, int groupIndex) const {
  const auto found = std::ranges::find_if(elements_, [&](const auto& element) {
    return element->GetKey() == key && element->GetGroupIndex() == groupIndex;
  });
  return found == elements_.end() ? nullptr : found->get();
}
