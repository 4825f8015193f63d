// Builds the tree of one file by the rules of the current format.
#pragma once

#include "quorvane/ui/layout/node_factory.hpp"

namespace quorvane {

class layout_builder : public node_factory {
public:
  /// The top of a load, or of a scroll view's content: its root plays the file's sequences.
  static tui_node build_file(std::shared_ptr<const layout_load> load, const layout_document& document,
                             platform::group& into, const layout_builder* outer = nullptr);

private:
  /// Where a node goes: the display group, and the node that it is laid out in, if any.
  struct site {
    platform::group& into;
    const tui_node& parent;
  };

  layout_builder(std::shared_ptr<const layout_load> load, const layout_document& document,
                 const layout_builder* outer, int autoplay_loops)
      : node_factory(std::move(load), document, outer), autoplay_loops_(autoplay_loops) {}

  platform::display_object& build(const node_record& record, const site& at) const;
  /// Makes the object a layout node, places it and builds its children.
  platform::display_object& assemble(platform::display_object& object, const node_record& record,
                                     const site& at, std::optional<platform::size> content_size = {},
                                     named_sheet_ptr frames = {}) const;
  /// Reports the frames that the node's sequences name and its sheet lacks.
  void check_keyframes(const node_record& record, const named_sheet& frames) const;
  platform::size size_of(const node_record& record, const site& at) const;
  std::string text_of(const node_record& record, const site& at, const std::string& written) const;

  platform::display_object& build_rect(const node_record& record, const site& at) const;
  platform::display_object& build_animation(const node_record& record, const site& at) const;
  platform::display_object& build_sprite(const node_record& record, const site& at) const;
  platform::display_object& build_spritegroup(const node_record& record, const site& at) const;
  platform::display_object& build_scale9(const node_record& record, const site& at) const;
  platform::display_object& build_emitter(const node_record& record, const site& at) const;
  platform::display_object& build_nested(const node_record& record, const site& at) const;

  // Controls

  platform::display_object& build_button(const node_record& record, const site& at) const;
  platform::display_object& build_label(const node_record& record, const site& at) const;
  platform::display_object& build_labelbmf(const node_record& record, const site& at) const;
  platform::display_object& build_inputtext(const node_record& record, const site& at) const;
  platform::display_object& build_scrollview(const node_record& record, const site& at) const;
  void choose_looks(const node_record& record, platform::button_options& options) const;
  void listen_to(platform::push_button& button, const node_record& record) const;

  /// Nested layouts take this from the file that the load opened.
  int autoplay_loops_;
};

}  // namespace quorvane
