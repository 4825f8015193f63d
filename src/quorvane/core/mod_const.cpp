#include "quorvane/core/mod_const.hpp"

#include <stdexcept>

#include "quorvane/core/file_utils.hpp"
#include "quorvane/core/json_value.hpp"

namespace quorvane {

mod_const mod_const::load(const platform::file_system& files, const std::optional<std::string>& server) {
  const auto settings = json_value::parse(files.read(settings_file).value_or(""));
  // A given but empty `server` also wins, and switches the server off.
  const std::string address = server.value_or(settings["base_url"].text_or());
  // A missing offset becomes -1, which the range check below refuses; 0 would pass it.
  mod_const loaded{.base_url = std::string(remove_last_slash(address)),
                   .scrambler_key = settings["scrambler_key"].text_or(),
                   .scrambler_offset = settings["scrambler_offset"].int_or(-1),
                   .signature_prefix = settings["signature_prefix"].text_or()};

  // Going on without the key would make every save look damaged.
  if (loaded.scrambler_key.empty() || loaded.scrambler_offset < 0 || loaded.scrambler_offset > 255) {
    throw std::runtime_error("the settings file " + files.path(settings_file).string() +
                             " is missing or damaged");
  }
  if (!address.empty() && !address.starts_with("http://") && !address.starts_with("https://")) {
    throw std::runtime_error("the server address must begin with http:// or https://");
  }
  return loaded;
}

}  // namespace quorvane
