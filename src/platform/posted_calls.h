#pragma once

#include <functional>
#include <memory>

#include "platform/lifetime.h"

/// A member through which an object has calls made later, from the event loop, in the order of posting. Those that
/// still wait when the object dies are never made. They are also made while a modal dialog is open. UI thread only.
class PostedCalls {
 public:
  void Post(std::function<void()> call);
  void CancelAll() { lifetime_.Renew(); }

 private:
  Lifetime lifetime_;
};

/// Whether any posted call of any object waits.
bool HasPostedCalls();

/// For objects that end their own life inside a callback: deletes `object` once control is back in the event loop that
/// runs now, and never inside a modal dialog that the callback still opens.
void DeleteLater(std::shared_ptr<void> object);

/// Carries out the deletions that wait, for when the event loop has ended.
void FlushDeferredDeletes();
