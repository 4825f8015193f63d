/*
 * Builds the display objects of a legacy layout file, one record at a time and depth first. For
 * each record newTUIObject makes the object, attaches its data, places it, applies its look,
 * builds its children and then does the work that needs all of this in place. Nested files are
 * built in that last step by a new builder that points back to this one. The display group that an
 * object goes into and the node that it is laid out by are passed separately, because they differ
 * inside a scroll view.
 */
#include "quorvane/ui/legacy/legacy_builder.hpp"

#include "platform/display/shapes.hpp"
#include "quorvane/ui/legacy/legacy_data.hpp"
#include "quorvane/ui/legacy/mgr_tui_0.hpp"
#include "quorvane/ui/legacy/ui_label_0.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds usual_protection{1500};

}  // namespace

tui_node legacy_builder::build_file(std::shared_ptr<const layout_load> load, const layout_document& document,
                                    platform::group& into, const tui_node& parent,
                                    const legacy_builder* outer) {
  if (!document.root) return {};
  // The builder lives only for this call, so nothing that stays on the screen may keep a pointer
  // to it.
  return legacy_builder(std::move(load), document, outer).newTUIObject(*document.root, into, parent);
}

tui_node legacy_builder::newTUIObject(const node_record& record, platform::group& into,
                                      const tui_node& parent) const {
  // A node without a parent is sized against the root box of the load, any other against the
  // layout size of its parent.
  const made fresh = make(record, into, parent ? parent.tui_contentSize() : load_->root_box);
  // A kind that makes no object is left out together with its children, since they are built in
  // assembletObj.
  if (!fresh.object) return {};
  assembletObj(fresh, record, parent);
  finish(fresh.object, record);
  return fresh.object;
}

legacy_builder::made legacy_builder::make(const node_record& record, platform::group& into,
                                          platform::size box) const {
  switch (record.kind) {
    case tui_kind::group:
    // A nested layout starts as an empty group; finish() fills it from the other file.
    case tui_kind::tui: return {&into.add()};
    case tui_kind::rect:
      return {&into.add<platform::rectangle>(platform::rect::around({}, size_of(record, box)),
                                             std::get<rect_record>(record.details).color)};
    case tui_kind::animation: return make_animation(record, into);
    case tui_kind::sprite: return {&new_image(into, record).image};
    case tui_kind::spritegroup: return make_spritegroup(record, into);
    case tui_kind::scale9sprite: return {&new_scale9(into, record, size_of(record, box))};
    case tui_kind::button: return make_button(record, into);
    case tui_kind::label: return make_label(record, into);
    case tui_kind::labelbmf:
      return {&new_bitmap_label(into, record, std::get<labelbmf_record>(record.details).text)};
    case tui_kind::inputtext: return make_inputtext(record, into);
    case tui_kind::scrollview: return make_scrollview(record, into, size_of(record, box));
    // These kinds make nothing in this builder and give an empty result, which newTUIObject turns
    // into an empty node.
    case tui_kind::container:
    case tui_kind::emitter: break;
  }
  return {};
}

void legacy_builder::assembletObj(const made& fresh, const node_record& record,
                                  const tui_node& parent) const {
  platform::display_object& object = *fresh.object;
  // The data comes first, because lay_out runs on it and the children find their parent's box
  // through it.
  auto& data = object.attach<legacy_data>(record, document_, load_);
  data.parent_obj = parent;
  data.content_size = fresh.content_size;

  object.id = record.id;
  data.lay_out(object, parent);
  // Multiplied and not assigned, to keep a scale that the object already has: 0.5 with a record
  // scale of 2 ends as 1.
  object.xScale *= record.scale.x;
  object.yScale *= record.scale.y;
  apply_look(object, record);
  // The children come last, as each of them reads the content size of this object while it is
  // being made.
  for (const node_record& child : record.children) newTUIObject(child, *object.as_group(), object);
}

// Runs after assembletObj because the full id needs the node's id and parent, and a nested file
// needs the box that it is laid out in.
void legacy_builder::finish(const tui_node& node, const node_record& record) const {
  if (record.kind == tui_kind::animation) {
    // Replaces whatever opacity apply_look has set. `reverse` mirrors the picture from left to
    // right; the order of the frames stays the same.
    node->alpha = 1;
    if (std::get<animation_record>(record.details).reverse) node->xScale *= -1;
  } else if (record.kind == tui_kind::label || record.kind == tui_kind::labelbmf) {
    // A string found under the node's full id replaces the text of the record; without one the
    // record's text stays.
    if (const auto text = core_.lang.find_string(node.get_full_id())) node.setText(*text);
  } else if (record.kind == tui_kind::tui) {
    build_nested(record, *node.as_group(), node);
  } else if (record.kind == tui_kind::scrollview) {
    // The file's objects go into the scrolling content, but they are laid out by the scroll view
    // itself, whose size is the visible extent.
    if (const tui_node content = build_nested(record, node.as<platform::scroll_view>()->content(), node)) {
      // The root takes the scroll view's id only now, after its labels have looked up their
      // strings by paths that include its former id.
      content->id = record.id;
      content->anchorY = 0.5F;
      content->y = 0;
    }
  }
}

