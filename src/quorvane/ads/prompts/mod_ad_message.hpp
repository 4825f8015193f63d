// Message ads: the message box of a record picked by weight from the catalogue's message list.
#pragma once

#include <optional>

#include "quorvane/ads/ad_context.hpp"

namespace quorvane {

class mod_ad_message {
public:
  explicit mod_ad_message(const ad_context& ads) : ads_(ads) {}

  /// Whether a message may show now.
  bool prepare_show_message(const std::string& tag);
  /// Picks from what the last preparation found, and does not ask the gate again.
  void show(const std::string& tag);

private:
  const ad_context& ads_;
  std::optional<ad_list> data_;
};

}  // namespace quorvane
