/*
 * Feeds the fuzzer's input to the framework as if it came from outside, once as the server's
 * configuration and once as the replies of the social network. Both targets set up the fake
 * answers before anything asks for them, use the features that depend on them, and restart so that
 * stored data is read back too. At the end, exceptions that were only logged are thrown again,
 * which makes them visible to the fuzzer.
 */
#include <utility>

#include "fuzz/targets/target.hpp"
#include "support/framework_rig.hpp"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
using quorvane::json_value;

/// Answers the server's requests with `reply`, and every download with a picture.
void serve(support::rig& rig, std::string reply) {
  // Eight by eight pixels of four bytes each. The picture itself is sound, so whatever goes wrong
  // comes from the reply.
  const platform::bitmap grey{{8, 8}, std::vector<std::uint8_t>(std::size_t{8} * 8 * 4, 200)};
  // The reply and the encoded picture are kept inside the function object, because it is called
  // long after this function has returned.
  rig.http.respond = [reply = std::move(reply), picture = rig.runtime().assets.graphics().encode_png(grey)](
                         const platform::http_request& request) {
    return platform::http_response{.status = 200, .body = request.method == "GET" ? picture : reply};
  };
}

/// Lets what was asked for appear, presses what it offers, and takes it away again.
void try_out(support::framework_rig& rig) {
  // The order matters: time for the offer to appear, a drawing pass, an answer to any system
  // dialog, then the buttons. Back comes last, so that the next offer starts without this one in
  // its way.
  hurry(rig, 3s);
  paint(rig);
  rig.runtime().dialogs.answer({1});
  tap_buttons(rig);
  rig.host().press(platform::key::back);
  hurry(rig, 1s, 2);
}

// Registers a scene that asks for three kinds of ads while it is being built, then goes there. The
// rig is captured by reference and must outlive the scene.
platform::scene& enter_scene_with_ads(support::framework_rig& rig) {
  rig.runtime().scenes.register_scene("ads", [&rig](platform::group& layer) -> platform::scene& {
    auto& scene = layer.add<platform::scene>();
    rig.facade().ad_set_banner(scene, true, "map");
    rig.facade().ad_set_morecorner(scene, true, "map");
    rig.facade().ad_set_xbar(scene, true, "map");
    return scene;
  });
  rig.runtime().scenes.goto_scene("ads");
  return *rig.runtime().scenes.current();
}

/// Logs in at once, and answers each request with the reply of that path.
class scripted_network : public platform::social_network {
public:
  explicit scripted_network(json_value replies) : replies_(std::move(replies)) {}

  void login(const std::string& /*app_id*/, const std::vector<std::string>& /*permissions*/,
             platform::tie /*life*/, listener on_event) override {
    // The listener is stored before it is called, since it may send a request at once, and
    // request() answers through the same member.
    hear_ = std::move(on_event);
    hear_({.ticket_id = "", .phase = "login"});
  }
  void request(const std::string& path, const std::string& /*method*/,
               const platform::text_fields& /*params*/, const std::string& ticket) override {
    // Answers inside the call itself, so the caller gets its reply before request() returns. The
    // ticket goes back unchanged, which lets the caller match the two.
    hear_({.type = platform::social_event::kind::request,
           .ticket_id = ticket,
           .response = replies_[path].dump()});
  }
  std::string graph_host() const override { return "http://graph.test"; }

private:
  json_value replies_;
  listener hear_;
};

}  // namespace

void take_configuration(std::string_view input) {
  support::framework_rig rig(
      {.platform = {.resources = support::resource_dir("gloamfinch")}, .server = server});
  serve(rig, std::string(input));
  rig->tracker.init({});
  hurry(rig, 4s);
  // Tries the buttons 1, 2 and 3 on dialogs that follow one another, and stops as soon as none is
  // there to answer.
  for (int button = 1; button <= 3 && rig.runtime().dialogs.answer({button}); ++button) hurry(rig, 2s);

  // Some of the parameters are read only at the start.
  rig.restart(1h);
  rig->tracker.init({});
  // Taken only after the restart, so that it belongs to the framework that is now running.
  quorvane::quorvane_public facade = rig.facade();
  platform::scene& scene = enter_scene_with_ads(rig);
  facade.ad_set_embed(scene, "map", scene.view().add(), 1, {.have_frame = true});
  facade.ad_set_complete(1, {.target = scene.view().add()});
  // The offers run one after another on the same scene, so what one leaves behind is met by the
  // next. The last one leaves the game for an hour and comes back.
  const std::initializer_list<std::function<void()>> offers{
      [&] { facade.ad_screen_show("levelend"); },
      [&] { facade.show_rate_levelend_use("levelend"); },
      [&] { facade.ad_message_show("levelend"); },
      [&] { facade.ad_more_show(&scene, "btn_more", "map"); },
      [&] { facade.ad_task_show(&scene, "btn_free", "pointfree"); },
      [&] { facade.complete_show(); },
      [&] { facade.buy_point(); },
      [&] { rig.leave_for(1h); },
  };
  for (const auto& offer : offers) {
    offer();
    try_out(rig);
  }
  rethrow_logged_exceptions(rig.error_lines);
}

void take_social_replies(std::string_view input) {
  const json_value replies = json_value::parse(input);
  // Declared before the rig, which holds a pointer to it, and so destroyed after it.
  scripted_network network(replies);
  support::framework_rig rig(
      {.platform = {.resources = support::resource_dir("gloamfinch"), .social = &network}, .server = server});
  // The scores come from the game server and not from the network, so that part of the input is
  // served over HTTP as well.
  serve(rig, replies["scores"].dump());

  quorvane::mod_facebook& facebook = rig->facebook;
  facebook.connect();
  // Whatever was read as a request is handed straight back for deletion, so odd ids take the way
  // out as well as the way in.
  facebook.get_apprequests({}, [&](bool, const auto& inbox) { facebook.delete_apprequests(inbox); });
  facebook.get_score("*", {}, {});
  for (const char* name : {"level", "level_1"}) {
    // The names and pictures are asked for with the ids from the reply, which carries the input on
    // into the lookup of names and the download of images.
    facebook.get_top_scores(name, 500, {}, [&](bool, const auto& entries) {
      for (const auto& entry : entries) {
        facebook.id_to_name(entry.id, "You");
        facebook.get_user_image_obj(rig.root(), entry.id, "full_100");
      }
    });
  }
  hurry(rig, 1s);
  paint(rig);

  // What was fetched is stored.
  rig.restart();
  hurry(rig, 1s);
  // Fetched from the rig again, as the reference above was bound before the restart.
  rig->facebook.disconnect();
  rethrow_logged_exceptions(rig.error_lines);
}

}  // namespace fuzz
