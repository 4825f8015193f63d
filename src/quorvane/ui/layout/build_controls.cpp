// The nodes that show text or take input: buttons, labels, text fields and scroll views.
#include "quorvane/ui/layout/layout_builder.hpp"

namespace quorvane {
namespace {

using platform::display_object;
using platform::touch_phase;

constexpr platform::milliseconds usual_protection{500};
constexpr auto usual_field_ink = platform::color::from_bytes(55, 35, 5);
constexpr int nine_pieces = 9;

/// Each frame of the sheet, cut into thirds both ways.
platform::sheet_ptr cut_in_thirds(const named_sheet& source) {
  // A content size given with the named sheet goes before the one in the sheet's own options.
  platform::sheet_options pieces{.content_size = source.content_size ? source.content_size
                                                                     : source.sheet->options().content_size};
  for (const platform::sheet_frame& frame : source.sheet->options().frames) {
    const auto [width, height] = frame.source;
    // A frame of 90 by 60 is cut with borders of 30 and 20. The pieces of all frames share one
    // list, nine to a frame, so those of the second frame start at number 10; choose_looks counts
    // on that.
    platform::cut_in_nine({frame.area.left, frame.area.top, width, height},
                          {width / 3, height / 3, width / 3, height / 3}, pieces.frames);
  }
  return std::make_shared<platform::image_sheet>(source.sheet->picture(), std::move(pieces));
}

/// The sound, the zoom and the analytics record of a press. They come whether or not its release counts.
class press_feedback {
public:
  // Keeps references, so the button and its record must outlive the feedback.
  press_feedback(mgr_tui& tui, platform::push_button& button, const button_record& record)
      : tui_(tui), button_(button), record_(record) {}

  void operator()(const platform::touch_event& touch) {
    if (touch.phase == touch_phase::began) begin();
    if (touch.is_over()) end(touch);
  }

private:
  void begin() {
    // Read at the press and not in the constructor, because build_button calls listen_to before
    // assemble gives the button its scale.
    old_scale_ = {button_.xScale, button_.yScale};
    if (!record_.playsound.empty()) tui_.core().audio.playSound(record_.playsound);
    if (record_.breath) tui_node(button_).stop_breath();
    // The zoom multiplies the scale the button had: 1.2 with a zoom of 0.5 becomes 0.6, and the
    // release sets 1.2 again.
    if (record_.press_zoom) set_scale(old_scale_ * *record_.press_zoom);
  }

  void end(const platform::touch_event& touch) {
    tui_.button_released.emit(tui_event::of(touch, button_));
    if (record_.press_zoom) set_scale(old_scale_);
  }

  void set_scale(platform::point scale) {
    button_.xScale = scale.x;
    button_.yScale = scale.y;
  }

