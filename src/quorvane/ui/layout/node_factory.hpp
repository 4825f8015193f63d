// What the loaders of both formats do alike: pictures, nested files and listeners, each with an error line
// that names the file and the node when something is missing.
#pragma once

#include <memory>
#include <string_view>

#include "platform/widgets/push_button.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "quorvane/ui/layout/layout_data.hpp"
#include "quorvane/ui/widgets/ui_text.hpp"

namespace quorvane {

/// Makes the nodes of one file.
class node_factory {
protected:
  /// `outer` is building the file that this one is nested in.
  node_factory(std::shared_ptr<const layout_load> load, const layout_document& document,
               const node_factory* outer)
      : load_(std::move(load)), core_(load_->tui.core()), document_(document), outer_(outer) {}

  void report(const node_record& record, std::string_view fault) const;

  // Each of these is null, or empty, after an error line.

  platform::texture_ptr picture(const node_record& record, const std::string& name) const;
  named_sheet_ptr sheet(const node_record& record, const std::string& name) const;
  /// The first frame stands in for one that the sheet does not have.
  int frame_of(const node_record& record, const named_sheet& frames, const std::string& name) const;
  /// The file that a nested layout or a scroll view names, unless it is one of those being built.
  const layout_document* nested_file(const node_record& record) const;
  void check_font(const node_record& record, const std::string& font) const;
  platform::size checked(const node_record& record, std::optional<platform::size> size) const;

  struct made_image {
    platform::image& image;
    named_sheet_ptr frames;
  };

  made_image new_image(platform::group& into, const node_record& record) const;
  platform::display_object& new_scale9(platform::group& into, const node_record& record,
                                       platform::size extent) const;
  bitmap_label& new_bitmap_label(platform::group& into, const node_record& record, std::string text) const;
  static platform::scroll_options scroll_options_of(const node_record& record, platform::size extent);
  text_field_options text_field_options_of(const node_record& record) const;

  /// Rotation, flip, opacity, blend mode and `touchable`.
  void apply_look(platform::display_object& object, const node_record& record) const;
  void forward_drags(platform::scroll_view& view) const;
  /// Hands a button's events to the listener, through the press protection.
  std::function<void(const platform::touch_event&)> protected_listener(platform::push_button& button,
                                                                       const node_record& record,
                                                                       platform::milliseconds usual) const;

  std::shared_ptr<const layout_load> load_;
  const core_context& core_;
  const layout_document& document_;

private:
  const node_factory* outer_;
};

}  // namespace quorvane
