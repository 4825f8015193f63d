/*
 * Ties the framework's modules together and brings them up. The constructor connects their
 * signals, so that the levels, the shop and the popups can emit without knowing the tracking, the
 * ads or the game networks that the lambdas here call. init then starts the modules in order of
 * need, and ends by taking system events and the back key. The connections are tied to life_.
 */
#include "quorvane/quorvane_private.hpp"

#include "quorvane/ui/popups/mod_input_prompt.hpp"

namespace quorvane {
namespace {

constexpr std::string_view old_settings_file = "settings.jsn";

}  // namespace

quorvane_private::quorvane_private(platform::runtime& platform_runtime, const framework_options& options)
    : runtime(platform_runtime),
      constants(mod_const::load(runtime.files, options.server)),
      log(flags, runtime.clock, runtime.files, runtime.device, options.console) {
  connect_modules();
}

quorvane_private::~quorvane_private() {
  // Done in the body, while the members still exist, because scenes such as the shop hold
  // references to them.
  runtime.stage.clear();
}

// Runs in the constructor, so that what the modules emit while init starts them is already heard.
void quorvane_private::connect_modules() {
  runtime.stage.error.connect(life_, [this](std::string_view error) { log.error(error); });

  events.to_popups.connect(life_,
                           [this](const framework_event& event) { popups.dispatchEventtoAllPopup(event); });
  popups.register_popup<scene_alert>(std::string(scene_alert::name), tui, popups);
  popups.register_popup<mod_input_prompt>(std::string(mod_input_prompt::name), core, popups);
  connect_services();
  connect_ads();
}

void quorvane_private::connect_services() {
  for (auto* source : {&actions.named_event, &levelhelper.named_event}) {
    source->connect(life_,
                    [this](const auto& name, const auto& params) { event_log.log_event(name, params); });
  }
  tui.button_released.connect(life_, [this](const tui_event& event) {
    tracker.trackevent_set_event_from(event.id(), scene_hooks.getCurrentSceneName(),
                                      popups.getCurrentPopSceneName());
  });
  points.shop.viewed.connect(life_, [this] { tracker.trackevent_shop_view("coins"); });
  points.shop.clicked.connect(life_, [this](std::string_view id) { tracker.trackevent_shop_click(id); });
  levels.level_unlocked.connect(life_, [this](int level) { tracker.trackevent_set_max_level(level); });
  levels.level_completed.connect(life_, [this](int level, int score) {
    gamenetworks.onLevelComplete(level);
    gamenetworks.setScore(score);
  });
}

void quorvane_private::connect_ads() {
  actions.link_wanted.connect(life_, [this](const ad_link& link) { ad_utils.open_ad_url(link); });
  popups.noads_began.connect(life_, [this] { scene_hooks.begin_noads(); });
  popups.noads_ended.connect(life_, [this] { scene_hooks.end_noads(); });
  levelhelper.rate_offer_wanted.connect(life_, [this](const auto& life, const auto& when_not_offered) {
    ads.show_rate_after_use(mod_ad_rate::hint_tag, {.call_back_func = {life, when_not_offered}});
  });
  levels.level_end_ad_wanted.connect(life_, [this] { ads.show_rate_mssage_screen_ad("levelend"); });

  // This handler answers: its result decides whether the shop shows the free row.
  points.shop.has_tasks.connect(life_, [this] { return ads.has_tasks(); });
  points.shop.banner_resume_wanted.connect(life_, [this] { ads.ad_banner_resume(); });
  points.shop.tasks_wanted.connect(life_, [this](dlgScene& shop, auto button_name, auto tag) {
    ads.ad_task_show(&shop, std::string(button_name), std::string(tag));
  });
}

// The order matters. transfer_init reads the stored version, so it follows data.init, and it
// precedes lives.init, which loads stored values. The notifications and the language come before
// the lives, whose init may plan a notification with a text from the language module.
void quorvane_private::init(const transfer_callback& on_transfer) {
  runtime.random.seed(runtime.clock.epoch_seconds());
  qvext.init(runtime.services.ads);
  flags.init(files, log);
  data.init(device.get_target(), device.get_device());
  transfer_init(on_transfer);

  event_log.init();
  ads.init();
  api.init([this](const json_value& reply) { do_response(reply); });
  scene_hooks.init();
  notifications.init();
  facebook.init();
  lang.init(runtime.device.language);
  levels.init();
  lives.init();
  audio.init();
  gamenetworks.init();
  count_first_start();

  // Connected late, so that no system event is handled before the modules above have started.
  runtime.system.connect(life_, [this](const platform::system_event& event) { onSystemCall(event); });
  if (runtime.device.has_back_key) {
    runtime.keys.connect(life_, [this](const platform::key_event& event) { return onKey(event); });
  }
  if (flags.debug) {
    log.debug("ads", data.get_all(category::ads));
    log.debug("appcfg", data.get_all(category::appcfg));
    log.debug("appparams", data.get_all(category::appparams));
    log.debug("current level", levels.get_current_levelid());
  }
}

// Tells on_transfer about an upgrade, with either the recorded version or the old settings, the
// other argument being empty. A stored 1.2 under version 1.3 gives 1.2 and an empty value; no
// stored version but an old settings file gives an empty value and the file's content. An
// unchanged version, or a first start without that file, calls nothing.
void quorvane_private::transfer_init(const transfer_callback& on_transfer) {
  const json_value version = appinfo.get_appinfo("ver");
  const json_value recorded = data.get(category::sys, "ver_cur");
  if (recorded.has_value()) {
    if (recorded != version) calls.scall(on_transfer, recorded, json_value());
  } else if (files.file_exists(old_settings_file, platform::folder::documents) &&
             !data.get(category::sys, "old_setting_transfered").has_value()) {
    // Marked before the call, so that the old file is not handed over again if the callback does
    // not finish.
    data.set(category::sys, "old_setting_transfered", true);
    calls.scall(on_transfer, json_value(),
                files.read_file_jsnobj(old_settings_file, platform::folder::documents));
  }
  // Recorded in every case, which makes the next start compare with this version.
  data.set(category::sys, "ver_cur", version);
}

// Reacts to the release of the back key and returns false for other keys and phases. qvext gets
// the first chance, then the top popup, then the current scene. The key counts as handled even
// when there is no scene to receive it.
bool quorvane_private::onKey(const platform::key_event& event) {
  if (event.name != platform::key::back || event.phase != platform::key_phase::up) return false;
  if (qvext.go_back()) return true;

  platform::scene* receiver = popups.getTopScene();
  if (!receiver) receiver = runtime.scenes.current();
  if (receiver) calls.scall([receiver] { receiver->goBack(); });
  return true;
}

}  // namespace quorvane
