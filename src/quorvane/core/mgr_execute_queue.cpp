#include "quorvane/core/mgr_execute_queue.hpp"

#include "quorvane/core/table_utils.hpp"

namespace quorvane {

execute_queue::execute_queue(mgr_execute_queue& owner) : owner_(owner) {}

void execute_queue::run() {
  const auto self = shared_from_this();
  if (index_ >= items_.size()) {
    if (owner_) table_remove_value(owner_->queues_, self);
    return;
  }

  const step current = items_[index_];  // a copy: the step may add others
  current([watched = weak_from_this()] {
    if (const auto queue = watched.lock()) {
      ++queue->index_;
      queue->run();
    }
  });
}

std::shared_ptr<execute_queue> mgr_execute_queue::newQueue() {
  return queues_.emplace_back(std::make_shared<execute_queue>(*this));
}

}  // namespace quorvane