  mgr_tui& tui_;
  platform::push_button& button_;
  const button_record& record_;
  platform::point old_scale_{1, 1};
};

}  // namespace

// Gathers the label and the looks in the options first, as the button is made from them in one go.
// Its measured size then serves as the content size for its children, and the breathing starts
// last, once assemble has attached the layout data and set the scale.
display_object& layout_builder::build_button(const node_record& record, const site& at) const {
  // std::get throws when the details are of another type, so a record's kind, by which build chose
  // this method, must agree with its details.
  const auto& details = std::get<button_record>(record.details);
  platform::button_options options;
  if (details.label) {
    check_font(record, details.font);
    options.label = *details.label;
    options.font = details.font;
    // Without a size in the record, the default of button_options stays.
    options.font_size = details.fontsize.value_or(options.font_size);
    options.label_color = details.label_color;
    options.pressed_label_color = details.pressed_label_color;
  }
  choose_looks(record, options);

  auto& button = at.into.add<platform::push_button>(std::move(options));
  listen_to(button, record);
  assemble(button, record, at, platform::size{button.width(), button.height()});
  if (details.breath) tui_node(button).play_breath();
  return button;
}

// Picks one of three sources for the looks: loose pictures when no sheet is named, a nine-slice
// cut from a sheet when x9 is set, or single named frames of a sheet. A text-only button, or one
// without a default image, keeps the options as they are.
void layout_builder::choose_looks(const node_record& record, platform::button_options& options) const {
  const auto& button = std::get<button_record>(record.details);
  if (button.is_text_only || !button.imagedefault) return;

  if (!button.x9 && button.imagedefault->sheet.empty()) {
    options.normal.picture = picture(record, button.imagedefault->name);
    if (button.imageover) options.pressed.picture = picture(record, button.imageover->name);
    return;
  }

  const named_sheet_ptr frames = sheet(record, button.imagedefault->sheet);
  // Without its sheet the button is still built, but gets no pictures.
  if (!frames) return;
  if (button.x9) {
    // The record's box size sets the extent; failing that, the button is as large as the sheet's
    // first frame.
    options.extent = record.boxsize.value_or(layout_size{frames->sheet->frame(1).source}).value;
    options.normal = {.sheet = cut_in_thirds(*frames), .frame = 1, .nine_slice = true};
    // In a nine-slice sheet the pressed look is found by position, not by name: it is the second
    // frame, whose pieces start at 1 + 9 = 10. A sheet with a single frame leaves the pressed look
    // unset.
    if (frames->sheet->has_frame(2)) {
      options.pressed = {.sheet = options.normal.sheet, .frame = 1 + nine_pieces, .nine_slice = true};
    }
    return;
  }
  options.normal = {.sheet = frames->sheet, .frame = frame_of(record, *frames, button.imagedefault->name)};
  if (button.imageover) {
    options.pressed = {.sheet = frames->sheet, .frame = frame_of(record, *frames, button.imageover->name)};
  }
}

void layout_builder::listen_to(platform::push_button& button, const node_record& record) const {
  // Shared, as the button calls a copy of its handler and the scale must last from one call to the next.
  auto feedback =
      std::make_shared<press_feedback>(load_->tui, button, std::get<button_record>(record.details));
  button.on_event =
      [feedback = std::move(feedback),
       listener = protected_listener(button, record, usual_protection)](const platform::touch_event& touch) {
        (*feedback)(touch);
        // Just this call goes through the protection. The feedback has run before it and apart
        // from it, so the zoom is taken back even when the listener ignores the release.
        listener(touch);
      };
}

// The language files' keys have no dot between the parent and the label.
std::string layout_builder::text_of(const node_record& record, const site& at,
                                    const std::string& written) const {
  // For a parent whose full id is "menu" and a label "title", the key is "menutitle". The text
  // written in the layout is used when the language has no such key.
  return core_.lang.find_string(at.parent.get_full_id() + record.id).value_or(written);
}

display_object& layout_builder::build_label(const node_record& record, const site& at) const {
  const auto& label = std::get<text_record>(record.details);
  // One box serves twice: it bounds the text, and assemble stores it as the node's content size.
  const platform::size box = size_of(record, at);
  check_font(record, label.font);

  label_options options{.text = text_of(record, at, label.text),
                        .font = label.font,
                        .embossed = label.embossed,
                        .width = box.width,
                        .height = box.height,
                        .stroke = label.stroke};
  // What the record leaves out keeps the default of label_options: size 20, left and top.
  options.fontsize = label.fontsize.value_or(options.fontsize);
  options.halign = label.halign.value_or(options.halign);
  options.valign = label.valign.value_or(options.valign);
  options.color = label.color.value_or(options.color);
  return assemble(ui_label::newLabel(at.into, options).object(), record, at, box);
}

display_object& layout_builder::build_labelbmf(const node_record& record, const site& at) const {
  const std::string& written = std::get<labelbmf_record>(record.details).text;
  return assemble(new_bitmap_label(at.into, record, text_of(record, at, written)), record, at);
}

display_object& layout_builder::build_inputtext(const node_record& record, const site& at) const {
  text_field_options options = text_field_options_of(record);
  options.textColor = std::get<text_record>(record.details).color.value_or(usual_field_ink);
  // The field itself gives the keyboard up when it is submitted.
  options.onInputEvent = [&log = core_.log](const platform::input_event& event) {
    log.debug(input_phase_name(event.phase));
  };
  const platform::size box{options.bounds.width, options.bounds.height};

  text_input& field = ui_text::newText(core_, at.into, options);
  assemble(field, record, at, box);
  // Focus is asked for after assemble, when the field already has its place, and is left out in
  // the simulator.
  if (!core_.flags.simulator) field.setFocus(true);
  return field;
}

display_object& layout_builder::build_scrollview(const node_record& record, const site& at) const {
  const platform::size box = size_of(record, at);
  auto& view = at.into.add<platform::scroll_view>(scroll_options_of(record, box));
  forward_drags(view);
  assemble(view, record, at, box);

  const layout_document* nested = nested_file(record);
  // The node is empty, and the view stays without content, when there is no nested file or the
  // file has no root.
  if (const tui_node content = nested ? build_file(load_, *nested, view.content(), this) : tui_node()) {
    // The content takes the id of the scroll view's record in place of its own root's.
    content->id = record.id;
    content.tui_updateLayout(view);
    // Set after the layout update, so that these two values decide the vertical place whatever the
    // layout chose.
    content->anchorY = 0.5F;
    content->y = 0;
  }
  return view;
}

}  // namespace quorvane
