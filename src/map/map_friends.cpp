/*
 * Fetches everyone's highest level in one request, then brings the player's own progress into step
 * and places the pictures. If the store is ahead, pull asks for the scores and take_scores writes
 * them into the game; if it is behind, push sends them. The requests that wait for scores are tied
 * to asking_, so renewing or ending it drops their answers. The drawing steps use trail_ unchecked
 * and rely on the test of avatar_ made before them.
 */
#include "map/map_friends.hpp"

#include <algorithm>
#include <utility>

namespace app {
namespace {

using quorvane::tui_node;

/// For a level that the store counts as cleared, but has no score of.
constexpr std::int64_t assumed_score = 100'000;
constexpr platform::point picture_centre{25, 25};

void remove_picture(const tui_node& figure) {
  if (platform::group* frame = figure.tui_all("icon").as_group()) frame->remove_children();
}

}  // namespace

void map_friends::update_me_and_friends_icons_and_scores(std::function<void()> on_done) {
  const platform::milliseconds now = game_.runtime.clock.now();
  // The order matters: friend info is asked for only when connected and outside the simulator. The
  // interval must be exceeded, not just reached.
  if (!game_.facebook.is_connected() || game_.core.flags.simulator ||
      !game_.facebook.get_me_and_friend_info() ||
      now - update_time_ <= game_.info.config.map__update_info__time) {
    return;
  }
  // The time of asking counts, not that of the answer, so a failed request also has to wait out
  // the interval.
  update_time_ = now;
  game_.facebook.get_top_scores("level", find_frontier(game_.levels), asking_,
                                [this, on_done = std::move(on_done)](bool ok, const progress_list& everyone) {
                                  if (ok) take_progress(everyone);
                                  // Called after a failure too, so a caller can wait on it once
                                  // the request has been made.
                                  game_.calls.scall(on_done);
                                });
}

void map_friends::update_while_facebook_disconnect() {
  // Renewed first, so that an answer on its way cannot put the friends back after they are
  // removed.
  asking_.renew();
  if (avatar_) remove_picture(avatar_->figure());
  for (const auto& [id, figure] : facebook_items_) figure.tui_removeSelf();
  facebook_items_.clear();
}

void map_friends::take_progress(const progress_list& everyone) {
  const int last_level = game_.levels.get_total_level_count();
  const auto own = std::ranges::find_if(everyone, &quorvane::top_score_entry::is_you);
  const std::int64_t own_value = own == everyone.end() ? 1 : own->score.value_or(1);
  // Limited in 64 bits before the cast, so a huge stored value cannot overflow. With 200 levels,
  // 250 becomes 200 and -3 becomes 1; a missing score has already become 1.
  const int stored =
      static_cast<int>(std::max<std::int64_t>(1, std::min<std::int64_t>(own_value, last_level)));

  // At most one of the two applies. With 12 stored and level 12 not cleared here, the scores are
  // pulled; with 5 stored and levels 1 to 8 cleared, 8 is pushed. A store that is behind names a
  // level inside the cleared run, so it never asks for a pull.
  if (stored > 1 && !game_.levels.get_level_clear(stored)) pull(stored);
  if (const int cleared = find_frontier(game_.levels) - 1; stored < cleared) push(cleared);
  if (!avatar_) return;

  show_picture(avatar_->figure(), {});
  // The friends stand in the order of the friends' list, whatever the order of the reply.
  for (const quorvane::social_user& buddy : game_.facebook.friends()) {
    const auto entry = std::ranges::find_if(
        everyone, [&](const quorvane::top_score_entry& each) { return !each.is_you && each.id == buddy.id; });
    // An empty optional compares as less than 1, so a friend without a score is skipped here too.
    if (entry == everyone.end() || entry->score < 1 || entry->score > last_level) continue;
    place_friend(entry->id, static_cast<int>(entry->score.value_or(1)));
  }
  // Friends placed after the avatar would otherwise cover it when they share a level.
  if (avatar_->figure()) avatar_->figure()->to_front();
}

void map_friends::pull(int cleared_level) {
  game_.facebook.get_score("*", asking_, [this, cleared_level](bool ok, const quorvane::json_value& scores) {
    if (ok && avatar_) take_scores(cleared_level, scores);
  });
}

void map_friends::take_scores(int cleared_level, const quorvane::json_value& scores) {
  for (int level = 1; level <= cleared_level; ++level) {
    const std::int64_t score = scores[game::store_key(level)].integer().value_or(assumed_score);
    if (game_.levels.get_level_locked(level)) game_.levels.set_level_unlock(level);
    game_.levels.set_level_clear(level, game_.info.get_level_stars(level, score));
    game_.info.set_level_score(level, score, /*no_sync=*/true);
    // The glow goes first, since drawing a level does not remove it.
    trail_->put_out(level);
    trail_->draw(level);
  }
  // The show still holds the levels from before the pull and could walk the avatar to an outdated
  // place. It has to stop before the avatar is set down.
  avatar_->interrupt_show();
  // After the last level there is no next one, so the current level stays on the cleared one.
  game_.levels.set_current_levelid(game_.levels.get_next_levelid(cleared_level).value_or(cleared_level));
  avatar_->stand_on(game_.levels.get_current_levelid());
}

void map_friends::push(int cleared_level) const {
  game_.facebook.set_score("level", cleared_level, true);
  // Sends every level up to the cleared one, not just what is new: for 8 that makes nine calls,
  // with the level itself.
  for (int level = 1; level <= cleared_level; ++level) {
    game_.facebook.set_score(game::store_key(level), game_.info.get_level_score(level), true);
  }
}

void map_friends::place_friend(const std::string& user_id, int level) {
  const auto place = trail_->place_of(level);
  if (!place) return;
  // The first lookup creates an empty entry, which is then loaded; later updates move the same
  // figure. The place is checked before, so a level that is not loaded leaves no empty entry.
  tui_node& figure = facebook_items_[user_id];
  if (!figure) figure = game_.tui.loadtui(trail_->view().map_content(), avatar_layout);
  figure.set_position(*place);
  show_picture(figure, user_id);
}

void map_friends::show_picture(const tui_node& figure, const std::string& user_id) {
  // The old picture is removed first, or each update would lay another one over it.
  remove_picture(figure);
  if (platform::group* frame = figure.tui_all("icon").as_group()) {
    game_.facebook.get_user_image_obj(*frame, user_id, "square").set_position(picture_centre);
  }
}

}  // namespace app
