/*
 * Ties three scene classes to their names. scn_game opens the quit popup through the same
 * in_game_folder() call, so both sides must keep building the name alike.
 */
#include "game/screen/screens.hpp"

#include "game/screen/popups/pop_level_quit.hpp"
#include "game/screen/popups/pop_level_start.hpp"
#include "game/screen/scn_game.hpp"

namespace game {

void register_screens(const app::context& context) {
  context.register_scene<scn_game>(context.shell.game_scene_name());
  context.register_popup<pop_level_start>(context.shell.in_game_folder(pop_level_start::name));
  context.register_popup<pop_level_quit>(context.shell.in_game_folder(pop_level_quit::name));
}

}  // namespace game
