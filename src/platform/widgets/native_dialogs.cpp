/*
 * Draws alerts and a busy wheel from shapes and texts in the stage's overlay. `show_alert`
 * completes the request, builds its view and puts both on a stack. A button press goes through
 * `answer`, as a call from code does, and that takes off the top entry, removes its view and tells
 * the callback. Views are held through handles, so each use first checks that the view is still
 * there.
 */
#include "platform/widgets/native_dialogs.hpp"

#include <algorithm>

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"
#include "platform/widgets/push_button.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr color paper = color::from_bytes(255, 248, 230);
constexpr color rim = color::from_bytes(194, 138, 78);
constexpr color ink = color::from_bytes(82, 50, 32);
constexpr color button_face = color::from_bytes(47, 159, 184);
constexpr color button_face_pressed = color::from_bytes(36, 128, 150);
constexpr color button_lip = color::from_bytes(24, 96, 122);

constexpr float panel_width = 540;
constexpr float margin = 32;
constexpr float gap = 18;
constexpr float inner_width = panel_width - 2 * margin;
constexpr float button_height = 72;
constexpr std::size_t most_buttons = 3;

/// Adds centred lines below `top`, in smaller type if they would be taller than allowed. Returns the new top.
float add_lines(group& panel, const std::string& words, float font_size, float top, float tallest) {
  // Missing words take no room, not even the gap.
  if (words.empty()) return top;
  auto& lines = panel.add<text>(text_options{
      .text = words, .font_size = font_size, .width = inner_width, .align = text_align::center, .fill = ink});
  while (lines.height() > tallest && font_size > 14) lines.set_font("", font_size -= 2);
  // The type stops shrinking at 14 or just below: a title ends at 14, a message that starts at 27
  // at 13. What is still too tall is scaled as a whole, so 500 where 400 is allowed gives 0.8.
  if (lines.height() > tallest) lines.set_scale(tallest / lines.height());
  lines.anchorY = 0;
  lines.y = top;
  return top + lines.height() * lines.yScale + gap;
}

push_button& add_button(group& panel, const std::string& caption, const rect& box,
                        std::function<void()> on_press) {
  auto& button = panel.add<push_button>(button_options{.extent = size{box.width, box.height}});
  button.set_position(box.center());
  button.add<rectangle>(rect{0, 6, box.width, box.height - 6}, button_lip, box.height);
  // The face covers 0 to 66 of a button 72 high and the lip 6 to 72, which leaves 6 of the lip
  // showing below.
  auto& face = button.add<rectangle>(rect{0, 0, box.width, box.height - 6}, button_face, box.height);
  auto& label = button.add<text>(text_options{.text = caption, .font_size = 30});
  label.set_position(face.position());
  // Long captions shrink to fit and short ones are not enlarged: a label of 386 in a room of 193
  // gets 0.5. The lower bound of 1 avoids dividing by the width of an empty caption.
  label.set_scale(std::min(1.0F, (box.width - 2 * gap) / std::max(label.width(), 1.0F)));

  button.on_event = [&button, &face, on_press = std::move(on_press)](const touch_event& event) {
    face.fill = button.is_pressed() ? button_face_pressed : button_face;
    // Must stay last, because the press answers the alert and so removes the view that holds
    // `button` and `face`.
    if (event.phase == touch_phase::ended) on_press();
  };
  return button;
}

}  // namespace

void native_dialogs::show_alert(alert_request request, tie life, alert_callback on_answer) {
  // Without a button the player would have nothing to press.
  if (request.buttons.empty()) request.buttons.emplace_back("OK");
  if (request.buttons.size() > most_buttons) request.buttons.resize(most_buttons);
  stage_.touches().interrupt();
  // Reads the request, so it has to run before the request is moved into the stack.
  group& view = build_alert(request);
  alerts_.push_back({std::move(request), view, std::move(life), std::move(on_answer)});
}

group& native_dialogs::build_alert(const alert_request& request) {
  group& view = stage_.overlay().add();
  view.add<rectangle>(stage_.content_rect(), color::black(0.55F));
  view.swallow_input();

  group& panel = view.add();
  // Added first to lie behind the words and buttons, but sized last, when their height is known.
  auto& ground = panel.add<rectangle>(rect{}, paper, 34);
  ground.stroke = rim;
  ground.strokeWidth = 6;
  // `top` runs down the panel: each part starts where the one before it said it ended.
  float top = add_lines(panel, request.title, 36, margin, 140);
  top = add_lines(panel, request.message, 27, top, stage_.content_size().height - 540) + gap / 2;

  // Two buttons stand side by side; one or three each take a row.
  const bool paired = request.buttons.size() == 2;
  // A pair gets (476 - 18) / 2 = 229 each, at -238 and 9, and a lone button the full 476.
  const float button_width = paired ? (inner_width - gap) / 2 : inner_width;
  for (int i = 0; i < std::ssize(request.buttons); ++i) {
    const rect box{-inner_width / 2 + (paired ? i * (button_width + gap) : 0), top, button_width,
                   button_height};
    // Buttons count from 0 here but answers and ids from 1, so the first button answers 1.
    add_button(panel, request.buttons[i], box, [this, i] { answer({i + 1}); }).id =
        "alert_button_" + std::to_string(i + 1);
    if (!paired || i == 1) top += button_height + gap;
  }

  // `top` stands one gap below the last row, and that gap gives way to the margin. With no words
  // and one button, `top` is 131 and the panel 145 high.
  const float panel_height = top - gap + margin;
  ground.set_size({panel_width, panel_height});
  // The panel's origin is the middle of its top edge, so the ground moves down by half its height
  // and the panel up by as much.
  ground.y = panel_height / 2;
  panel.set_position(stage_.content_size().center() - point{0, panel_height / 2});
  stage_.transitions().from(view, {.time = 120ms, .alpha = 0.01F});
  return view;
}

const alert_request* native_dialogs::current_alert() const {
  // Points into the stack, so the result holds only until the next alert is shown or answered.
  return alerts_.empty() || !alerts_.back().view ? nullptr : &alerts_.back().request;
}

bool native_dialogs::answer(alert_answer with) {
  if (!current_alert()) return false;
  // The entry leaves the stack before the callback runs, so the callback may show or answer
  // another alert. The local copy keeps the callback alive meanwhile.
  const open_alert closed = std::move(alerts_.back());
  alerts_.pop_back();
  remove(closed.view);
  if (closed.on_answer && closed.life.alive()) closed.on_answer(with);
  return true;
}

void native_dialogs::set_activity_indicator(bool on) {
  if (!on) return remove(indicator_);
  // Calls are not counted: after two calls with true, one with false removes the wheel.
  if (indicator_) return;

  constexpr int spokes = 10;
  constexpr float step = 360.0F / spokes;
  group& wheel = stage_.overlay().add();
  wheel.set_position(stage_.content_size().center());
  // Behind whatever else is in the overlay, so that open alerts stay on top.
  wheel.to_back();
  for (int i = 0; i < spokes; ++i) {
    const point at = transform::rotation(step * i).apply(point{0, -36});
    // Ten dots stand 36 degrees apart and go from 0.1 to full opacity.
    wheel.add<rectangle>(rect::around(at, {14, 14}), color::white((i + 1.0F) / spokes), 7);
  }
  // Tied to the wheel's own lifetime, so the reference is not used after its removal. Ten steps of
  // 80 ms make a full turn.
  stage_.timers().every(80ms, wheel.life(), [&wheel] { wheel.rotation += step; });
  indicator_ = wheel;
}

}  // namespace platform
