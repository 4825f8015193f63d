// The wording of an offer that brings a reward, from the language keys "task_<method>_<part>".
#pragma once

#include <string>
#include <string_view>

#include "quorvane/ads/ad_record.hpp"
#include "quorvane/core/mgr_lang.hpp"

namespace quorvane {

class offer_texts {
public:
  /// A method that has no texts of its own is worded as a rewarded rating.
  offer_texts(const mgr_lang& lang, const ad_record& ad, const std::string& app_name);

  /// In the plural ("..._pl") for a reward of more than one.
  std::string sentence(const std::string& part) const { return word(is_plural_ ? part + "_pl" : part); }
  std::string word(const std::string& part) const { return lang_.getString(prefix_ + part, values_); }

  /// The offer as a message box whose first button is "no" and whose second is "yes". Both call back.
  server_action question(std::string name, std::function<void()> on_no, std::function<void()> on_yes) const;

private:
  const mgr_lang& lang_;
  std::string prefix_;
  bool is_plural_;
  mgr_lang::placeholders values_;
};

}  // namespace quorvane
