// The layout files that have been read, kept for the whole run and shared by every tree built from them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "quorvane/ui/layout/layout_records.hpp"

namespace quorvane {

class layout_cache {
public:
  layout_cache(const mgr_res& res, const logger& log) : res_(res), log_(log) {}

  /// Null when the file is missing or holds no record; it is then tried again the next time.
  const layout_document* find(std::string_view path);
  /// The same, with an error line in place of a file that cannot be read.
  const layout_document* open(std::string_view path);

  /// Writes the error line for a fault of one node.
  void report(std::string_view path, std::string_view node_id, std::string_view fault) const;

private:
  const mgr_res& res_;
  const logger& log_;
  std::map<std::string, layout_document, std::less<>> documents_;
};

}  // namespace quorvane
