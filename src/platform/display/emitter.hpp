// A particle emitter. The particles move in the emitter's own space.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/clock.hpp"
#include "platform/display/display_object.hpp"
#include "platform/random_source.hpp"

namespace platform {

struct emitter_params {
  /// A value, give or take its variance.
  struct spread {
    float value = 0;
    float variance = 0;
  };

  std::string textureFileName;
  int maxParticles = 0;
  /// Seconds for which it emits; negative for ever.
  float duration = -1;
  spread lifespan;
  /// Degrees, clockwise from the x axis.
  spread angle;
  spread speed;
  spread start_size;
  spread finish_size;
  spread start_rotation;
  spread finish_rotation;
  point gravity;
  point position_variance;
  color start_color;
  color start_color_variance{0, 0, 0, 0};
  color finish_color;
  bool additive = false;

  /// From the keys that particle designers write. Nothing when a value has the wrong type.
  static std::optional<emitter_params> from_json(const nlohmann::json& params);
};

class emitter : public display_object {
public:
  /// Starts at once.
  emitter(platform::stage& stage, emitter_params params, texture_ptr picture);

  std::size_t particle_count() const { return particles_.size(); }
  /// It has no box and takes no touches.
  rect local_bounds() const override { return {}; }

protected:
  void draw(painter& with) const override;

private:
  struct particle {
    point position;
    point velocity;
    float age = 0;
    float lifespan = 0;
    float start_size = 0;
    float finish_size = 0;
    float start_rotation = 0;
    float finish_rotation = 0;
    color start_color;
  };

  void advance(float seconds);
  particle new_particle();
  float pick(emitter_params::spread range);

  emitter_params params_;
  texture_ptr picture_;
  random_source random_;
  std::vector<particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  milliseconds last_frame_;
};

}  // namespace platform
