// The part of quorvane_private that takes in the server's configuration reply. A part of the wrong type is
// skipped, so that it cannot wipe what is stored.
#include "quorvane/quorvane_private.hpp"

namespace quorvane {

// Ads data and parameters are taken in before any action runs, so that actions started by a reply
// find its settings in place. The update is looked at only when the reply has no "actions" value
// at all: an empty list, or a value of the wrong type, also keeps it from being offered.
void quorvane_private::do_response(const json_value& reply) {
  if (!reply.is_object()) {
    if (reply.has_value()) log.error("skipped a configuration reply that is not an object");
    return;
  }

  if (reply["aids"].has_value()) data.set(category::sys, "aids", reply["aids"]);
  if (is_new_part(reply, "ads")) ads.set_ads_data(reply["ads"]);
  if (is_new_part(reply, "params")) take_params(reply["params"]);

  if (reply["actions"].is_list()) {
    actions.run_actions(read_actions(reply["actions"].items()));
  } else if (reply["actions"].has_value()) {
    log.error("skipped a part of the reply that is not a list", "actions");
  } else if (reply["update"].has_value()) {
    offer_update(reply["update"]);
  }
}

// The mere presence of "nc" makes a part count as not new, even if its value is false or 0. An
// absent part gives false without a log line.
bool quorvane_private::is_new_part(const json_value& reply, const char* name) const {
  const json_value part = reply[name];
  if (part.has_value() && !part.is_object()) {
    log.error("skipped a part of the reply that is not an object", name);
  }
  return part.is_object() && !part["nc"].has_value();
}

void quorvane_private::take_params(const json_value& params) {
  data.set_all(category::appparams, params);
  if (const auto order = params["video_sort"].text()) qvext.ad_rewardedvideo_sort(*order);
}

// One bad record does not cost the others: of three records with a malformed second, the first and
// third are returned in their order.
std::vector<server_action> quorvane_private::read_actions(const json_value::list& records) const {
  std::vector<server_action> sound;
  for (const auto& record : records) {
    if (auto action = server_action::from_json(record)) {
      sound.push_back(std::move(*action));
    } else {
      log.error("skipped a malformed action", record);
    }
  }
  return sound;
}

// The wait comes from the stored debug interval, else from "au_interval", else it is 0. With a
// last offer at 1000 and an interval of 600, a reply at 1599 is ignored and one at 1600 goes on.
void quorvane_private::offer_update(const json_value& update) {
  const std::int64_t now = runtime.clock.epoch_seconds();
  const json_value last_time = data.get(category::sys, "last_update_time");
  const double interval = data.get(category::sys, "debug_interval_update")
                              .number()
                              .value_or(appinfo.get_appparams("au_interval").number().value_or(0));
  if (const auto last = last_time.integer()) {
    if (now - *last < interval) return;
  } else if (last_time.has_value()) {
    // An unreadable time does not block the offer, and the next sound one overwrites it.
    log.error("skipped a stored value that is not a number", "last_update_time");
  }

  const auto offers = read_actions({update});
  if (offers.empty()) return;
  // The time is stored only once the update has been read as a sound action, so a malformed one
  // does not start the wait.
  data.set(category::sys, "last_update_time", now);
  actions.run_actions(offers);
}

}  // namespace quorvane
