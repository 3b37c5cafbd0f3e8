// The form of a degas unit's set-valves step, which the set-valves editor of the script tests fills.

#include "ui_framework/forms.h"

namespace {

using namespace form;

enum Control { FirstRadio = 202, AllOpen = 229, AllClose = 230, AllUnchanged = 231, CopyPrevious = 232 };

/// The ports' valves 1 to 6, then the unit's valves 7 to 9.
std::vector<Cells> ValveLines() {
  std::vector<Cells> lines;
  for (int valve = 0; valve < 9; ++valve) {
    const int first = FirstRadio + 3 * valve;
    const std::wstring name =
        valve < 6 ? L"Port valve " + std::to_wstring(valve + 1) : L"Valve " + std::to_wstring(valve + 1);
    lines.push_back({Label{name}, Radio{first, L"Open"}, Radio{first + 1, L"Close"}, Radio{first + 2, L"Unchanged"}});
  }
  return lines;
}

const Template kSetValvesForm{
    7047, L"Set Valves", [] {
      return Column{
          Group{L"Valves", Rows(ValveLines())},
          Row{Button{AllOpen, L"All &open"}, Button{AllClose, L"All &close"}, Button{AllUnchanged, L"All &unchanged"},
              Spring{}, Button{CopyPrevious, L"As the &previous step"}},
          OkCancel{},
      };
    }};

}  // namespace
