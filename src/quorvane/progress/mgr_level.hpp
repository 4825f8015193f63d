// The player's progress through the catalogue of stages and levels, saved at every change.
//
// Where an id may be left out, it is the current level or its stage. An id that the catalogue does not hold
// is refused with an error line: it changes nothing, and reads as locked, not cleared and without a name.
#pragma once

#include "quorvane/progress/level_catalogue.hpp"
#include "quorvane/progress/mgr_levelhelper.hpp"

namespace quorvane {

/// A copy of a stage, with its levels as they are at any time.
struct stage_details : stage_info {
  std::map<int, const level_info*> levels;
};

class mgr_level {
public:
  using optional_id = std::optional<int>;

  mgr_level(const core_context& core, mgr_levelhelper& helper) : core_(core), helper_(helper) {}

  platform::signal<int> level_unlocked;
  /// For the game network: the level won, and the player's score with it.
  platform::signal<int, int> level_completed;
  platform::signal<> level_end_ad_wanted;

  void init();

  // Levels

  /// Asks without an error line.
  bool has_level(int level) const { return cfg_.levels.contains(level); }
  int get_total_level_count() const { return static_cast<int>(cfg_.levels.size()); }
  int get_current_levelid() const { return level_; }
  const level_info* get_level_info(optional_id level = {}) const;
  optional_id get_next_levelid(optional_id level = {}) const { return level_or_blank(level).next_levelid; }
  optional_id get_prev_levelid(optional_id level = {}) const { return level_or_blank(level).prev_levelid; }
  std::string get_level_name(optional_id level = {}) const { return level_or_blank(level).title; }
  bool get_level_locked(optional_id level = {}) const { return !level_or_blank(level).unlocked; }
  bool get_level_clear(optional_id level = {}) const { return level_or_blank(level).clear; }
  int get_level_star_count(optional_id level = {}) const { return level_or_blank(level).star; }
  int get_stageid(int level) const { return level_or_blank(level).stageid; }
  int get_stage_levelid_index(optional_id level = {}) const { return level_or_blank(level).sub_index; }

  // Stages

  int get_total_stage_count() const { return static_cast<int>(cfg_.stages.size()); }
  int get_current_stageid() const { return get_stageid(level_); }
  const std::vector<int>& get_stage_ids() const { return cfg_.stage_ids; }
  const stage_info* get_stage_info(optional_id stage = {}) const;
  std::optional<stage_details> get_stage_info(optional_id stage, bool with_levels) const;
  const std::vector<int>& get_stage_levelids(optional_id stage = {}) const {
    return stage_or_blank(stage).levelids;
  }
  int get_stage_level_count(optional_id stage = {}) const {
    return static_cast<int>(get_stage_levelids(stage).size());
  }
  std::string get_stage_name(optional_id stage = {}) const { return stage_or_blank(stage).title; }
  bool get_stage_locked(optional_id stage = {}) const { return !stage_or_blank(stage).unlocked; }
  /// The level of it that was last made current, else its first.
  optional_id get_stage_current_levelid(optional_id stage = {}) const;
  int get_stage_star_count(optional_id stage = {}) const;
  int get_stage_clear_count(optional_id stage = {}) const;
  bool get_stage_clear(optional_id stage = {}) const;

  // Changes

  /// Unlocks the level and its stage as well.
  void set_current_levelid(int level);
  /// False when there is no such neighbour.
  bool set_current_levelid_to_next() { return move_to(get_next_levelid()); }
  bool set_current_levelid_to_prev() { return move_to(get_prev_levelid()); }
  void set_level_unlock(optional_id level = {});
  void set_stage_unlock(optional_id stage = {}, bool with_levels = false);
  void set_all_unlock();
  /// Records a win, keeps the best stars and unlocks the next level. True when it was the last one.
  bool set_level_clear(optional_id level, int stars);
  /// Keeps the better of the stored stars and these, for a win that is recorded already.
  void set_level_stars(optional_id level, int stars);
  void set_params(const json_value::fields& values);

  // Bookkeeping

  void level_begin();
  void level_complete(int level);
  void click_hint() { helper_.click_tools("hint"); }
  void show_level_end_ad() const { level_end_ad_wanted.emit(); }

private:
  const level_info& level_or_blank(optional_id level) const;
  const stage_info& stage_or_blank(optional_id stage) const;
  level_info* level_to_change(optional_id level);
  bool move_to(optional_id level);
  void unlock(level_info& level);
  void restore(const json_value& record);
  void save();

  const core_context& core_;
  mgr_levelhelper& helper_;
  level_catalogue cfg_;
  int level_ = 1;
};

}  // namespace quorvane
