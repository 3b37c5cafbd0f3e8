#pragma once

#include <iosfwd>

class CStr;

/// A mix-in for long-lived objects whose state matters when something hangs. An item is listed while it lives.
class CDebugShowStateItem {
 public:
  CDebugShowStateItem();
  CDebugShowStateItem(const CDebugShowStateItem&) = delete;
  CDebugShowStateItem& operator=(const CDebugShowStateItem&) = delete;
  virtual ~CDebugShowStateItem();

  virtual CStr GetStateName() const = 0;
  virtual void WriteState(std::ostream& out) const = 0;
};

/// Writes a heading, then the name and the state of every item, the oldest first.
void DumpDebugState(std::ostream& out);
