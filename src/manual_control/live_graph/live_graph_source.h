#pragma once

#include "platform/lifetime.h"

class CollectedData;

/// What a live graph shows: the samples of an analysis, by port. The source, the samples and the graph may end in any
/// order; the graph then keeps the curves that it has.
class CLiveGraphSource {
 public:
  virtual ~CLiveGraphSource() = default;

  /// Must not change while a graph shows the source.
  virtual int GetPortCount() const = 0;
  /// Null for a port without a sample. Asked anew whenever the graph is rebuilt.
  virtual CollectedData* GetCollectedData(int port) = 0;
  /// With one port only, its curve needs no title.
  virtual bool IsSinglePort() const { return GetPortCount() == 1; }

  Lifetime::Watcher WatchLifetime() const { return sourceLifetime_.Watch(); }

 private:
  Lifetime sourceLifetime_;
};
