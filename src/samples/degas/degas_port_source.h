#pragma once

#include <functional>
#include <vector>

class CDegasCond;

/// What the editor of degas conditions needs of the networked degas units. Both are empty while there are none.
struct DegasPortSource {
  static constexpr int kPortCount = 6;

  /// The indexes of the units that are networked degas units.
  std::function<std::vector<int>()> getUnits;
  /// The conditions on a port, counted from 0; null when there are none.
  std::function<const CDegasCond*(int unit, int port)> getPortConditions;
};

inline DegasPortSource& GetDegasPortSource() {
  static DegasPortSource source;
  return source;
}
