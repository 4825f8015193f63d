// Lifetimes. Whatever calls back later (a timer, a listener, a request) is tied to one, and is dropped
// without a word when that lifetime ends.
#pragma once

#include <memory>

namespace platform {

/// Held as a member by whoever gets called back. It ends with its owner, or earlier by end().
class lifetime {
public:
  lifetime() = default;
  ~lifetime() { end(); }
  lifetime(const lifetime&) = delete;
  lifetime& operator=(const lifetime&) = delete;

  bool alive() const { return !ended_; }

  /// Drops everything tied to it, now and from now on.
  void end() {
    ended_ = true;
    if (flag_) *flag_ = false;
    flag_.reset();
  }

  /// Drops everything tied to it so far, and lives on.
  void renew() {
    end();
    ended_ = false;
  }

private:
  friend class tie;

  mutable std::shared_ptr<bool> flag_;  // made by the first tie: most display objects never have one
  bool ended_ = false;
};

/// Watches a lifetime, and may outlive it. A default tie is dead.
class tie {
public:
  tie() = default;
  tie(const lifetime& life) {  // implicit: callers just pass their lifetime
    if (life.alive() && !life.flag_) life.flag_ = std::make_shared<bool>(true);
    flag_ = life.flag_;
  }

  bool alive() const { return flag_ && *flag_; }

private:
  std::shared_ptr<const bool> flag_;
};

/// A pointer that reads as empty once its target has been removed. The target offers `life()`.
template <class T>
class handle {
public:
  handle() = default;
  handle(std::nullptr_t) {}
  handle(T& target) : target_(&target), tie_(target.life()) {}
  handle(T* target) : target_(target), tie_(target ? tie(target->life()) : tie()) {}

  T* get() const { return tie_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return tie_.alive(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

private:
  T* target_ = nullptr;
  tie tie_;
};

}  // namespace platform
