// The texts of the player's language, merged from the framework's and the app's language files.
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "quorvane/core/device_info.hpp"
#include "quorvane/core/mgr_res.hpp"
#include "quorvane/core/mod_appinfo.hpp"

namespace quorvane {

class mgr_lang {
public:
  /// What goes in the place of "{name}".
  using placeholders = json_value::fields;

  mgr_lang(const mgr_res& res, const mod_appinfo& appinfo, const device_info& device, const logger& log)
      : res_(res), appinfo_(appinfo), device_(device), log_(log) {}

  /// The app info's "lang" wins over the device's language.
  void init(const std::string& device_language);

  const std::string& getLang() const { return language_; }
  /// Lays that language's texts over those there are.
  void setLang(std::string language);

  bool stringExists(std::string_view key) const;
  /// A missing key is logged, and its text says that it is missing.
  std::string getString(std::string_view key, const placeholders& values = {}) const;
  /// Fills "{1}" to "{6}": `getString("setLevel", 12)`.
  template <std::convertible_to<json_value> First, std::convertible_to<json_value>... Rest>
  std::string getString(std::string_view key, const First& first, const Rest&... rest) const {
    return getString(key, numbered({json_value(first), json_value(rest)...}));
  }
  /// Nothing, and no error line, when the key is missing or has texts for other stores only.
  std::optional<std::string> find_string(std::string_view key) const;
  /// The text of the first key that exists; "" when none does.
  std::string getFirstString(const std::vector<std::string>& keys, const placeholders& values = {}) const;

private:
  static placeholders numbered(const json_value::list& values);
  void load();

  const mgr_res& res_;
  const mod_appinfo& appinfo_;
  const device_info& device_;
  const logger& log_;
  std::string language_;
  std::vector<std::string> files_;
  std::map<std::string, std::optional<std::string>, std::less<>> strings_;
};

}  // namespace quorvane
