/*
 * Builds the wire form of analytics records and stores the tracker's documents. Both to_json and
 * debug_line go through wire_values, so the line for the log shows the same values and digest as
 * the record that is sent. base_params adds what a batch has in common, and part of it also enters
 * each record's digest.
 */
#include "quorvane/services/analytics/gta_record.hpp"

#include "platform/digest.hpp"

namespace quorvane {
namespace {

using ordered_values = std::vector<std::pair<std::string, json_value>>;

/// In the order in which they are digested, and the digest last.
ordered_values wire_values(const gta_record& record, const base_params& base) {
  ordered_values values{{"v", record.app_ver},         {"t", record.time},
                        {"c", record.cur_level},       {"m", record.max_level},
                        {"o", record.open_count},      {"p", record.seconds_since_install},
                        {"e", record.event.event_name}};
  for (std::size_t i = 0; i < gta_event::field_count; ++i) {
    values.emplace_back(gta_event::field_key(i), record.event.fields[i]);
  }
  // Absent values go before the digest is taken, so it covers just the fields that are sent. The
  // remaining keys are not renumbered.
  std::erase_if(values, [](const auto& each) { return !each.second.has_value(); });

  // The digest covers the aid, did and st, then the values in list order, joined without keys or
  // separators. Reordering the list above would change it. The digest is appended afterwards, so
  // it does not cover itself.
  std::string digested = base.aid + base.did + json_value(base.st).text_or();
  for (const auto& [key, value] : values) digested += value.text_or();
  values.emplace_back("s", platform::md5(digested));
  return values;
}

}  // namespace

// st is not among the conditions. batch_of does not make this check itself, so it has to be asked
// beforehand.
bool base_params::is_complete() const {
  return !aid.empty() && !did.empty() && tt && it != 0 && !ct.empty() && !sc.empty();
}

json_value base_params::batch_of(const json_value::list& records) const {
  return json_value::object({{"aid", aid},
                             {"did", did},
                             {"st", st},
                             {"tt", tt ? 1 : 0},
                             {"it", it},
                             {"ct", ct},
                             {"sc", sc},
                             {"events", json_value::array(records)}});
}

json_value gta_record::to_json(const base_params& base) const {
  const auto values = wire_values(*this, base);
  return json_value::object({values.begin(), values.end()});
}

// The fields stay in a list, which keeps the digested order with "s" at the end.
std::string gta_record::debug_line(const base_params& base) const {
  form_fields fields;
  for (const auto& [key, value] : wire_values(*this, base)) fields.emplace_back(key, value.text_or());
  return array_to_urlvaluepair(fields);
}

// The document is stored as a text that itself holds JSON: write_gta_file dumps it first, and here
// that text is taken out and parsed. The two must change together.
json_value read_gta_file(const app_files& files, std::string_view name) {
  return json_value::parse(files.read_file_jsnobj(name, platform::folder::temporary).text_or());
}

void write_gta_file(const app_files& files, std::string_view name, const json_value& document) {
  files.write_file_jsnobj(name, platform::folder::temporary, document.dump());
}

}  // namespace quorvane
