#pragma once

#include <string>

#include "link/records/analyzer_layout.h"
#include "ui_framework/form/form.h"

/// "Port 1" to "Port 6", then "Manifold", for forms.
inline std::wstring PositionCaption(uint32_t position) {
  return position == kManifoldPosition ? L"Manifold" : L"Port " + std::to_wstring(position + 1);
}

/// A check box for each of the first `positions`, with consecutive ids.
inline form::Element PositionChecks(int firstId, int positions) {
  form::Cells checks;
  for (int position = 0; position < positions; ++position)
    checks.push_back(form::Check{firstId + position, PositionCaption(position)});
  return form::Column(checks);
}

/// A line with a number for each port, with consecutive ids.
inline form::Element PortEdits(int firstId, const std::wstring& unit) {
  std::vector<form::Cells> lines;
  for (int port = 0; port < static_cast<int>(kAnalyzerPorts); ++port)
    lines.push_back(
        {form::Label{L"Port &" + std::to_wstring(port + 1) + L":"}, form::Edit{firstId + port}, form::Unit{unit}});
  return form::Rows(lines);
}
