// The social network: the login, the player and their friends, the lives that they ask of and send to each
// other, their pictures, and their scores in the maker's score store.
//
// Each callback is tied to the lifetime before it and runs under protection, perhaps inside the call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "quorvane/services/analytics/mgr_gta.hpp"
#include "quorvane/services/mod_api.hpp"
#include "quorvane/services/social/social_link.hpp"
#include "quorvane/services/social/social_records.hpp"

namespace quorvane {

struct social_circle {
  std::optional<social_user> me;
  std::vector<social_user> friends;
};

class mod_facebook {
public:
  using tie = platform::tie;
  using text = const std::string&;
  using outcome = std::function<void(bool ok)>;
  template <class Result>
  using outcome_with = std::function<void(bool ok, const Result&)>;

  mod_facebook(const core_context& core, mod_api& api, mgr_gta& tracker)
      : core_(core), api_(api), tracker_(tracker), link_(core.runtime.services.social) {}

  void init();
  void on_application_open(text url);
  void on_application_resume();

  // The login and the users

  bool is_connected() const { return is_connected_; }
  /// Logs in if need be, and makes sure that the player and the friends are known.
  void connect(tie life = {}, outcome on_done = {});
  void disconnect();
  /// Fetches the player and the friends again.
  void check_update();

  const std::optional<social_user>& me() const { return circle_.me; }
  const std::vector<social_user>& friends() const { return circle_.friends; }
  /// Null while neither the player nor any friend is known.
  const social_circle* get_me_and_friend_info() const;
  /// The player goes by `own_name`. Nothing for a stranger, and before this run's first fetch.
  std::optional<friend_names> id_to_name(text user_id, text own_name) const;

  // Dialogs. An empty object id or message stands for the usual one; with no recipient the player picks them.

  void show_invite_dialog(platform::text_fields options = {}, tie life = {}, outcome on_done = {});
  void show_askfor_object_dialog(text object_id, text message, tie life = {}, outcome on_done = {});
  void show_send_object_dialog(text object_id, text message, const std::vector<std::string>& recipients,
                               tie life = {}, outcome on_done = {});
  void share_link(text address, tie life = {}, outcome on_done = {});

  // The inbox

  /// This game's requests about lives that are addressed to the player; none while the player is unknown.
  void get_apprequests(tie life, outcome_with<std::vector<apprequest>> on_done);
  void delete_apprequest(const apprequest& request, tie life = {}, outcome on_done = {});
  void delete_apprequests(const std::vector<apprequest>& requests, tie life = {}, outcome on_done = {});

  // Scores: "level" is the highest level cleared, "level_<N>" the best score of level N.

  /// With `setl` the store's action is "setl" instead of "set".
  void set_score(text name, std::int64_t value, bool setl);
  /// One of the player's values, or for "*" an object of them all. Without a player to ask for (in the
  /// simulator, while not connected, or before the player is known) it never calls back.
  void get_score(text name, tie life, outcome_with<json_value> on_done);
  /// The friends' values, highest first; among them the player with `own_score`, when that is above 0. For
  /// "level" the player's entry is the stored one, and the list is in no particular order.
  void get_top_scores(text name, std::int64_t own_score, tie life,
                      outcome_with<std::vector<top_score_entry>> on_done);

  // Pictures. An empty id is the player's; an empty type is "square".

  /// Empty when there is no network to ask.
  std::string get_user_image_url(text user_id = {}, text type = {}) const;
  /// A group that gets the picture, centred, at once or when it has come. "full_100" scales it so that its
  /// shorter side is 100.
  platform::group& get_user_image_obj(platform::group& parent, text user_id, text type, tie life = {},
                                      outcome on_done = {});

private:
  /// The callback as this module calls it: never empty, protected, and silent once its lifetime is over.
  template <class... Args>
  std::function<void(Args...)> guarded(tie life, std::function<void(Args...)> callback) const {
    return [this, life = std::move(life), callback = std::move(callback)](Args... args) {
      if (life.alive()) core_.calls.scall(callback, args...);
    };
  }

  void login(outcome on_done);
  void login_and_update();
  void on_session(text phase);
  void ensure_connected(const outcome& on_done);
  void ensure_users(const outcome& on_done);
  void fetch_users(const outcome& on_done);
  void fetch_friends(const json_value& own_record, const outcome& on_done);
  void announce(facebook_event::kind type, bool success) const;

  void show_dialog(text action, const platform::text_fields& params, tie life, outcome on_done);
  platform::text_fields life_request(text action, text object_id, text message) const;

  /// The player's id, when the score store can be asked.
  std::optional<std::string> score_store_id() const;
  void read_scores(const std::vector<std::string>& user_ids, text name,
                   const outcome_with<json_value>& on_done);
  void read_top_scores(text name, std::int64_t own_score,
                       const outcome_with<std::vector<top_score_entry>>& on_done);

  std::string own_id() const { return circle_.me ? circle_.me->id : ""; }
  void delete_pictures() const;
  bool keep_picture(const platform::http_response& response, const platform::file_ref& file) const;

  const core_context& core_;
  mod_api& api_;
  mgr_gta& tracker_;
  social_link link_;
  bool is_connected_ = false;
  social_circle circle_;
  bool knows_friends_ = false;
  /// The users have been fetched in this run.
  bool has_fetched_ = false;
  /// Whoever waits for the login under way.
  std::vector<outcome> awaiting_login_;
  platform::lifetime life_;
};

}  // namespace quorvane
