// Stand-ins for the social network, the game network and the share sheet. Hand them to a rig in its options.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services.hpp"

namespace support {

/// The player is "1" (Pia Player); the friends are "2" (Ada Alder) and "3" (Ben Birch). It answers inside the
/// call, or while `hold` is set at release().
class scripted_social : public platform::social_network {
public:
  struct call {
    /// "login", "logout", "GET me", "DELETE /", "dialog apprequests" and so on.
    std::string what;
    platform::text_fields params;
  };

  scripted_social();

  std::vector<call> calls;
  /// JSON texts by graph path. A path without one is answered with an error.
  std::map<std::string, std::string> replies;
  /// The inbox by request id, as JSON texts. "me/apprequests" lists it and a DELETE takes from it.
  std::map<std::string, std::string> inbox;
  bool accepts_login = true;
  bool completes_dialogs = true;
  bool knows_tickets = true;
  bool hold = false;

  /// A request of this app (whose social id the test must ship as "77") to the player: "send" or "askfor".
  void add_request(const std::string& id, const std::string& action_type, const std::string& from_id);
  /// Delivers the held answers, and those that they lead to, the latest first.
  void release();
  /// Delivers the earliest held answer alone; what it leads to is held while `hold` is set.
  void release_first();
  std::size_t count(const std::string& what) const;

  void login(const std::string& app_id, const std::vector<std::string>& permissions, platform::tie life,
             listener on_event) override;
  void logout() override;
  void request(const std::string& path, const std::string& method, const platform::text_fields& params,
               const std::string& ticket) override;
  void show_dialog(const std::string& action, const platform::text_fields& params, const std::string& ticket,
                   platform::tie life, listener on_event) override;
  std::string graph_host() const override { return "graph.example"; }

private:
  struct answer {
    platform::tie life;
    listener hear;
    platform::social_event event;
  };

  std::optional<std::string> reply_to(const std::string& path, const platform::text_fields& params);
  void send(answer given);

  platform::tie life_;
  listener hear_;
  std::vector<answer> held_;
};

/// Records its calls as "login", "unlock <id> <percent>", "score <board> <score>" and "show".
struct scripted_game_network : platform::game_network {
  std::vector<std::string> calls;
  bool accepts_login = true;

  void login(platform::tie life, std::function<void(bool)> on_done) override;
  void unlock_achievement(const std::string& identifier, int percent, bool show_banner, platform::tie life,
                          std::function<void(bool)> on_done) override;
  void set_high_score(const std::string& leaderboard, std::int64_t score) override;
  void show_leaderboards() override { calls.emplace_back("show"); }
};

struct scripted_share_sheet : platform::share_sheet {
  std::vector<platform::share_content> shared;
  /// Subject and body.
  std::vector<std::pair<std::string, std::string>> mails;
  bool available = true;
  /// What the player does with the sheet.
  std::string action = "sent";

  bool can_share(const std::string& /*service*/) const override { return available; }
  bool can_mail() const override { return available; }
  bool share(const platform::share_content& content, platform::tie life,
             std::function<void(const std::string&)> on_done) override;
  bool compose_mail(const std::string& subject, const std::string& body) override;
};

}  // namespace support
