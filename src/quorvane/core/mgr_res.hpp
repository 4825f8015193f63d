// Turns resource names into files, and files into documents, image sheets and images. The game folder's own
// res/ overrides res/; the framework's paths are taken as they are.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/display/stage.hpp"
#include "quorvane/core/mod_imagesheet.hpp"
#include "quorvane/core/protected_calls.hpp"

namespace quorvane {

/// A frame of a sheet, or without a sheet the picture file of that name.
struct image_spec {
  std::string sheet;
  std::string name;
};

/// What is left empty or 0 is filled in: "default", every frame from the first, 100 ms each, without end.
struct sprite_options {
  std::string name;
  int start = 0;
  int count = 0;
  platform::milliseconds time{0};
  int loop_count = 0;
  bool bounce = false;
};

struct image_list_entry {
  std::string type;
  /// An image sheet's descriptor.
  std::string fn;
};

class mgr_res {
public:
  using image_list = std::vector<image_list_entry>;

  mgr_res(platform::stage& stage, const app_files& files, const logger& log, const protected_calls& calls)
      : stage_(stage), files_(files), log_(log), calls_(calls) {}

  /// The game folder; empty until the game has named it.
  std::string priority_path;

  /// The path among the resources, whether or not a file lies there.
  std::string getFileName(std::string_view name, platform::folder dir = platform::folder::resources) const;
  platform::file_ref getFileNameArray(std::string_view name) const { return {getFileName(name)}; }
  /// A sound that is nowhere is logged.
  std::optional<std::string> get_audio_path(std::string_view name) const;

  /// That sound as the audio device takes it: by its file, which it then loads whole or streams.
  std::optional<std::filesystem::path> loadSound(std::string_view name) const;
  std::optional<std::filesystem::path> loadStream(std::string_view name) const { return loadSound(name); }
  std::optional<std::string> getResString(std::string_view name) const;
  /// Nothing when the file is missing or malformed.
  json_value readObjfromFile(std::string_view name, bool use_cache = false) const;

  /// These two log what they cannot load, and give null. Sheets are cached.
  named_sheet_ptr newImagesheet(std::string_view name);
  platform::texture_ptr picture(std::string_view name,
                                platform::picture_use use = platform::picture_use::image);
  /// What cannot be loaded is logged, and the image is then empty.
  platform::image& newImage(platform::group& parent, std::string_view name);
  platform::image& newImage(platform::group& parent, const image_spec& spec);
  /// Shows the named frame, and is not playing yet. Null when the sheet cannot be loaded.
  named_sprite* newSprite(platform::group& parent, const image_spec& spec,
                          const sprite_options& options = {});

  /// Loads the listed sheets of that type (of every type for none), one each 100 ms, and then calls
  /// `on_done`. Without a list it reads dat/tils.jsn; without that file nothing happens.
  void load_imagelist(std::optional<std::string> type, platform::tie life, std::function<void()> on_done = {},
                      std::optional<image_list> list = std::nullopt);
  /// Sheets that are on the screen live on until they leave it.
  void unload_imagelist(const std::optional<std::string>& type = std::nullopt);

private:
  struct preload;

  std::optional<image_list> read_image_list() const;
  void schedule_step(const std::shared_ptr<preload>& job);
  bool load_next(const preload& job);

  platform::stage& stage_;
  const app_files& files_;
  const logger& log_;
  const protected_calls& calls_;
  std::map<std::string, named_sheet_ptr, std::less<>> imagesheets_;
  /// The preloaded sheets of each type.
  std::map<std::string, std::set<std::string>> imagesheets_keys_;
  mutable std::map<std::string, json_value, std::less<>> objects_;
};

}  // namespace quorvane
