/*
 * Answers questions about the device and its store. Store, banner and tablet answers all start
 * from get_target(), and the table below supplies what depends on the store.
 */
#include "quorvane/core/device_info.hpp"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr float largest_phone_inches = 5;
constexpr float usual_banner_height = 100;

struct store {
  std::string_view target;
  int type;
  /// Phone upright, phone on its side, tablet upright, tablet on its side.
  std::array<float, 4> banner_heights;
};

constexpr std::array stores{
    store{"apple", 1, {100, 64, 90, 90}},
    store{"google", 2, {100, 64, 119, 66}},
    store{"amazon", 3, {135, 75, 135, 75}},
};

const store* find_store(std::string_view target) {
  const auto* found = std::ranges::find(stores, target, &store::target);
  return found == stores.end() ? nullptr : found;
}

}  // namespace

std::string device_info::get_target() const {
  const std::string& target = runtime_.device.target_store;
  // A build with no store is treated as an apple one throughout.
  return target == "none" ? "apple" : target;
}

std::optional<int> device_info::get_target_type() const {
  const store* found = find_store(get_target());
  return found ? std::optional(found->type) : std::nullopt;
}

const std::string& device_info::get_device_id() const {
  if (device_id_.empty() && !is_simulator() && get_target() == "apple") {
    device_id_ = runtime_.services.ads.getifa().value_or("");
  }
  // Used when the advertising id was not asked for or came back empty. The first id found is kept;
  // while both are empty, each call looks again.
  if (device_id_.empty()) device_id_ = runtime_.device.device_id;
  return device_id_;
}

float device_info::get_smartbanner_height() const {
  // A height kept in the data store wins over the table.
  if (const auto measured = data_.get(category::sys, "banner_height").as_float()) return *measured;
  const store* found = find_store(get_target());
  // Tablet adds 2 and a stage on its side adds 1: a google tablet upright has index 2, so 119, and
  // on its side index 3, so 66.
  return found ? found->banner_heights[(is_tablet() ? 2 : 0) + (is_portrait() ? 0 : 1)] : usual_banner_height;
}

bool device_info::is_tablet() const {
  const auto& device = runtime_.device;
  if (get_target() == "apple") return device.model.starts_with("iPad");
  // The longer side decides, and exactly 5 inches is still a phone.
  return std::max(device.width_inches, device.height_inches) > largest_phone_inches;
}

bool device_info::is_portrait() const {
  const auto content = runtime_.stage.content_size();
  // A square stage counts as lying on its side.
  return content.width < content.height;
}

}  // namespace quorvane
