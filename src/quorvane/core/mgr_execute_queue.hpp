// Runs asynchronous steps one after another: each step starts the next by calling its continuation.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/lifetime.hpp"

namespace quorvane {

class mgr_execute_queue;

class execute_queue : public std::enable_shared_from_this<execute_queue> {
public:
  using step = std::function<void(std::function<void()> next)>;

  explicit execute_queue(mgr_execute_queue& owner);

  /// Also while the queue runs.
  void add_item(step item) { items_.push_back(std::move(item)); }
  /// Runs the current step, or finishes when there is none left.
  void run();

private:
  platform::handle<mgr_execute_queue> owner_;
  std::vector<step> items_;
  std::size_t index_ = 0;
};

/// Keeps each queue alive until it has finished.
class mgr_execute_queue {
public:
  std::shared_ptr<execute_queue> newQueue();
  std::size_t unfinished_count() const { return queues_.size(); }
  const platform::lifetime& life() const { return life_; }

private:
  friend class execute_queue;

  std::vector<std::shared_ptr<execute_queue>> queues_;
  platform::lifetime life_;
};

}  // namespace quorvane
