/*
 * Receives every report of the ad plugin through one handler and sorts it by subject. Interstitial
 * reports also drive the screen timer and the show interval, and video reports pause and resume
 * the audio. A rewarded video gives its listener a result when it fails to start or when it ends;
 * a successful start alone reports nothing.
 */
#include "quorvane/ads/native_ad_events.hpp"

#include "quorvane/core/text_utils.hpp"

namespace quorvane {

void native_ad_events::init() {
  const platform::ad_network_config config{.admobbn = ads_.param("ad_admob_id").text_or(),
                                           .admobit = ads_.param("ad_admob_int_id").text_or(),
                                           .chartboost = ads_.param("ad_chartboost_id").text_or(),
                                           .vungle = ads_.param("ad_vungle_id").text_or(),
                                           .adcolony = ads_.param("ad_colony_id").text_or(),
                                           .rvsort = ads_.param("video_sort").text_or()};
  ads_.qvext.ad_init(config, life_, [this](const event& report) { handle(report); });
}

void native_ad_events::handle(const event& report) {
  // A type is its subject and what became of it, as in "banner_clicked".
  const auto words = split("_", report.type, 2);
  // Both names refer into the split words, which have to stay alive as long as they are used.
  const std::string& subject = words.front();
  const std::string& what = words.back();

  // Videos are handled ahead of the error check because a failed one must still answer its
  // listener. Error reports on the other subjects are dropped.
  if (subject == "rewardedvideo") {
    if (what == "show") on_video_start(report);
    if (what == "hide") on_video_end(report);
  } else if (!report.isError) {
    if (subject == "interstitial") on_interstitial(what, report.param1);
    if (subject == "banner") on_banner(what, report.param1);
    if (subject == "moreapps") on_moreapps(what);
    if (report.type == "adjust_name") ads_.tracker.trackevent_adjust(report.param1);
  }
}

void native_ad_events::on_interstitial(std::string_view what, const std::string& network) {
  if (what == "show") {
    ads_.tracker.trackevent_ad_view("screen", network);
    // The timer stops while the interstitial is up and begins again when it hides. The time of
    // showing is noted before the event goes out, so listeners that ask the gate already meet the
    // new interval.
    screen_.screen_timer_cancel();
    ads_.utils.note_shown(ad_kind::screen);
    announce({.type = ad_event::kind::screen_show});
  } else if (what == "hide") {
    screen_.screen_timer_begin();
    announce({.type = ad_event::kind::screen_hide});
  } else if (what == "clicked") {
    ads_.tracker.trackevent_ad_click("screen", network);
    interstitial_clicked_ = true;
  }
}

void native_ad_events::on_banner(std::string_view what, const std::string& network) {
  if (what == "show") {
    ads_.tracker.trackevent_ad_view("banner", network);
    announce({.type = ad_event::kind::banner_show, .is_visible = true, .height = banner_height()});
  } else if (what == "hide") {
    announce({.type = ad_event::kind::banner_hide});
  } else if (what == "clicked") {
    ads_.tracker.trackevent_ad_click("banner", network);
  }
}

void native_ad_events::on_moreapps(std::string_view what) {
  if (what == "show") {
    ads_.tracker.trackevent_more_show();
    announce({.type = ad_event::kind::moreapps_show});
  } else if (what == "hide") {
    announce({.type = ad_event::kind::moreapps_hide});
  } else if (what == "clicked") {
    ads_.tracker.trackevent_more_click();
  }
}

void native_ad_events::on_video_start(const event& report) {
  // A video that fails to start has not paused the audio, so there is nothing to resume here, and
  // the listener gets its "no" at once.
  if (report.isError) {
    ads_.qvext.show_video_error();
    report_video(false);
    return;
  }
  ads_.tracker.trackevent_ad_view("reward", report.param1);
  ads_.core.audio.pauseAudio();
}

void native_ad_events::on_video_end(const event& report) {
  // The audio comes back whether or not the video failed, and before the listener runs.
  ads_.core.audio.resumeAudio();
  if (!report.isError) {
    // For a video the click record stands for an end without error, not for a tap. The tasks are
    // told before the listener, so it finds them up to date.
    ads_.tracker.trackevent_ad_click("reward", report.param1);
    tasks_.note_video_watched();
  }
  report_video(!report.isError);
}

float native_ad_events::banner_height() {
  const float measured = ads_.qvext.ad_banner_height();
  // A height of 0 means that there is no measurement, and the device's value stands in. Only a
  // measured height is stored, so the substitute never overwrites one.
  if (measured == 0) return ads_.core.device.get_smartbanner_height();
  ads_.core.data.set(category::sys, "banner_height", measured);
  return measured;
}

void native_ad_events::report_video(bool watched) const {
  // A copy: the listener may start another video, which replaces it.
  const auto listener = ads_.qvext.ad_rewardedvideo_listener;
  ads_.core.calls.scall(listener, watched);
}

}  // namespace quorvane
