/*
 * Builds a font from a text descriptor and answers lookups of glyphs and kernings in it. Each line
 * is cut into a tag and its pairs by descriptor_line, and read_line adds what it finds to the
 * font. The order of the char lines matters, since it decides the index that each character gets.
 */
#include "quorvane/ui/labels/bitmap_font.hpp"

#include <algorithm>
#include <cctype>

#include "quorvane/core/json_value.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

/// One line of a descriptor: a tag and then key=value pairs.
class descriptor_line {
public:
  // rest_ must stay declared before tag_, because take_word consumes it while tag_ is initialized.
  // All parts are views into the given line, which has to outlive this object. From "char id=65
  // x=2" come the tag "char" and the values "65" and "2".
  explicit descriptor_line(std::string_view line) : rest_(trim(line)), tag_(take_word()) {
    while (true) {
      rest_ = trim(rest_);
      const std::string_view key = take_word();
      // Reading ends at the first thing that is not a key with "=", and the pairs before it are
      // kept.
      if (key.empty() || !rest_.starts_with('=')) return;
      rest_.remove_prefix(1);
      values_[key] = take_value();
    }
  }

  std::string_view tag() const { return tag_; }
  bool has(std::string_view key) const { return values_.contains(key); }
  std::string text(std::string_view key) const { return has(key) ? std::string(values_.at(key)) : ""; }
  float number(std::string_view key) const { return json_value(text(key)).as_float().value_or(0); }
  char32_t code(std::string_view key) const { return static_cast<char32_t>(json_value(text(key)).int_or(0)); }

private:
  std::string_view take(std::size_t length) {
    // A length of npos, from a search without a match, takes all that is left.
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view take_word() {
    const auto is_letter = [](unsigned char each) { return std::isalpha(each) != 0 || each == '_'; };
    return take(std::ranges::find_if_not(rest_, is_letter) - rest_.begin());
  }

  std::string_view take_value() {
    if (!rest_.starts_with('"')) return take(rest_.find_first_of(" \t"));
    take(1);
    const std::string_view quoted = take(rest_.find('"'));
    take(1);
    return quoted;
  }

  std::string_view rest_;
  std::string_view tag_;
  std::map<std::string_view, std::string_view> values_;
};

void read_line(const descriptor_line& line, bitmap_font& font) {
  if (line.tag() == "info" || line.tag() == "common") {
    // Only keys that are present overwrite, so a "common" line without a face keeps the one from
    // "info".
    if (line.has("face")) font.face = line.text("face");
    if (line.has("lineHeight")) font.lineHeight = line.number("lineHeight");
    if (line.has("base")) font.base = line.number("base");
  } else if (line.tag() == "page") {
    font.page = line.text("file");
  } else if (line.tag() == "char") {
    font.frames.push_back({{line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                           {line.number("xoffset"), line.number("yoffset")},
                           line.number("xadvance")});
    // Taken after the push, so indexes start at 1: the first glyph is frames[0] but maps to 1. For
    // a repeated id the later frame wins.
    font.mapping[line.code("id")] = static_cast<int>(font.frames.size());
  } else if (line.tag() == "kerning") {
    // The pair is ordered, so the same two characters the other way round need their own entry.
    font.kernings[{line.code("first"), line.code("second")}] = line.number("amount");
  }
}

}  // namespace

bitmap_font bitmap_font::parse(std::string_view descriptor) {
  bitmap_font font;
  for (const std::string& line : split("\n", descriptor)) read_line(descriptor_line(line), font);
  return font;
}

std::optional<int> bitmap_font::sheetIndexForChar(char32_t code) const {
  const auto found = mapping.find(code);
  return found == mapping.end() ? std::nullopt : std::optional(found->second);
}

float bitmap_font::kerning(char32_t first, char32_t second) const {
  const auto found = kernings.find({first, second});
  return found == kernings.end() ? 0 : found->second;
}

}  // namespace quorvane
