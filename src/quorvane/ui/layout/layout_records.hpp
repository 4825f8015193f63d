// A layout file in typed form. The records hold the keys of both formats, since a nested file is built by
// whichever loader built the file around it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/display/emitter.hpp"
#include "platform/widgets/nine_slice.hpp"
#include "quorvane/core/mgr_res.hpp"
#include "quorvane/ui/labels/bitmap_label.hpp"
#include "quorvane/ui/labels/ui_label.hpp"
#include "quorvane/ui/layout/layout_rules.hpp"
#include "quorvane/ui/timeline/track.hpp"

namespace quorvane {

struct rect_record {
  platform::color color;
};

struct sprite_record {
  image_spec image;
};

struct animation_record {
  image_spec image;
  sprite_options sequence;
  bool autoplay = false;
  /// The older format cuts a picture into a grid.
  platform::size frame_size;
  int frame_count = 0;
  bool reverse = false;
};

struct scale9_record {
  std::string file;
  platform::size image_size;
  platform::insets insets;
};

struct button_record {
  std::optional<std::string> label;
  std::string font;
  std::optional<float> fontsize;
  platform::color label_color = platform::color::black();
  platform::color pressed_label_color = platform::color::black();
  bool is_text_only = false;
  bool x9 = false;
  std::optional<image_spec> imagedefault;
  std::optional<image_spec> imageover;
  std::optional<platform::milliseconds> protectedms;
  std::string playsound;
  bool breath = false;
  /// What the scale is multiplied by while the button is held.
  std::optional<float> press_zoom;
};

/// Of a label and of a text field.
struct text_record {
  std::string text;
  std::optional<platform::color> color;
  std::string font;
  std::optional<float> fontsize;
  std::optional<platform::text_align> halign;
  std::optional<vertical_align> valign;
  bool wrap = false;
  bool embossed = false;
  std::vector<stroke_copy> stroke;
  bool focusKeyboard = false;
};

struct labelbmf_record {
  std::string text;
  std::string font;
  platform::text_align align = platform::text_align::center;
  vertical_align valign = vertical_align::center;
};

/// Of a nested layout and of a scroll view.
struct nested_record {
  std::string tui;
  bool scrolls_across = true;
  bool scrolls_down = true;
  bool bounces = true;
};

struct emitter_record {
  platform::emitter_params params;
};

/// One node's share of one sequence.
struct node_keyframes {
  /// These depend on the box that the node is in when the sequence starts.
  std::vector<keyframe<layout_position>> position;
  /// All other properties, ready to be played.
  std::vector<track> tracks;
  /// The frames that those show.
  std::vector<std::string> frame_names;
};

struct node_record {
  tui_kind kind = tui_kind::group;
  std::string id;
  layout_position pos;
  /// Fractions of the box, from its left and from its bottom.
  platform::point anchor;
  std::optional<layout_size> boxsize;
  /// `boxsize`, or else `contentsize`.
  std::optional<layout_size> size;
  platform::point scale{1, 1};
  /// -1 on an axis that is mirrored.
  platform::point flip{1, 1};
  float rotation = 0;
  float alpha = 1;
  platform::blend_mode blendmode = platform::blend_mode::normal;
  bool visible = true;
  bool touchable = false;
  std::variant<std::monostate, rect_record, sprite_record, animation_record, scale9_record, button_record,
               text_record, labelbmf_record, nested_record, emitter_record>
      details;
  /// By sequence id.
  std::map<int, node_keyframes> animatedProperties;
  std::vector<node_record> children;
};

struct sequence_record {
  std::string name;
  int sequenceId = 0;
  bool autoPlay = false;
};

struct layout_document {
  static constexpr float first_current_version = 3;

  std::string path;
  /// "pop_rate" for "ccb/pop_rate.tui".
  std::string filename;
  std::optional<float> ver;
  std::vector<sequence_record> sequences;
  int timelineautoplayloop = 1;
  /// Nothing when it is of no known kind.
  std::optional<node_record> root;

  bool is_current_format() const { return ver && *ver >= first_current_version; }
};

/// The id that marks the top of a file's tree.
inline constexpr std::string_view root_id = "root";

}  // namespace quorvane
