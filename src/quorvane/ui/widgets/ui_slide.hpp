// The slide view: a scroll view that snaps to whole pages, and tells its owner which pages to keep loaded.
#pragma once

#include <functional>
#include <optional>

#include "platform/widgets/scroll_view.hpp"
#include "quorvane/core/log.hpp"

namespace quorvane {

/// Pages count from 1.
struct page_number {
  int x = 1;
  int y = 1;

  friend bool operator==(page_number, page_number) = default;
};

struct page_event {
  enum class kind { load, unload, changed };

  kind phase = kind::changed;
  page_number page;

  friend bool operator==(const page_event&, const page_event&) = default;
};

struct slide_options {
  platform::scroll_options scroll;
  /// Without them a page is as large as the window.
  std::optional<float> paginationWidth;
  std::optional<float> paginationHeight;
  /// Hears the view's own touches.
  std::function<void(const platform::touch_event&)> listener;
  std::function<void(const page_event&)> onUIEvent;
  /// Draws a line between the columns of pages.
  bool debug = false;
};

class slide_view final : public platform::scroll_view {
public:
  static constexpr platform::milliseconds snap_time{400};

  /// The first page events come a second later.
  slide_view(platform::stage& stage, const logger& log, slide_options options);

  page_number page() const { return page_; }
  /// How many windows fit into the content, and at least one.
  page_number page_count() const { return page_count_; }

  /// "load" for the page shown and its neighbours, "unload" for every other, and then "changed".
  void updatePageContent() const;
  /// To the nearest page that there is.
  void scrollToPage(page_number wanted, platform::milliseconds time = snap_time);
  bool canScrollPageDelta(int dx, int dy) const;
  void scrollPageDelta(int dx, int dy, platform::milliseconds time = snap_time);

private:
  void draw_page_lines();
  void snap();
  void settle();

  const logger& log_;
  slide_options slide_;
  platform::size page_size_;
  page_number page_;
  page_number page_count_;
};

namespace ui_slide {

slide_view& newSlideView(platform::group& parent, const logger& log, slide_options options);

}  // namespace ui_slide
}  // namespace quorvane
