/*
 * Records are appended to a queue that is written to a file at each change, then posted in batches
 * until the server takes them. init() has to run first: it sets the URL, reloads the queue and
 * starts the timer behind send_batch(). upload_event() queues a record and posts the urgent kinds
 * at once, while the others wait for the timer. Both paths meet in send(), which marks digests as
 * in flight and, on the answer, releases them and removes what was taken.
 */
#include "quorvane/services/analytics/gta_uploader.hpp"

#include <algorithm>

namespace quorvane {
namespace {

constexpr std::string_view queue_file = "gta_log_list";
constexpr std::size_t request_per_count = 100;
/// The gap between two batches, unless the app parameter says otherwise.
constexpr std::chrono::seconds request_per_second{30};
constexpr int status_taken = 200;

std::string digest_of(const json_value& record) {
  return record["s"].text_or();
}

/// The app may be gone before the next batch.
bool is_urgent(const json_value& record) {
  const std::string kind = record["e"].text_or();
  return kind == "install" || kind == "open" || kind == "close";
}

}  // namespace

void gta_uploader::init() {
  if (!core_.constants.has_server()) return;
  init_request_url();
  log_list_ = read_gta_file(core_.files, queue_file).items();
  // The digest is the key for marking a record in flight and for removing it, so one without a
  // digest could not be tracked.
  std::erase_if(log_list_, [](const json_value& record) { return digest_of(record).empty(); });
  core_.runtime.timers.every(batch_interval(), life_, [this] { send_batch(); });
}

bool gta_uploader::upload_event(const base_params& base, const json_value& record) {
  // The sender's details are replaced with each event until they are complete, and then stay fixed
  // for every later batch.
  if (!base_params_.is_complete()) base_params_ = base;
  // The URL stays empty until init() has found a server, so it also serves as the test for having
  // one.
  if (request_url_.empty() || is_disabled()) return false;

  log_list_.push_back(record);
  // Saving comes before sending, so the record is still in the file if the app ends before the
  // answer.
  save();
  if (is_urgent(record)) send({record});
  return true;
}

void gta_uploader::init_request_url() {
  request_url_ = core_.constants.base_url + (core_.device.is_simulator() ? "/t2/" : "/t/");
}

bool gta_uploader::is_disabled() const {
  const json_value setting = core_.appinfo.get_appparams("gta_disabled");
  // Any value that is present, other than "0", switches the uploads off.
  return setting.has_value() && setting.text() != "0";
}

platform::milliseconds gta_uploader::batch_interval() const {
  // The parameter is in milliseconds: 45000 gives 45 seconds, while 0 or a negative number gives
  // the default gap.
  const int interval = core_.appinfo.get_appparams("gta_interval").int_or(0);
  return interval > 0 ? platform::milliseconds{interval} : request_per_second;
}

void gta_uploader::send_batch() {
  if (log_list_.empty()) return;
  const std::int64_t now = core_.runtime.clock.epoch_seconds();
  // A clock that was set back must not hold the queue up.
  if (last_request_time_ && now >= *last_request_time_ &&
      std::chrono::seconds{now - *last_request_time_} < batch_interval()) {
    return;
  }
  // Only timed batches set this time, so an urgent record sent in between does not put off the
  // next batch.
  last_request_time_ = now;

  json_value::list batch;
  std::set<std::string> taken;
  for (const auto& record : log_list_) {
    const std::string digest = digest_of(record);
    // Equal records share a digest and go out one per batch: a queue of A, A, B sends A and B, and
    // the second A waits for a later batch.
    if (!request_busy_list_.contains(digest) && taken.insert(digest).second) batch.push_back(record);
    if (batch.size() == request_per_count) break;
  }
  if (!batch.empty()) send(batch);
}

void gta_uploader::send(const json_value::list& records) {
  std::vector<std::string> digests;
  std::ranges::transform(records, std::back_inserter(digests), digest_of);
  // Urgent records skip the in-flight check of send_batch(), so one digest can be in flight twice.
  // The multiset counts each of them.
  request_busy_list_.insert(digests.begin(), digests.end());

  const std::string body = array_to_urlvaluepair({{"data", base_params_.batch_of(records).dump()}});
  core_.runtime.http.request({.method = "POST", .url = request_url_, .body = body}, life_,
                             [this, digests](const platform::http_response& response) {
                               // extract() takes out one entry, where erase() by key would also
                               // release a second request with the same digest. This comes before
                               // the status check so that failed records can be sent again.
                               for (const auto& digest : digests) request_busy_list_.extract(digest);
                               if (response.is_error() || response.status != status_taken) return;
                               for (const auto& digest : digests) remove(digest);
                               save();
                             });
}

void gta_uploader::remove(const std::string& digest) {
  // Only the oldest match goes, which leaves an equal record that was queued separately.
  const auto found = std::ranges::find(log_list_, digest, digest_of);
  if (found != log_list_.end()) log_list_.erase(found);
}

void gta_uploader::save() const {
  write_gta_file(core_.files, queue_file, json_value::array(log_list_));
}

}  // namespace quorvane
