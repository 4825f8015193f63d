/*
 * Makes the single display objects that a builder puts together into a tree, and turns faults of a
 * node into error lines. When a resource is missing, the functions report it and still return a
 * usable object or value where they can, so that the rest of the tree gets built. Those that read
 * a node's details use std::get, which throws if the record is of another kind. Touch handlers
 * share ownership of the load, which keeps the listener alive after the builder is gone.
 */
#include "quorvane/ui/layout/node_factory.hpp"

#include "quorvane/ui/labels/mod_bmflabel.hpp"
#include "quorvane/ui/layout/layout_cache.hpp"

namespace quorvane {

void node_factory::report(const node_record& record, std::string_view fault) const {
  load_->tui.documents().report(document_.path, record.id, fault);
}

platform::texture_ptr node_factory::picture(const node_record& record, const std::string& name) const {
  auto found = core_.runtime.assets.picture(core_.res.getFileNameArray(name));
  if (!found) report(record, "cannot load the picture " + name);
  return found;
}

named_sheet_ptr node_factory::sheet(const node_record& record, const std::string& name) const {
  auto found = core_.res.newImagesheet(name);
  if (!found) report(record, "cannot load the image sheet " + name);
  return found;
}

int node_factory::frame_of(const node_record& record, const named_sheet& frames,
                           const std::string& name) const {
  const auto number = frames.frame(name);
  if (!number) report(record, "the image sheet has no frame " + name);
  // An unknown name shows frame 1 in place of the missing one.
  return number.value_or(1);
}

// Uses find() and not open(), so that a missing file is reported once, with the node that names
// it.
const layout_document* node_factory::nested_file(const node_record& record) const {
  const std::string& path = std::get<nested_record>(record.details).tui;
  const layout_document* nested = load_->tui.documents().find(path);
  if (!nested) {
    report(record, "tui_file not found \t" + path);
    return nullptr;
  }
  // Goes from this builder out through the files around it. Comparing addresses is enough, because
  // the cache keeps one document per file. Without this check, a layout that contains itself would
  // be built without end.
  for (const node_factory* building = this; building; building = building->outer_) {
    if (&building->document_ != nested) continue;
    report(record, path + " is nested in itself");
    return nullptr;
  }
  return nested;
}

void node_factory::check_font(const node_record& record, const std::string& font) const {
  // An empty name means that no font was asked for, and is no fault.
  if (!font.empty() && !core_.runtime.assets.has_font(font)) report(record, "cannot load the font " + font);
}

platform::size node_factory::checked(const node_record& record, std::optional<platform::size> size) const {
  // size_in() gives nothing only for a code outside 0 to 4; the node then gets an empty size.
  if (!size) report(record, "its size has no known code");
  return size.value_or(platform::size{});
}

node_factory::made_image node_factory::new_image(platform::group& into, const node_record& record) const {
  const image_spec& spec = std::get<sprite_record>(record.details).image;
  if (spec.sheet.empty()) return {into.add<platform::image>(picture(record, spec.name))};

  auto frames = sheet(record, spec.sheet);
  // The image is added even without a sheet, so the caller has an object to place. The frames in
  // the result stay null, as they do for a plain picture.
  if (!frames) return {into.add<platform::image>(nullptr)};
  auto& image = into.add<platform::image>(frames->sheet, frame_of(record, *frames, spec.name));
  return {image, std::move(frames)};
}

platform::display_object& node_factory::new_scale9(platform::group& into, const node_record& record,
                                                   platform::size extent) const {
  const auto& source = std::get<scale9_record>(record.details);
  auto texture = picture(record, source.file);
  // Without a texture or a positive source size there is nothing to slice, and an empty object
  // takes the node's place.
  if (!texture || source.image_size.width <= 0 || source.image_size.height <= 0) return into.add();
  return into.add<platform::nine_slice>(std::move(texture), source.image_size, source.insets, extent);
}

bitmap_label& node_factory::new_bitmap_label(platform::group& into, const node_record& record,
                                             std::string text) const {
  const auto& label = std::get<labelbmf_record>(record.details);
  auto font = load_->tui.bmflabel().loadResourceFont(label.font);
  if (!font) report(record, "cannot load the font " + label.font);
  return mod_bmflabel::createLabel(into, std::move(font), std::move(text), label.align, label.valign);
}

platform::scroll_options node_factory::scroll_options_of(const node_record& record, platform::size extent) {
  const auto& view = std::get<nested_record>(record.details);
  // The scrollable area starts out as large as the view itself.
  return {.box = {0, 0, extent.width, extent.height},
          .scroll_size = extent,
          .horizontal = view.scrolls_across,
          .vertical = view.scrolls_down,
          .bounces = view.bounces};
}

text_field_options node_factory::text_field_options_of(const node_record& record) const {
  const auto& field = std::get<text_record>(record.details);
  // Only the two numbers of boxsize count here: its code is not applied, and contentsize is not
  // consulted.
  const platform::size box = record.boxsize.value_or(layout_size{}).value;
  check_font(record, field.font);
  return {.bounds = {0, 0, box.width, box.height},
          .text = field.text,
          .size = field.fontsize,
          .font = field.font,
          .textColor = field.color.value_or(platform::color::white()),
          .align = field.halign.value_or(platform::text_align::right),
          .focusKeyboard = field.focusKeyboard};
}

void node_factory::apply_look(platform::display_object& object, const node_record& record) const {
  object.rotation = record.rotation;
  // The flip is multiplied into the scale that the object already has, so a scale of 2 with a flip
  // of -1 gives -2. The scale must therefore be set before this call, and a second call would undo
  // the mirroring.
  object.xScale *= record.flip.x;
  object.yScale *= record.flip.y;
  object.alpha = record.alpha;
  object.blendMode = record.blendmode;
  if (!record.touchable) return;

  object.on_touch([load = load_, &object](const platform::touch_event& touch) {
    // The listener's answer goes back to the platform as the handler's result; without a listener
    // it is false.
    return load->tell(tui_event::of(touch, object));
  });
  object.on_tap([load = load_, &object](const platform::tap_event& tap) {
    // A tap has a single point, so it serves as the start as well.
    return load->tell({.target = object, .x = tap.x, .y = tap.y, .xStart = tap.x, .yStart = tap.y});
  });
}

void node_factory::forward_drags(platform::scroll_view& view) const {
  // The connection is tied to the view's life because the lambda holds a plain reference to the
  // view.
  view.dragged.connect(view.life(), [load = load_, &view](const platform::touch_event& touch) {
    load->tell(tui_event::of(touch, view));
  });
}

std::function<void(const platform::touch_event&)> node_factory::protected_listener(
    platform::push_button& button, const node_record& record, platform::milliseconds usual) const {
  // The button's own time comes first, then that of the load's options, then the usual one. With
  // none on the button, 500 in the options and a usual 300, the window is 500. A time of zero that
  // is set still wins over the later ones.
  const auto window = std::get<button_record>(record.details)
                          .protectedms.value_or(load_->options.protectedms.value_or(usual));
  return core_.presses.protect_press_func(window,
                                          [load = load_, &button](const platform::touch_event& touch) {
                                            return load->tell(tui_event::of(touch, button));
                                          });
}

}  // namespace quorvane
