#include "quorvane/services/mod_share.hpp"

namespace quorvane {
namespace {

constexpr std::string_view email = "email";

std::string service_code(std::string_view service) {
  if (service == email) return "1";
  if (service == "facebook") return "2";
  return service == "twitter" ? "3" : "0";
}

}  // namespace

void mod_share::share_msg(const platform::scene& from, const share_options& options, callback on_done) {
  const std::string& service = options.service_name;
  tracker_.trackevent_share(service);
  const completion complete = [this, service, life = platform::tie(from.life()),
                               on_done = std::move(on_done)](const std::string& action) {
    finish({service, action}, life, on_done);
  };
  if (core_.device.is_simulator()) {
    ask_the_tester(service, complete);
    return;
  }

  event_log_.log_event("ShareStart", {{"service_name", service}, {"scene_name", from.sceneName}});
  if (service == email) {
    compose_mail(options);
  } else {
    open_sheet(options, complete);
  }
}

void mod_share::share_msg_with_imageobj(const platform::scene& from, share_options options,
                                        const platform::display_object* object, callback on_done) {
  if (!object) return;
  const platform::file_ref still{"share.png", platform::folder::temporary};
  if (core_.runtime.stage.save(*object, core_.runtime.files.path(still))) {
    options.picture = still;
  } else {
    core_.log.error("cannot save the picture to share");
  }
  share_msg(from, options, std::move(on_done));
}

void mod_share::share_app(const platform::scene& from, const std::string& service, callback on_done) {
  share_msg(from,
            {.service_name = service,
             .message = core_.lang.getString("share_message"),
             .title = core_.lang.getString("share_title"),
             .picture = platform::file_ref{"share.jpg"}},
            std::move(on_done));
}

bool mod_share::is_available(const std::string& service) const {
  const auto& sheet = core_.runtime.services.sharing;
  return core_.device.is_android() || (service == email ? sheet.can_mail() : sheet.can_share(service));
}

std::string mod_share::get_share_url(const std::string& service) const {
  if (!core_.constants.has_server()) return {};
  return core_.constants.share_url() + service_code(service) +
         json_value(core_.device.get_target_type()).text_or() + core_.appinfo.get_appinfo("aid").text_or();
}

void mod_share::ask_the_tester(const std::string& service, const completion& complete) {
  core_.alerts.showAlert(
      {service + " share simulator", "share  succeed or not?", {"YES", "NO"}}, life_,
      [complete](platform::alert_answer answer) { complete(answer.index == 1 ? "sent" : "cancelled"); });
}

void mod_share::compose_mail(const share_options& options) {
  const std::string body = options.message + " " + get_share_url(options.service_name);
  if (!core_.runtime.services.sharing.compose_mail(options.title, body)) {
    show_alert("email_noaccount_title", "email_noaccount_message", "email_noaccount_button");
  }
}

void mod_share::open_sheet(const share_options& options, const completion& complete) {
  const platform::share_content content{
      .service = core_.device.is_android() ? "" : options.service_name,
      .message = options.message,
      .picture = options.picture ? core_.runtime.files.path(*options.picture) : std::filesystem::path(),
      .url = get_share_url(options.service_name)};
  if (is_available(options.service_name) && core_.runtime.services.sharing.share(content, life_, complete)) {
    return;
  }
  show_alert("share_unavailable_title", "share_unavailable_content", "share_unavailable_button");
  complete("Error");
}

void mod_share::finish(const share_event& outcome, const platform::tie& life, const callback& on_done) {
  event_log_.log_event("ShareComplete", {{"service_name", outcome.service_name}});
  core_.calls.delay_scall(life_, [this, outcome, life, on_done] {
    if (life.alive()) core_.calls.scall(on_done, outcome);
    core_.events.dispatch_event_to_all_scene_and_popup(outcome);
  });
}

void mod_share::show_alert(const char* title_key, const char* message_key, const char* button_key) {
  const auto& lang = core_.lang;
  core_.alerts.showAlert(
      {lang.getString(title_key), lang.getString(message_key), {lang.getString(button_key)}});
}

}  // namespace quorvane
