// How a node of the older format is placed: by a reference offset, worked out from its anchor and its size
// before any scale.
#pragma once

#include "quorvane/ui/layout/layout_data.hpp"

namespace quorvane {

class legacy_data final : public layout_data {
public:
  using layout_data::layout_data;

  /// A missing size is the whole box. Nothing for one without a known code.
  static std::optional<platform::size> calcContentSize(const std::optional<layout_size>& size,
                                                       platform::size box);

  /// From the node's origin to its anchor point.
  platform::point reference;

  void lay_out(platform::display_object& node, const tui_node& parent) override;
  void tui_updateReference(platform::display_object& node);

private:
  platform::point shift(const tui_node& parent) const;
};

}  // namespace quorvane
