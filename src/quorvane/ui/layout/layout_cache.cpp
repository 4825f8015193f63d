/*
 * Parses layout files on demand and hands out pointers into one map. A map entry stays where it is
 * when others are added, so those pointers hold as long as the cache does.
 */
#include "quorvane/ui/layout/layout_cache.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "quorvane/ui/layout/layout_parser.hpp"

namespace quorvane {

const layout_document* layout_cache::find(std::string_view path) {
  // One document however its path is spelt: that is how a layout is known to be nested in itself.
  const std::string key = std::filesystem::path(path).lexically_normal();
  if (const auto known = documents_.find(key); known != documents_.end()) return &known->second;

  // The file is read by the path as written, not by the key, and the document keeps this first
  // spelling for its error lines.
  const json_value file = res_.readObjfromFile(path);
  if (!file.is_object()) return nullptr;
  auto document = parse_layout(path, file, [&](const std::string& node_id, const std::string& fault) {
    report(path, node_id, fault);
  });
  return &documents_.emplace(key, std::move(document)).first->second;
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
