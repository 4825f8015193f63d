#include "quorvane/ui/layout/layout_cache.hpp"

#include <fmt/core.h>

#include "quorvane/ui/layout/layout_parser.hpp"

namespace quorvane {

const layout_document* layout_cache::find(std::string_view path) {
  if (const auto known = documents_.find(path); known != documents_.end()) return &known->second;

  const json_value file = res_.readObjfromFile(path);
  if (!file.is_object()) return nullptr;
  auto document = parse_layout(path, file, [&](const std::string& node_id, const std::string& fault) {
    report(path, node_id, fault);
  });
  return &documents_.emplace(path, std::move(document)).first->second;
}

const layout_document* layout_cache::open(std::string_view path) {
  const layout_document* document = find(path);
  if (!document) log_.error(fmt::format("!!!error in load tui {}  not exist", path));
  return document;
}

void layout_cache::report(std::string_view path, std::string_view node_id, std::string_view fault) const {
  log_.error(fmt::format("!!!error in tui {}, node {}: {}", path, node_id, fault));
}

}  // namespace quorvane
