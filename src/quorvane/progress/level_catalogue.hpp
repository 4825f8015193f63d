// The stages and levels as the app's catalogue files describe them, before any progress is laid over them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quorvane/core/mgr_res.hpp"

namespace quorvane {

struct level_info {
  int id = 0;
  int stageid = 0;
  /// Its place in its stage, from 1.
  int sub_index = 0;
  std::optional<int> prev_levelid;
  std::optional<int> next_levelid;
  int star = 0;
  bool clear = false;
  bool unlocked = false;
  std::string title;
  /// Its entry of levels.jsn.
  json_value jsninfo;
};

struct stage_info {
  int id = 0;
  std::optional<int> prev_stageid;
  std::optional<int> next_stageid;
  bool unlocked = true;
  std::string title;
  std::vector<int> levelids;
  /// The level of this stage that was last made current.
  std::optional<int> current_levelid;
  /// Its entry of stages.jsn.
  json_value jsninfo;
};

struct level_catalogue {
  std::map<int, stage_info> stages;
  std::map<int, level_info> levels;
  /// In the order of the file.
  std::vector<int> stage_ids;
  json_value::fields params;

  /// Empty when one of the three files cannot be read. An unsound stage is logged and left out.
  static level_catalogue read(const mgr_res& res, const logger& log);
};

}  // namespace quorvane