tui_node legacy_builder::build_nested(const node_record& record, platform::group& into,
                                      const tui_node& parent) const {
  const layout_document* nested = nested_file(record);
  // Passing `this` on gives nested_file the chain of files being built, so that a file which names
  // itself, directly or through another, does not nest without end.
  return nested ? build_file(load_, *nested, into, parent, this) : tui_node();
}

platform::size legacy_builder::size_of(const node_record& record, platform::size box) const {
  return checked(record, legacy_data::calcContentSize(record.size, box));
}

legacy_builder::made legacy_builder::make_animation(const node_record& record, platform::group& into) const {
  const auto& animation = std::get<animation_record>(record.details);
  const auto [width, height] = animation.frame_size;
  const sprite_options& run = animation.sequence;
  // The last frame played has to exist: with 6 frames, start 3 and count 4 end at frame 6 and
  // pass, while count 5 would end at 7 and fails.
  const bool is_sound = width > 0 && height > 0 && run.start >= 1 && run.count >= 1 &&
                        run.start + run.count - 1 <= animation.frame_count && run.time.count() > 0;
  if (!is_sound) report(record, "its frames are not given in full");
  // The picture is looked up even when the frames are wrong, so one load reports both faults.
  // Either fault leaves an image without a texture, which keeps the node and its children in the
  // tree.
  auto texture = picture(record, animation.image.name);
  if (!texture || !is_sound) return {&into.add<platform::image>(nullptr)};

  auto grid = platform::sheet_options::grid(texture->size(), animation.frame_size, animation.frame_count);
  auto& sprite =
      into.add<platform::sprite>(std::make_shared<platform::image_sheet>(texture, std::move(grid)),
                                 platform::sprite_sequence{run.name, run.start, run.count, run.time});
  // Starts at once; the record's `autoplay` is not consulted here.
  sprite.play();
  return {&sprite};
}

legacy_builder::made legacy_builder::make_spritegroup(const node_record& record,
                                                      platform::group& into) const {
  // The picture sits in a group of its own so that the record's children can join it there. The
  // layout size is that of the picture, not one from the record.
  auto& holder = into.add();
  const platform::image& image = new_image(holder, record).image;
  return {&holder, platform::size{image.width(), image.height()}};
}

legacy_builder::made legacy_builder::make_button(const node_record& record, platform::group& into) const {
  const auto& details = std::get<button_record>(record.details);
  platform::button_options options;
  // A button without a default picture asks for one with an empty name, whereas the pressed
  // picture is looked up only if the record has one.
  options.normal.picture = picture(record, details.imagedefault.value_or(image_spec{}).name);
  if (details.imageover) options.pressed.picture = picture(record, details.imageover->name);

  auto& button = into.add<platform::push_button>(std::move(options));
  // Set after the button is made, because the listener needs a reference to it.
  button.on_event = protected_listener(button, record, usual_protection);
  return {&button, platform::size{button.width(), button.height()}};
}

legacy_builder::made legacy_builder::make_label(const node_record& record, platform::group& into) const {
  const auto& label = std::get<text_record>(record.details);
  check_font(record, label.font);
  label_0_options options{.text = label.text,
                          .font = label.font,
                          .color = label.color.value_or(platform::color::white()),
                          .wrap = label.wrap,
                          .boxsize = record.boxsize.value_or(layout_size{}).value};
  // A value missing from the record keeps the default that label_0_options brings; the same holds
  // for the two alignments below.
  options.fontsize = label.fontsize.value_or(options.fontsize);
  options.halign = label.halign.value_or(options.halign);
  options.valign = label.valign.value_or(options.valign);
  return {&into.add<ui_label_0>(options), options.boxsize};
}

legacy_builder::made legacy_builder::make_inputtext(const node_record& record, platform::group& into) const {
  text_field_options options = text_field_options_of(record);
  // Captures the log and not `this`, since the builder is gone by the time the player types. Only
  // the beginning of input is logged.
  options.onInputEvent = [&log = core_.log](const platform::input_event& event) {
    if (event.phase == platform::input_phase::began) log.debug(input_phase_name(event.phase));
  };
  return {&ui_text::newText(core_, into, options)};
}

legacy_builder::made legacy_builder::make_scrollview(const node_record& record, platform::group& into,
                                                     platform::size extent) const {
  const platform::scroll_options options = scroll_options_of(record, extent);
  const auto& make_other = load_->tui.legacy().alt_scroll_widget;
  // A widget set in the legacy options replaces the standard scroll view and gets the same
  // options. The content stays empty until finish().
  platform::scroll_view& view =
      make_other ? make_other(into, options) : into.add<platform::scroll_view>(options);
  forward_drags(view);
  // The extent is returned as the layout size, so the content is laid out in the visible box and
  // not in the size of what scrolls.
  return {&view, extent};
}

}  // namespace quorvane
