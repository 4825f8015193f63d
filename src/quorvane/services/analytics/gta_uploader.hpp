// The queue of analytics records, kept in a file. A record leaves it only when the server has answered an
// upload that carried it with status 200.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "quorvane/core/core_context.hpp"
#include "quorvane/services/analytics/gta_record.hpp"

namespace quorvane {

class gta_uploader {
public:
  explicit gta_uploader(const core_context& core) : core_(core) {}

  void init();
  /// False when the record is dropped: there is no server, or that has switched analytics off.
  bool upload_event(const base_params& base, const json_value& record);
  std::size_t queued_count() const { return log_list_.size(); }

private:
  void init_request_url();
  bool is_disabled() const;
  platform::milliseconds batch_interval() const;
  void send_batch();
  void send(const json_value::list& records);
  void remove(const std::string& digest);
  void save() const;

  const core_context& core_;
  /// Oldest first.
  json_value::list log_list_;
  /// The digests of the records in flight.
  std::multiset<std::string> request_busy_list_;
  base_params base_params_;
  std::optional<std::int64_t> last_request_time_;
  std::string request_url_;
  platform::lifetime life_;
};

}  // namespace quorvane
