// From a layout file's JSON to its records. A value of the wrong type is reported, and its default stands.
#pragma once

#include "quorvane/ui/field_reader.hpp"
#include "quorvane/ui/layout/layout_records.hpp"

namespace quorvane {

using layout_reporter = std::function<void(const std::string& node_id, const std::string& fault)>;

layout_document parse_layout(std::string_view path, const json_value& file, const layout_reporter& report);

// The parser's own steps

std::optional<layout_position> parse_position(const field_reader& record, std::string_view key);
/// Reads the keys that belong to the node's kind.
void parse_details(const field_reader& record, node_record& node);
/// Needs the node's flip.
void parse_keyframes(const field_reader& record, node_record& node);

}  // namespace quorvane
