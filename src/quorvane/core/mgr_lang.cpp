#include "quorvane/core/mgr_lang.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

std::string language_file(const std::string& suffix) {
  return "quorvane_app/lang/lang_" + suffix + ".jsn";
}

/// In one pass, so that a value which looks like a placeholder (a friend's name, say) stays as it is.
std::string filled(std::string_view text, const mgr_lang::placeholders& values) {
  std::string result;
  for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
    const auto open = text.rfind('{', close);
    const auto found = open == std::string_view::npos
                           ? values.end()
                           : values.find(std::string(text.substr(open + 1, close - open - 1)));
    if (found != values.end() && found->second.has_value()) {
      result.append(text.substr(0, open)).append(found->second.text_or(found->second.dump()));
    } else {
      result.append(text.substr(0, close + 1));
    }
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

}  // namespace

void mgr_lang::init(const std::string& device_language) {
  const std::string forced = appinfo_.get_appinfo("lang").text_or();
  language_ = to_lower(forced.empty() ? device_language : forced);
  files_ = {"quorvane/lang/clang.jsn", "quorvane_app/lang/clang.jsn", "quorvane_app/lang/lang.jsn",
            language_file(device_.get_target())};
  load();
}

void mgr_lang::setLang(std::string language) {
  language_ = std::move(language);
  load();
}

void mgr_lang::load() {
  files_.push_back(language_file(language_));
  strings_.clear();
  const std::string target = device_.get_target();
  for (const auto& file : files_) {
    for (const auto& [key, text] : res_.readObjfromFile(file).entries()) {
      strings_[key] = (text.is_object() ? text[target] : text).text();
    }
  }
}

bool mgr_lang::stringExists(std::string_view key) const {
  return strings_.contains(key);
}

std::string mgr_lang::getString(std::string_view key, const placeholders& values) const {
  if (const auto found = strings_.find(key); found != strings_.end()) {
    return filled(found->second.value_or(""), values);
  }
  std::string missing = "!!MISSING!![" + std::string(key) + "]";
  log_.error("mgr_lang  " + missing);
  return missing;
}

std::optional<std::string> mgr_lang::find_string(std::string_view key) const {
  const auto found = strings_.find(key);
  return found == strings_.end() ? std::nullopt : found->second;
}

std::string mgr_lang::getFirstString(const std::vector<std::string>& keys, const placeholders& values) const {
  for (const auto& key : keys) {
    if (stringExists(key)) return getString(key, values);
  }
  return {};
}

mgr_lang::placeholders mgr_lang::numbered(const json_value::list& values) {
  placeholders by_position;
  for (const auto& value : values) by_position.emplace(std::to_string(by_position.size() + 1), value);
  return by_position;
}

}  // namespace quorvane
