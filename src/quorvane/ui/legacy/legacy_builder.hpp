// Builds the tree of one file, and of all nested in it, by the rules of the older format.
#pragma once

#include "quorvane/ui/layout/node_factory.hpp"

namespace quorvane {

class legacy_builder : public node_factory {
public:
  static tui_node build_file(std::shared_ptr<const layout_load> load, const layout_document& document,
                             platform::group& into, const tui_node& parent = {},
                             const legacy_builder* outer = nullptr);

private:
  /// A display object that is no layout node yet, with its layout size if it has one of its own.
  struct made {
    platform::display_object* object = nullptr;
    std::optional<platform::size> content_size;
  };

  legacy_builder(std::shared_ptr<const layout_load> load, const layout_document& document,
                 const legacy_builder* outer)
      : node_factory(std::move(load), document, outer) {}

  /// Empty for the kinds that this format does not have.
  tui_node newTUIObject(const node_record& record, platform::group& into, const tui_node& parent) const;
  made make(const node_record& record, platform::group& into, platform::size box) const;
  void assembletObj(const made& fresh, const node_record& record, const tui_node& parent) const;
  void finish(const tui_node& node, const node_record& record) const;

  platform::size size_of(const node_record& record, platform::size box) const;
  made make_animation(const node_record& record, platform::group& into) const;
  made make_spritegroup(const node_record& record, platform::group& into) const;
  made make_button(const node_record& record, platform::group& into) const;
  made make_label(const node_record& record, platform::group& into) const;
  made make_inputtext(const node_record& record, platform::group& into) const;
  made make_scrollview(const node_record& record, platform::group& into, platform::size extent) const;
  tui_node build_nested(const node_record& record, platform::group& into, const tui_node& parent) const;
};

}  // namespace quorvane
