/*
 * Joins the game to a local server and a scripted social network. outside_world is the first base
 * of online_rig, so both exist before wired_to() puts the server's url and a pointer to the
 * network into the options that shell_rig starts with.
 */
#include "game_support/online_rig.hpp"

#include "platform/display/shapes.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

game_rig_options wired_to(outside_world& world, game_rig_options options) {
  options.platform.real_http = true;
  options.platform.social = &world.social;
  options.server = world.server.url();
  return options;
}

}  // namespace

online_rig::online_rig(const game_rig_options& options) : shell_rig(wired_to(*this, options)) {
  framework().data.set(quorvane::category::appcfg, "facebook_id", "77");
}

void online_rig::settle() {
  // A frame may act on an answer and send the next request, so the rounds go on until a frame
  // leaves none pending; one round is run even when none was.
  do {
    host().finish_requests();
    host().frame();
  } while (runtime().http.pending_count() > 0);
}

void online_rig::connect_on_map(int level) {
  open_map_at(level);
  player().wait(game().info.config.map__update_info__time);
  game().facebook.connect();
  settle();
}

void online_rig::give_picture(const std::string& user_id, platform::color fill) {
  auto& square = root().add<platform::rectangle>(platform::rect{0, 0, 50, 50}, fill);
  stage().save(square,
               runtime().files.path("fbicon_" + user_id + "_square.png", platform::folder::temporary));
  square.remove_self();
}

}  // namespace support
