#pragma once

#include <memory>

/// A member that lets others learn whether its owner still lives, after a call that may have destroyed it:
///
///     const auto alive = lifetime_.Watch();
///     NotifyOwner();
///     if (!alive) return;
class Lifetime {
 public:
  class Watcher {
   public:
    Watcher() = default;
    explicit operator bool() const { return !token_.expired(); }

   private:
    friend class Lifetime;
    explicit Watcher(std::weak_ptr<void> token) : token_(std::move(token)) {}
    std::weak_ptr<void> token_;
  };

  Lifetime() = default;
  /// A copy of the owner has a life of its own.
  Lifetime(const Lifetime&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it assigns nothing.
  Lifetime& operator=(const Lifetime&) { return *this; }

  Watcher Watch() const {
    if (!token_) token_ = std::make_shared<char>();
    return Watcher(token_);
  }

  /// Every present watcher sees the owner as dead.
  void Renew() { token_.reset(); }

 private:
  mutable std::shared_ptr<void> token_;
};
