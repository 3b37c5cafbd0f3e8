#include "manual_control/schematic/manual_control_view_graph.h"

#include <algorithm>

#include "manual_control/schematic/sketch.h"

void CManualControlViewGraph::BuildFromLayout(std::span<const std::string_view> rows, const Prototypes& prototypes) {
  // A drawing has thousands of cells and a few dozen prototypes, so each character finds its prototype at once. The
  // first prototype of a key is the one that it places.
  std::array<const CMCControl*, 1U << CHAR_BIT> byKey{};
  for (const auto& prototype : prototypes) {
    const CMCControl*& entry = byKey[static_cast<unsigned char>(prototype->GetKey())];
    if (!entry) entry = prototype.get();
  }
  for (int row = 0; row < std::ssize(rows); ++row) {
    const std::string_view cells = rows[row];
    for (int column = 0; column < std::ssize(cells); ++column) {
      const CMCControl* prototype = byKey[static_cast<unsigned char>(cells[column])];
      if (!prototype) continue;
      const QPoint position = QPoint(column, row) * sketch::kCell;
      const bool hasParameter = prototype->TakesParameter() && column + 1 < std::ssize(cells);
      AddElement(prototype->Copy(position, hasParameter ? cells[++column] : '\0'));
    }
  }
}

void CManualControlViewGraph::AddElement(std::unique_ptr<CMCControl> element) {
  // An element keeps its key and group index for life.
  auto& group = groups_[static_cast<unsigned char>(element->GetKey())];
  const int index = element->GetGroupIndex();
  if (std::ranges::find(group, index, &std::pair<int, CMCControl*>::first) == group.end())
    group.emplace_back(index, element.get());
  elements_.push_back(std::move(element));
}

CMCControl* CManualControlViewGraph::FindElement(char key, int groupIndex) const {
  const auto& group = groups_[static_cast<unsigned char>(key)];
  const auto found = std::ranges::find(group, groupIndex, &std::pair<int, CMCControl*>::first);
  return found == group.end() ? nullptr : found->second;
}
