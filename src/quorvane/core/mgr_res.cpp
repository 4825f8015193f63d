#include "quorvane/core/mgr_res.hpp"

namespace quorvane {
namespace {

constexpr std::string_view framework_word = "quorvane";
constexpr platform::milliseconds preload_step{100};
constexpr platform::milliseconds usual_frame_time{100};

platform::sprite_sequence completed(const sprite_options& options, int frames_in_sheet) {
  const int count = options.count != 0 ? options.count : frames_in_sheet;
  return {.name = options.name.empty() ? "default" : options.name,
          .start = options.start != 0 ? options.start : 1,
          .count = count,
          .time = options.time.count() != 0 ? options.time : usual_frame_time * count,
          .loop_count = options.loop_count,
          .bounce = options.bounce};
}

}  // namespace

struct mgr_res::preload {
  std::optional<std::string> type;
  image_list list;
  platform::tie life;
  std::function<void()> on_done;
};

std::string mgr_res::getFileName(std::string_view name, platform::folder dir) const {
  if (name.find(framework_word) != std::string_view::npos) return std::string(name);
  std::string base = "res/" + std::string(name);
  if (priority_path.empty()) return base;
  std::string overriding = priority_path + "/" + base;
  return files_.file_exists(overriding, dir) ? overriding : base;
}

std::optional<std::string> mgr_res::get_audio_path(std::string_view name) const {
  for (const char* place : {"res/", "quorvane_app/", "quorvane/"}) {
    std::string path = place + std::string(name);
    if (files_.file_exists(path)) return path;
  }
  log_.error("get audio path error not found", name);
  return std::nullopt;
}

std::optional<std::filesystem::path> mgr_res::loadSound(std::string_view name) const {
  const auto path = get_audio_path(name);
  return path ? std::optional(files_.path_for_file_safe(*path)) : std::nullopt;
}

std::optional<std::string> mgr_res::getResString(std::string_view name) const {
  return platform::read_file(files_.path_for_file_safe(getFileName(name)));
}

json_value mgr_res::readObjfromFile(std::string_view name, bool use_cache) const {
  if (const auto cached = objects_.find(name); use_cache && cached != objects_.end()) return cached->second;
  json_value document = files_.read_file_jsnobj(getFileName(name));
  if (use_cache && document.has_value()) objects_.emplace(name, document);
  return document;
}

named_sheet_ptr mgr_res::newImagesheet(std::string_view name) {
  if (const auto cached = imagesheets_.find(name); cached != imagesheets_.end()) return cached->second;
  auto loaded = new_imagesheet(files_, stage_.assets(), getFileNameArray(name));
  if (loaded) {
    imagesheets_.emplace(name, loaded);
  } else {
    log_.error("cannot load the image sheet", name);
  }
  return loaded;
}

platform::texture_ptr mgr_res::picture(std::string_view name, platform::picture_use use) {
  auto loaded = stage_.assets().picture(getFileNameArray(name), use);
  if (!loaded) log_.error("cannot load the picture", name);
  return loaded;
}

platform::image& mgr_res::newImage(platform::group& parent, std::string_view name) {
  return parent.add<platform::image>(picture(name));
}

platform::image& mgr_res::newImage(platform::group& parent, const image_spec& spec) {
  if (spec.sheet.empty()) return newImage(parent, spec.name);
  if (const auto frames = newImagesheet(spec.sheet)) {
    if (const auto number = frames->frame(spec.name)) {
      return parent.add<platform::image>(frames->sheet, *number);
    }
    log_.error("no frame named", spec.name, "in", spec.sheet);
  }
  return parent.add<platform::image>(platform::texture_ptr());
}

named_sprite* mgr_res::newSprite(platform::group& parent, const image_spec& spec,
                                 const sprite_options& options) {
  const auto frames = newImagesheet(spec.sheet);
  if (!frames) return nullptr;
  auto sequence = completed(options, frames->sheet->frame_count());
  const int shown = frames->frame(spec.name).value_or(sequence.start);
  return &parent.add<named_sprite>(frames, std::move(sequence), shown);
}

void mgr_res::load_imagelist(std::optional<std::string> type, platform::tie life,
                             std::function<void()> on_done, std::optional<image_list> list) {
  if (!list) list = read_image_list();
  if (!list) return;
  schedule_step(std::make_shared<preload>(
      preload{std::move(type), std::move(*list), std::move(life), std::move(on_done)}));
}

void mgr_res::unload_imagelist(const std::optional<std::string>& type) {
  if (!type) {
    imagesheets_.clear();
    imagesheets_keys_.clear();
    return;
  }
  for (const auto& name : imagesheets_keys_[*type]) imagesheets_.erase(name);
  imagesheets_keys_.erase(*type);
}

std::optional<mgr_res::image_list> mgr_res::read_image_list() const {
  const json_value listed = readObjfromFile("dat/tils.jsn");
  if (!listed.has_value()) return std::nullopt;
  image_list list;
  for (const auto& entry : listed.items()) list.push_back({entry["type"].text_or(), entry["fn"].text_or()});
  return list;
}

void mgr_res::schedule_step(const std::shared_ptr<preload>& job) {
  stage_.timers().after(preload_step, job->life, [this, job] {
    if (load_next(*job)) {
      schedule_step(job);
    } else {
      calls_.scall(job->on_done);
    }
  });
}

bool mgr_res::load_next(const preload& job) {
  for (const auto& entry : job.list) {
    if (job.type && entry.type != *job.type) continue;
    // A sheet that fails is marked too, or the preload would never get past it.
    if (!imagesheets_keys_[entry.type].insert(entry.fn).second) continue;
    newImagesheet(entry.fn);
    return true;
  }
  return false;
}

}  // namespace quorvane
