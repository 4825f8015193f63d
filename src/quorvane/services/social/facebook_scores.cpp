// The part of mod_facebook that keeps progress and scores in the maker's score store.
#include <algorithm>

#include "quorvane/services/social/mod_facebook.hpp"

namespace quorvane {
namespace {

using score_list = std::vector<top_score_entry>;

constexpr std::string_view progress_name = "level";

void sort_by_score(score_list& entries) {
  std::ranges::stable_sort(entries, std::greater(),
                           [](const top_score_entry& entry) { return entry.score.value_or(0); });
}

/// What the simulator shows, having no network to ask.
score_list test_scores(std::string_view name, std::int64_t own_score) {
  const std::int64_t unit = name == progress_name ? 1 : 40'000;
  score_list entries{{.id = "100", .score = own_score, .name = "Test Player", .is_you = true}};
  for (int number = 1; number <= 4; ++number) {
    entries.push_back({.id = std::to_string(100 + number), .score = number * unit});
  }
  sort_by_score(entries);
  return entries;
}

}  // namespace

void mod_facebook::set_score(text name, std::int64_t value, bool setl) {
  const auto id = score_store_id();
  if (!id) return;
  const platform::text_fields values{{name, std::to_string(value)}};
  setl ? api_.setl_fb_data(*id, values) : api_.set_fb_data(*id, values);
}

void mod_facebook::get_score(text name, tie life, outcome_with<json_value> on_done) {
  // Those who ask act only on an answer: with no one to ask there is none.
  const auto id = score_store_id();
  if (!id) return;
  const auto done = guarded(std::move(life), std::move(on_done));
  read_scores({*id}, name, [done, name, id = *id](bool ok, const json_value& by_user) {
    const json_value own = by_user[id];
    // A player who has stored nothing yet has no entry.
    if (!ok || (own.has_value() && !own.is_object())) {
      done(false, {});
    } else {
      done(true, name == "*" ? own : own[name]);
    }
  });
}

void mod_facebook::get_top_scores(text name, std::int64_t own_score, tie life,
                                  outcome_with<score_list> on_done) {
  const auto done = guarded(std::move(life), std::move(on_done));
  if (!is_connected_) {
    done(false, {});
  } else if (core_.flags.simulator) {
    done(true, test_scores(name, own_score));
  } else {
    ensure_users([this, name, own_score, done](bool known) {
      known ? read_top_scores(name, own_score, done) : done(false, {});
    });
  }
}

std::optional<std::string> mod_facebook::score_store_id() const {
  if (core_.flags.simulator || !is_connected_ || !circle_.me) return std::nullopt;
  return circle_.me->id;
}

void mod_facebook::read_scores(const std::vector<std::string>& user_ids, text name,
                               const outcome_with<json_value>& on_done) {
  api_.get_fb_data(user_ids, {name}, life_, [on_done](const json_value& reply) {
    const json_value by_user = reply["response"];
    on_done(by_user.is_object() || (by_user.is_list() && by_user.size() == 0), by_user);
  });
}

void mod_facebook::read_top_scores(text name, std::int64_t own_score,
                                   const outcome_with<score_list>& on_done) {
  const bool is_progress = name == progress_name;
  std::vector<std::string> ids;
  ids.reserve(circle_.friends.size() + 1);
  for (const auto& user : circle_.friends) ids.push_back(user.id);
  if (is_progress) ids.push_back(own_id());

  read_scores(ids, name, [=, this](bool ok, const json_value& by_user) {
    if (!ok || !circle_.me) {
      on_done(false, {});
      return;
    }
    const auto entry_of = [this](text id, std::optional<std::int64_t> score) -> top_score_entry {
      const bool is_you = id == own_id();
      return {id, score, is_you ? circle_.me->names.full_name : "", is_you};
    };
    score_list entries;
    if (!is_progress && own_score > 0) entries.push_back(entry_of(own_id(), own_score));
    for (const auto& id : ids) {
      if (by_user[id].has_value()) entries.push_back(entry_of(id, by_user[id][name].integer()));
    }
    if (!is_progress) sort_by_score(entries);
    on_done(true, entries);
  });
}

}  // namespace quorvane
