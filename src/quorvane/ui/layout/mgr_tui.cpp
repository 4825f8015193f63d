/*
 * Loads a layout by fetching its document from the cache and choosing a builder by the file's
 * version. Older files go to the legacy loader with the same arguments; current ones are built
 * here, and the options are then applied to the finished root.
 */
#include "quorvane/ui/layout/mgr_tui.hpp"

#include "quorvane/ui/labels/mod_bmflabel.hpp"
#include "quorvane/ui/layout/layout_builder.hpp"
#include "quorvane/ui/layout/layout_cache.hpp"
#include "quorvane/ui/legacy/mgr_tui_0.hpp"

namespace quorvane {

mgr_tui::mgr_tui(const core_context& core)
    : core_(core),
      documents_(std::make_unique<layout_cache>(core.res, core.log)),
      bmflabel_(std::make_unique<mod_bmflabel>(core.runtime.assets, core.res, core.log)),
      legacy_(std::make_unique<mgr_tui_0>(*this)) {}

// Defined here because the header only declares the classes that the unique pointers own, and
// deleting them needs the full types.
mgr_tui::~mgr_tui() = default;

tui_node mgr_tui::loadtui(const tui_node& parent, std::string_view path, tui_listener listener,
                          const tui_options& options) {
  const layout_document* document = documents_->open(path);
  platform::group* into = parent.as_group();
  if (!document || !into) return {};
  // A file without a version counts as old too.
  if (!document->is_current_format()) {
    core_.log.debug("use old mgr_tui0 ", path, document->ver);
    return legacy_->loadtui(parent, path, std::move(listener), options);
  }

  const platform::size screen = core_.runtime.stage.content_size();
  // Each side falls back by itself, so a caller may give just the width.
  const platform::size root_box{options.root_parent_width.value_or(screen.width),
                                options.root_parent_height.value_or(screen.height)};
  auto load = std::make_shared<const layout_load>(layout_load{*this, std::move(listener), options, root_box});
  tui_node root = layout_builder::build_file(std::move(load), *document, *into);
  if (options.auto_play) root.play_autoplay(options.auto_play);
  // This has to follow the build, which gives the root the position from its file.
  if (options.root_no_pos) root.set_position({});
  return root;
}

void mgr_tui::preloadBMFFont(const std::vector<std::string>& font_files) {
  bmflabel_->preloadBMFFont(font_files);
}

}  // namespace quorvane
