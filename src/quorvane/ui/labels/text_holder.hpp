// What every label and text field can do, whatever display object it is made of.
#pragma once

#include <string>
#include <string_view>

#include "platform/display/display_object.hpp"

namespace quorvane {

class text_holder {
public:
  virtual ~text_holder() = default;

  virtual platform::display_object& object() = 0;
  virtual void setText(std::string_view text) = 0;
  virtual std::string getText() const = 0;
  /// The colour of the text itself; an outline keeps its own.
  virtual void setFillColor(platform::color ink) = 0;
};

}  // namespace quorvane
