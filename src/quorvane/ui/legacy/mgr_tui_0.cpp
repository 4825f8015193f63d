/*
 * Opens layouts of the older format and shows fading messages. A load finds the document by its
 * path, bundles what its nodes share into one object and hands both to legacy_builder, which
 * builds into the parent's group. A message needs no layout file: its parts are added straight to
 * a new group on the stage's root.
 */
#include "quorvane/ui/legacy/mgr_tui_0.hpp"

#include "platform/display/shapes.hpp"
#include "quorvane/ui/layout/layout_cache.hpp"
#include "quorvane/ui/legacy/legacy_builder.hpp"
#include "quorvane/ui/legacy/ui_label_0.hpp"

namespace quorvane {
namespace {

constexpr platform::size tip_size{300, 300};
constexpr float tip_corner_radius = 12;
constexpr float tip_font_size = 40;
constexpr platform::milliseconds tip_time{1500};

}  // namespace

tui_node mgr_tui_0::loadtui(const tui_node& parent, std::string_view path, tui_listener listener,
                            const tui_options& options) {
  const layout_document* document = tui_.documents().open(path);
  platform::group* into = parent.as_group();
  // A document that does not open, or a parent that is no group, gives an empty node.
  if (!document || !into) return {};
  auto load = std::make_shared<const layout_load>(
      layout_load{tui_, std::move(listener), options, tui_.core().runtime.stage.content_size()});
  return legacy_builder::build_file(std::move(load), *document, *into);
}

platform::group& mgr_tui_0::showTip(std::string text) const {
  platform::stage& stage = tui_.core().runtime.stage;
  auto& tip = stage.root().add();
  tip.set_position(stage.content_size().center());
  tip.add<platform::rectangle>(platform::rect::around({}, tip_size), platform::color::black(0.8F),
                               tip_corner_radius);
  tip.add<ui_label_0>(label_0_options{.text = std::move(text), .fontsize = tip_font_size});
  // The group removes itself when the fade ends, 1500 ms on, so the returned reference is for use
  // before then.
  stage.transitions().to(tip, {.time = tip_time, .alpha = 0, .onComplete = [&tip] { tip.remove_self(); }});
  return tip;
}

}  // namespace quorvane
