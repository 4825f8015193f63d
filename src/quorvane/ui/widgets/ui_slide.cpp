/*
 * Adds pages to a scroll view. When a drag ends, snap scrolls to the nearest page, and settle then
 * reads the page number back from the content's position and reports through updatePageContent.
 * scrollToPage ends in settle too, so page_ changes only once a scroll has finished. Content
 * positions run negative as pages advance, hence the changes of sign.
 */
#include "quorvane/ui/widgets/ui_slide.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"

namespace quorvane {
namespace {

using platform::point;

constexpr platform::milliseconds first_update_delay{1000};

// Momentum is turned off so that the content does not glide on while snap moves it to a page.
platform::scroll_options without_momentum(platform::scroll_options options) {
  options.momentum = false;
  return options;
}

int windows_in(float content, float window) {
  // Only whole windows count: 1000 of content in a window of 300 is 3 pages. A window of no size
  // gives 1 and avoids the division by zero.
  return window > 0 ? std::max(1, static_cast<int>(content / window)) : 1;
}

/// How many pages the content has moved, to the nearest.
int pages_moved(float position, float page) {
  // With pages of 300, a position of -460 is 1.53 pages, which rounds to 2, so snap goes to -600.
  return page > 0 ? static_cast<int>(std::lround(-position / page)) : 0;
}

}  // namespace

// The base takes its own copy of options.scroll before options is moved into slide_. The page
// sizes need both the base's width and height and slide_, so the order of the members matters.
slide_view::slide_view(platform::stage& stage, const logger& log, slide_options options)
    : scroll_view(stage, without_momentum(options.scroll)),
      log_(log),
      slide_(std::move(options)),
      page_size_{slide_.paginationWidth.value_or(width()), slide_.paginationHeight.value_or(height())},
      page_count_{windows_in(slide_.scroll.scroll_size.width, width()),
                  windows_in(slide_.scroll.scroll_size.height, height())} {
  dragged.connect(life(), [this](const platform::touch_event& touch) {
    if (touch.phase == platform::touch_phase::ended) snap();
    if (slide_.listener) slide_.listener(touch);
  });
  if (slide_.debug) draw_page_lines();
  stage.timers().after(first_update_delay, life(), [this] { updatePageContent(); });
}

void slide_view::draw_page_lines() {
  constexpr platform::color red{1, 0, 0};
  const platform::size extent = slide_.scroll.scroll_size;
  // The test of the page width also keeps the loop from running forever, as a step of 0 would
  // never reach the end.
  for (float at = 1; page_size_.width > 0 && at <= extent.width; at += page_size_.width) {
    content().add<platform::line>(std::vector<point>{{at, 0}, {at, extent.height - 5}}, red);
  }
}

void slide_view::snap() {
  const point now = content_position();
  const point nearest{-pages_moved(now.x, page_size_.width) * page_size_.width,
                      -pages_moved(now.y, page_size_.height) * page_size_.height};
  if (nearest != now) scroll_to_position(nearest.x, nearest.y, snap_time, [this] { settle(); });
}

void slide_view::settle() {
  page_ = {1 + pages_moved(content_position().x, page_size_.width),
           1 + pages_moved(content_position().y, page_size_.height)};
  log_.debug("pageNum=", page_.x, page_.y);
  updatePageContent();
}

void slide_view::updatePageContent() const {
  using enum page_event::kind;
  if (!slide_.onUIEvent) return;
  for (int column = 1; column <= page_count_.x; ++column) {
    for (int row = 1; row <= page_count_.y; ++row) {
      // Diagonal neighbours count as near: on page {1, 1} of a 3 by 3 grid, four pages get load
      // and five get unload. The events repeat on each call, so a listener must accept load for a
      // page it already holds.
      const bool is_near = std::abs(column - page_.x) <= 1 && std::abs(row - page_.y) <= 1;
      slide_.onUIEvent({is_near ? load : unload, {column, row}});
    }
  }
  slide_.onUIEvent({changed, page_});
}

void slide_view::scrollToPage(page_number wanted, platform::milliseconds time) {
  const int column = std::clamp(wanted.x, 1, page_count_.x);
  const int row = std::clamp(wanted.y, 1, page_count_.y);
  // Page 1 lies at 0 and page 3, with pages of 300, at (1 - 3) * 300 = -600.
  scroll_to_position((1 - column) * page_size_.width, (1 - row) * page_size_.height, time,
                     [this] { settle(); });
}

bool slide_view::canScrollPageDelta(int dx, int dy) const {
  const page_number wanted{page_.x + dx, page_.y + dy};
  log_.debug("canScroll", wanted.x, wanted.y);
  // Unlike scrollPageDelta, which clamps, this refuses a step past the edge: on column 3 of 3 a dx
  // of 1 answers false.
  return wanted.x >= 1 && wanted.x <= page_count_.x && wanted.y >= 1 && wanted.y <= page_count_.y;
}

void slide_view::scrollPageDelta(int dx, int dy, platform::milliseconds time) {
  scrollToPage({page_.x + dx, page_.y + dy}, time);
}

slide_view& ui_slide::newSlideView(platform::group& parent, const logger& log, slide_options options) {
  return parent.add<slide_view>(log, std::move(options));
}

}  // namespace quorvane
