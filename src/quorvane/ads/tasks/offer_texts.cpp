/*
 * Words an offer and builds its yes/no message box. The constructor settles the key prefix, the
 * plural and the placeholder values once, and every later text is looked up from those three.
 */
#include "quorvane/ads/tasks/offer_texts.hpp"

namespace quorvane {
namespace {

std::string key_prefix(const mgr_lang& lang, const std::string& method) {
  // Only the title is tested. A method that has a title but lacks another part does not fall back
  // for that part.
  const bool has_texts = lang.stringExists("task_" + method + "_title");
  return "task_" + std::string(has_texts ? std::string_view(method) : ad_methods::rewarded_rate) + "_";
}

}  // namespace

offer_texts::offer_texts(const mgr_lang& lang, const ad_record& ad, const std::string& app_name)
    : lang_(lang),
      prefix_(key_prefix(lang, ad.ad_method)),
      is_plural_(ad.reward_count.value_or(0) > 1),
      values_{{"app_name", app_name}, {"reward_name", ad.reward_name}, {"reward_count", ad.reward_count}} {}

server_action offer_texts::question(std::string name, std::function<void()> on_no,
                                    std::function<void()> on_yes) const {
  return {
      .name = std::move(name),
      .title = sentence("title"),
      .content = sentence("content"),
      .buttons = {action_button{.title = word("no_button"), .cmd = "callback", .func = std::move(on_no)},
                  action_button{.title = word("yes_button"), .cmd = "callback", .func = std::move(on_yes)}}};
}

}  // namespace quorvane
