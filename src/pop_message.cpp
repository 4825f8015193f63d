/*
 * Lists the life requests, one row each, and answers them singly or all together. A single answer
 * blocks the popup, calls the network, and lets the callback mark the row, lay out the list and
 * lift the block. Marking and removing are separate steps: mark_answered() only sets a flag, and
 * lay_out() later drops the flagged rows and reports the new count.
 */
#include "pop_message.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace app {
namespace {

using quorvane::apprequest;

void describe(const context& game, const quorvane::tui_node& row, const apprequest& request) {
  const bool is_ask = request.action_type == apprequest::kind::askfor;
  // The name that came with the request stands in when the lookup finds none.
  const auto names = game.facebook.id_to_name(request.from_id, request.from_name);
  row.set_child_text("lbl_msg", game.lang.getString(is_ask ? "txt_send_life" : "txt_get_life",
                                                    names ? names->first_name : request.from_name));
  row.set_child_visible(is_ask ? "btn_askfor" : "btn_send", true);
}

}  // namespace

void pop_message::on_create(const platform::scene_event& event) {
  params_ = record_of<message_params>(event);
  load_layout("ccb/pop_message.tui", {.auto_play = quorvane::forever});
  // The mask takes the touches while it is visible; set_busy() shows and hides its group.
  layout_.tui_all("grp_mask").tui_all("mask").swallow_input();
  layout_.set_child_visible("btn_acc_all", false);
  list_ = row_list(layout_.tui_all("item_content"), /*has_bar=*/true);

  if (game_.core.flags.simulator) {
    for (int count = 0; count < sample_row_count; ++count) add_row(std::nullopt);
  } else {
    for (const apprequest& request : params_.apprequests) add_row(request);
  }
  if (rows_.empty()) {
    // Without rows there is nothing to lay out; the inbox closes through the callback given to the
    // other popup.
    game_.shell.show_popup_without_ads(popup_name::facebook_conn_fail, callback_params{[this] { close(); }});
    return;
  }
  lay_out();
}

void pop_message::add_row(const std::optional<apprequest>& request) {
  // The request is captured by value and looked up by id, because lay_out() erases rows and so
  // shifts the positions in rows_.
  const auto answer = [this, request](std::string_view /*id*/) {
    // After grant_all() an answered row can still be on screen until the deletion is reported, so
    // a press on it must not answer twice.
    if (!request || is_closing() || is_answered(request->id)) return;
    game_.audio.playSound("click");
    set_busy(true);
    if (request->action_type == apprequest::kind::askfor) {
      grant(*request);
    } else {
      accept(*request);
    }
  };
  const auto view =
      game_.tui.loadtui(list_.content(), "ccb/itm_message_box.tui", quorvane::on_release(answer));
  show_portrait(game_, view, request ? request->from_id : sample_user);
  if (request) describe(game_, view, *request);
  rows_.push_back({view, request});
}

void pop_message::lay_out() {
  for (const row& each : rows_) {
    // The view has to go before its row is erased, as the row holds the node used to remove it.
    if (each.is_answered) each.view.tui_removeSelf();
  }
  std::erase_if(rows_, [](const row& each) { return each.is_answered; });
  list_.arrange();

  const std::size_t count = rows_.size();
  // One row gives "You have 1 message.", three give "You have 3 messages."
  layout_.set_child_text("lbl_subtitle", fmt::format("You have {} message{}.", count, count > 1 ? "s" : ""));
  layout_.set_child_visible("btn_acc_all", count > 0);
  game_.calls.scall(params_.update_mail, count);
}

void pop_message::set_busy(bool busy) {
  layout_.set_child_visible("grp_mask", busy);
  // The mask stops touches only, so the back key is shut off along with it.
  ignores_back_key_ = busy;
}

void pop_message::on_press(std::string_view id) {
  if (id == "btn_acc_all") {
    accept_all();
  } else if (id == "btn_close") {
    close();
  }
}

pop_message::request_list pop_message::open_requests(apprequest::kind type) const {
  request_list found;
  for (const row& each : rows_) {
    // Leaves out sample rows and requests already answered, so that neither is sent to the
    // network.
    if (each.request && !each.is_answered && each.request->action_type == type) {
      found.push_back(*each.request);
    }
  }
  return found;
}

bool pop_message::is_answered(std::string_view request_id) const {
  return std::ranges::any_of(rows_, [&](const row& each) {
    return each.is_answered && each.request && each.request->id == request_id;
  });
}

void pop_message::mark_answered(const request_list& requests) {
  for (row& each : rows_) {
    if (each.request && std::ranges::count(requests, each.request->id, &apprequest::id) > 0) {
      each.is_answered = true;
    }
  }
}

// What the network answers is booked even when the inbox has gone by then.

void pop_message::grant(const apprequest& ask) {
  // The game is captured apart from the inbox handle, so the request is still deleted after the
  // popup has gone. When sending fails, the row stays unmarked and can be pressed again.
  send_lives(game_, {ask.from_id}, [&game = game_, inbox = platform::handle(*this), ask](bool sent) {
    if (sent) game.facebook.delete_apprequest(ask);
    if (!inbox) return;
    if (sent) inbox->mark_answered({ask});
    inbox->lay_out();
    inbox->set_busy(false);
  });
}

/// All the asks at once: they leave the list once the network has deleted them.
void pop_message::grant_all(const request_list& asks) {
  std::vector<std::string> askers;
  for (const apprequest& ask : asks) askers.push_back(ask.from_id);
  send_lives(game_, askers, [&game = game_, inbox = platform::handle(*this), asks](bool sent) {
    if (sent) {
      // Marked before the deletion starts, so a press in the meantime finds the asks answered.
      if (inbox) inbox->mark_answered(asks);
      game.facebook.delete_apprequests(asks, game.life, [inbox](bool /*deleted*/) {
        if (inbox) inbox->lay_out();
      });
    }
    if (inbox) inbox->set_busy(false);
  });
}

void pop_message::accept(const apprequest& gift) {
  const auto book = [&game = game_, inbox = platform::handle(*this), gift](bool deleted) {
    // The life is added only once the gift is deleted; a gift that could not be deleted stays in
    // the list and has given nothing yet.
    if (deleted) game.lives.add_lives(1);
    if (!inbox) return;
    if (deleted) inbox->mark_answered({gift});
    inbox->lay_out();
    inbox->set_busy(false);
  };
  // Tied to the game's life, not the popup's, so that the gift is still booked after the inbox has
  // closed.
  game_.facebook.delete_apprequest(gift, game_.life, book);
}

void pop_message::accept_all() {
  set_busy(true);
  const request_list gifts = open_requests(apprequest::kind::send);
  for (std::size_t count = 0; count < gifts.size(); ++count) game_.lives.add_lives(1);
  mark_answered(gifts);

  // Asks take the longer way through grant_all(), since lives must be sent before they can be
  // deleted.
  if (const request_list asks = open_requests(apprequest::kind::askfor); !asks.empty()) grant_all(asks);
  // Called even without gifts: when there are no asks either, only this callback lifts the block.
  // It uses the popup directly and is therefore tied to the popup's own life.
  game_.facebook.delete_apprequests(gifts, life(), [this](bool /*deleted*/) {
    lay_out();
    set_busy(false);
  });
}

}  // namespace app
