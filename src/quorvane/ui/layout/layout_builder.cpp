/*
 * Turns a tree of layout records into display objects. build picks a method by the record's kind;
 * that method adds a bare object to the parent's group and passes it to assemble, which attaches
 * the layout data, places and styles the object, and calls build again for its children. A parent
 * is thus laid out before its children, whose sizes may depend on its content size. build_file
 * starts a tree from a whole document, and build_nested hangs another document's tree under a
 * node.
 */
#include "quorvane/ui/layout/layout_builder.hpp"

#include "platform/display/shapes.hpp"

namespace quorvane {

using platform::display_object;

// Answers an empty node for a document without a root. The builder lives just for this call, while
// the nodes go on holding the load and pointing to the document, which must outlive them.
tui_node layout_builder::build_file(std::shared_ptr<const layout_load> load, const layout_document& document,
                                    platform::group& into, const layout_builder* outer) {
  if (!document.root) return {};
  const layout_builder builder(std::move(load), document, outer, document.timelineautoplayloop);
  // The root gets an empty parent node, which makes size_of measure it against the load's root
  // box.
  tui_node root = builder.build(*document.root, {into, {}});
  layout_data& data = *root.data();
  data.sequences = &document;
  data.autoplay_loops = document.timelineautoplayloop;
  return root;
}

display_object& layout_builder::build(const node_record& record, const site& at) const {
  switch (record.kind) {
    // A plain group needs nothing of its own and falls through to the empty group after the
    // switch.
    case tui_kind::group: break;
    case tui_kind::container:
      return assemble(at.into.add<platform::container>(size_of(record, at)), record, at);
    case tui_kind::rect: return build_rect(record, at);
    case tui_kind::animation: return build_animation(record, at);
    case tui_kind::sprite: return build_sprite(record, at);
    case tui_kind::spritegroup: return build_spritegroup(record, at);
    case tui_kind::scale9sprite: return build_scale9(record, at);
    case tui_kind::button: return build_button(record, at);
    case tui_kind::label: return build_label(record, at);
    case tui_kind::labelbmf: return build_labelbmf(record, at);
    case tui_kind::inputtext: return build_inputtext(record, at);
    case tui_kind::tui: return build_nested(record, at);
    case tui_kind::scrollview: return build_scrollview(record, at);
    case tui_kind::emitter: return build_emitter(record, at);
  }
  return assemble(at.into.add(), record, at);
}

// The last step for each kind of node. The layout data comes first because lay_out works on it,
// and the children come last because they ask this node for its content size. A caller passes
// frames when the node shows a sheet, and just then are its keyframes checked.
display_object& layout_builder::assemble(display_object& object, const node_record& record, const site& at,
                                         std::optional<platform::size> content_size,
                                         named_sheet_ptr frames) const {
  auto& data = object.attach<layout_data>(record, document_, load_);
  data.parent_obj = at.parent;
  data.content_size = content_size;
  data.frames = std::move(frames);
  if (data.frames) check_keyframes(record, *data.frames);

  object.id = record.id;
  object.xScale = record.scale.x;
  object.yScale = record.scale.y;
  data.lay_out(object, at.parent);
  apply_look(object, record);
  object.isVisible = record.visible;

  if (record.children.empty()) return object;
  const tui_node node = object;
  // Children go in by the order of the record, each with this node as its parent.
  for (const node_record& child : record.children) build(child, {*object.as_group(), node});
  return object;
}

void layout_builder::check_keyframes(const node_record& record, const named_sheet& frames) const {
  for (const auto& [sequence_id, keyframes] : record.animatedProperties) {
    // The frame number is dropped; the call is there to have the name looked up while the layout
    // is built, before a sequence needs it.
    for (const std::string& name : keyframes.frame_names) frame_of(record, frames, name);
  }
}

// Measures a size against the parent's content size, or against the root box when there is no
// parent. The parent must have been through assemble, which stores that content size.
platform::size layout_builder::size_of(const node_record& record, const site& at) const {
  const platform::size box = at.parent ? at.parent.tui_contentSize() : load_->root_box;
  return checked(record, size_in(record.size.value_or(layout_size{}), box));
}

display_object& layout_builder::build_rect(const node_record& record, const site& at) const {
  const auto box = platform::rect::around({}, size_of(record, at));
  return assemble(at.into.add<platform::rectangle>(box, std::get<rect_record>(record.details).color), record,
                  at);
}

display_object& layout_builder::build_animation(const node_record& record, const site& at) const {
  const auto& animation = std::get<animation_record>(record.details);
  auto frames = sheet(record, animation.image.sheet);
  // Looks the name up as a check; its answer is not used.
  if (frames) frame_of(record, *frames, animation.image.name);
  named_sprite* sprite = frames ? core_.res.newSprite(at.into, animation.image, animation.sequence) : nullptr;
  // An image without a picture stands in when the sheet or the sprite is missing, so the node
  // still gets its id, its place and its layout data.
  if (!sprite) return assemble(at.into.add<platform::image>(nullptr), record, at);

  if (animation.autoplay) sprite->play();
  return assemble(*sprite, record, at, {}, std::move(frames));
}

display_object& layout_builder::build_sprite(const node_record& record, const site& at) const {
  auto [image, frames] = new_image(at.into, record);
  // The frames go along so that assemble can check the keyframe names against them.
  return assemble(image, record, at, {}, std::move(frames));
}

// Puts the picture inside a group, which can hold the record's children as well. The group's
// content size is that of the picture, and the picture moves to the centre of that extent: one of
// 40 by 20 stands at (20, 10).
display_object& layout_builder::build_spritegroup(const node_record& record, const site& at) const {
  auto& holder = at.into.add();
  platform::image& image = new_image(holder, record).image;
  const platform::size extent{image.width(), image.height()};
  image.set_position(extent.center());
  return assemble(holder, record, at, extent);
}

display_object& layout_builder::build_scale9(const node_record& record, const site& at) const {
  const platform::size extent = size_of(record, at);
  return assemble(new_scale9(at.into, record, extent), record, at, extent);
}

display_object& layout_builder::build_emitter(const node_record& record, const site& at) const {
  // A copy, because the texture's name is replaced below and the record must stay as it is.
  platform::emitter_params params = std::get<emitter_record>(record.details).params;
  // Has to come before the name is replaced, as picture looks it up by the resource name. Without
  // a texture an empty group takes the emitter's place.
  auto texture = picture(record, params.textureFileName);
  if (!texture) return assemble(at.into.add(), record, at);
  params.textureFileName = core_.res.getFileName(params.textureFileName);
  return assemble(at.into.add<platform::emitter>(std::move(params), std::move(texture)), record, at);
}

display_object& layout_builder::build_nested(const node_record& record, const site& at) const {
  auto& holder = at.into.add();
  // The holder is assembled before the nested root is built, because the root takes this node as
  // its parent and may measure itself against it.
  const tui_node node = assemble(holder, record, at);
  const layout_document* nested = nested_file(record);
  if (!nested || !nested->root) return holder;

  // The nested tree follows this builder's autoplay setting, not the one in its own document as
  // build_file would.
  layout_builder(load_, *nested, this, autoplay_loops_).build(*nested->root, {holder, node});
  // When the nested root is a plain group, the holder's node carries the nested document's
  // sequences.
  if (nested->root->kind == tui_kind::group) {
    layout_data& data = *node.data();
    data.sequences = nested;
    data.autoplay_loops = autoplay_loops_;
  }
  return holder;
}

}  // namespace quorvane
