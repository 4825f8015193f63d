// The framework's owner: it holds every module, starts them in order, connects their signals, and answers the
// system's events, the back key and the server's configuration reply.
#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "quorvane/ads/mod_ad_scene_helper.hpp"
#include "quorvane/core/core_context.hpp"
#include "quorvane/core/fps.hpp"
#include "quorvane/core/mod_action.hpp"
#include "quorvane/core/mod_busy.hpp"
#include "quorvane/core/mod_notification.hpp"
#include "quorvane/core/mod_qvext.hpp"
#include "quorvane/core/mod_random.hpp"
#include "quorvane/progress/mgr_level.hpp"
#include "quorvane/progress/mgr_lives.hpp"
#include "quorvane/progress/mod_point.hpp"
#include "quorvane/services/mgr_gamenetworks.hpp"
#include "quorvane/services/mod_backdoor.hpp"
#include "quorvane/services/mod_redeem.hpp"
#include "quorvane/services/mod_share.hpp"
#include "quorvane/services/social/mod_facebook.hpp"
#include "quorvane/ui/popups/mod_alert.hpp"
#include "quorvane/ui/tutorial/mgr_tutorial.hpp"

namespace quorvane {

struct framework_options {
  /// The maker's server, in place of the shipped address.
  std::optional<std::string> server;
  /// Where log lines are printed besides their files; null for nowhere.
  std::FILE* console = stderr;
};

/// Hears, during start-up, of the version that ran last or of the settings file from before there were
/// versions.
using transfer_callback = std::function<void(const json_value& old_version, const json_value& old_settings)>;

class quorvane_private {
public:
  /// Throws std::runtime_error when the framework's shipped settings are missing or unsound.
  explicit quorvane_private(platform::runtime& platform_runtime, const framework_options& options = {});
  ~quorvane_private();
  quorvane_private(const quorvane_private&) = delete;
  quorvane_private& operator=(const quorvane_private&) = delete;

  /// Once, before the "start" event.
  void init(const transfer_callback& on_transfer = {});
  /// Takes in the server's configuration reply.
  void do_response(const json_value& reply);

  platform::runtime& runtime;

  // Core

  const mod_const constants;
  const enc scrambler{constants.scrambler_key, constants.scrambler_offset};
  qvext_strings native_strings{scrambler};
  syscfg flags{runtime.device};
  logger log;
  const app_files files{runtime.files, runtime.device, flags, log, native_strings};
  const protected_calls calls{log, runtime.timers};
  press_protection presses{runtime.clock, calls, log};
  event_bus events{runtime.scenes};
  mod_data data{files};
  const mod_appinfo appinfo{data};
  item_counters counters{data};
  const play_stats stats{data, runtime.clock};
  const device_info device{runtime, data};
  mgr_res res{runtime.stage, files, log, calls};
  mgr_lang lang{res, appinfo, device, log};
  mgr_audio audio{runtime, res, data, device};
  fix_alert alerts{runtime.dialogs, calls, log};
  const core_context core{runtime, constants, flags, log,    files, calls, presses, events, data,
                          appinfo, counters,  stats, device, res,   lang,  audio,   alerts};
  mod_random random{[this](int low, int high) { return static_cast<int>(runtime.random.between(low, high)); },
                    [this] { return runtime.clock.epoch_seconds(); }};
  mod_qvext qvext{device, log, calls, lang, alerts, native_strings};
  mod_busy busy{runtime.stage, runtime.dialogs};
  fps frame_rate{runtime.stage, flags};
  mod_notification notifications{runtime.services.notifications, runtime.clock, flags, lang};
  mod_action actions{core};

  // UI toolkit

  mgr_tui tui{core};
  mgr_popup popups{core};
  mod_alert alert{popups};
  mgr_tutorial guide{core};

  // Progress

  mgr_levelhelper levelhelper{core};
  mgr_level levels{core, levelhelper};
  mgr_lives lives{core, notifications};
  mod_point points{core, tui, popups, alert};

  // Online services

  mod_log_event_flurry flurry{core};
  mod_log_event event_log{core, flurry, qvext};
  mgr_gta tracker{core, levels, flurry, qvext};
  mod_api api{core};
  mod_facebook facebook{core, api, tracker};
  mgr_gamenetworks gamenetworks{core};
  mod_share share{core, tracker, event_log};
  mod_redeem redeem{core, popups, api, event_log};
  mod_backdoor backdoor{core, popups, event_log, frame_rate};

  // Ads

  const mod_ads_utils ad_utils{core};
  mod_ad_cache ad_cache{core};
  mod_ads ads{{core, qvext, actions, popups, tracker, event_log, ad_utils, ad_cache}, busy, levelhelper};
  mod_ad_scene_helper scene_hooks{core, popups, tracker, ads};

private:
  void connect_modules();
  void connect_services();
  void connect_ads();
  void transfer_init(const transfer_callback& on_transfer);
  void count_first_start();
  bool onKey(const platform::key_event& event);

  // Sessions

  void onSystemCall(const platform::system_event& event);
  void on_start();
  void on_resume();
  void offer_ads_on_resume(std::int64_t seconds_away);
  void on_suspend();
  void do_session_start();

  // The configuration reply

  bool is_new_part(const json_value& reply, const char* name) const;
  void take_params(const json_value& params);
  std::vector<server_action> read_actions(const json_value::list& records) const;
  void offer_update(const json_value& update);

  /// Epoch seconds of the last suspend in this run.
  std::optional<std::int64_t> time_suspend_;
  platform::lifetime life_;
};

}  // namespace quorvane
