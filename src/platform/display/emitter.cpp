/*
 * Turns a particle description into moving, fading quads. Each frame the handler made in the
 * constructor calls advance(), which works out how many particles are due, creates them with
 * randomly varied values, moves them all and drops the expired ones. draw() changes no particle:
 * it derives size, rotation and colour from a particle's age as a share of its lifespan.
 */
#include "platform/display/emitter.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {
namespace {

constexpr float most_particles = 2000;
/// After a stall the particles pick up where they were instead of leaping.
constexpr float longest_step = 0.1F;
constexpr int blend_factor_one = 1;

}  // namespace

std::optional<emitter_params> emitter_params::from_json(const nlohmann::json& params) {
  // A missing key gives the fallback, while a value of the wrong type throws, which the catch
  // below turns into an empty result.
  const auto number = [&](const std::string& key, float absent = 0) { return params.value(key, absent); };
  // The variance sits under the same key with a suffix: "speed" is read together with
  // "speedVariance".
  const auto range = [&](const std::string& key) { return spread{number(key), number(key + "Variance")}; };
  const auto tint = [&](const std::string& key, float absent) {
    return color{number(key + "Red", absent), number(key + "Green", absent), number(key + "Blue", absent),
                 number(key + "Alpha", absent)};
  };
  try {
    return emitter_params{
        .textureFileName = params.value("textureFileName", ""),
        .maxParticles = static_cast<int>(std::clamp(number("maxParticles"), 0.0F, most_particles)),
        .duration = number("duration", -1),
        .lifespan = range("particleLifespan"),
        .angle = range("angle"),
        .speed = range("speed"),
        .start_size = range("startParticleSize"),
        .finish_size = range("finishParticleSize"),
        .start_rotation = range("rotationStart"),
        .finish_rotation = range("rotationEnd"),
        .gravity = {number("gravityx"), number("gravityy")},
        .position_variance = {number("sourcePositionVariancex"), number("sourcePositionVariancey")},
        .start_color = tint("startColor", 1),
        .start_color_variance = tint("startColorVariance", 0),
        .finish_color = tint("finishColor", 1),
        .additive = number("blendFuncDestination") == blend_factor_one,
    };
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

emitter::emitter(platform::stage& stage, emitter_params params, texture_ptr picture)
    : display_object(stage),
      params_(std::move(params)),
      picture_(std::move(picture)),
      last_frame_(stage.clock().now()) {
  if (params_.additive) blendMode = blend_mode::add;
  // Bound to life(), so the particles stop advancing once the emitter is removed.
  stage.enter_frame.connect(life(), [this](milliseconds now) {
    // Seeded once it has been placed, so that emitters made in one frame do not spray alike.
    if (elapsed_ == 0) random_.seed(now.count() ^ std::hash<float>()(length(local_to_content({1000, 0}))));
    // Time beyond the cap is dropped, not caught up: after a 3 second stall the step is 0.1, and
    // last_frame_ still moves to now.
    advance(std::min(static_cast<float>((now - last_frame_).count()) / 1000, longest_step));
    last_frame_ = now;
  });
}

float emitter::pick(emitter_params::spread range) {
  // Maps the random fraction to -1..1 around the value. With value 10, variance 4 and a fraction
  // of 0.25 the result is 10 + 4 * -0.5 = 8.
  return range.value + range.variance * static_cast<float>(2 * random_.fraction() - 1);
}

emitter::particle emitter::new_particle() {
  const color& base = params_.start_color;
  const color& variance = params_.start_color_variance;
  // The speed is laid along the x axis and turned by this rotation, so angle and speed vary
  // independently.
  const transform heading = transform::rotation(pick(params_.angle));
  return {
      .position = {pick({0, params_.position_variance.x}), pick({0, params_.position_variance.y})},
      .velocity = heading.apply(point{pick(params_.speed), 0}),
      .lifespan = pick(params_.lifespan),
      .start_size = pick(params_.start_size),
      .finish_size = pick(params_.finish_size),
      .start_rotation = pick(params_.start_rotation),
      .finish_rotation = pick(params_.finish_rotation),
      .start_color = {pick({base.r, variance.r}), pick({base.g, variance.g}), pick({base.b, variance.b}),
                      pick({base.a, variance.a})},
  };
}

void emitter::advance(float seconds) {
  const bool endless = params_.duration < 0;
  // Only the part of the step that falls within the burst emits. With a duration of 1, 0.95
  // elapsed and a step of 0.1, that is 0.05; afterwards it is 0, while living particles go on
  // moving.
  const float emitting = endless ? seconds : std::clamp(params_.duration - elapsed_, 0.0F, seconds);
  elapsed_ += seconds;

  // All its particles are out after one lifespan, or by the end of a burst that is shorter.
  const float period = endless ? params_.lifespan.value : std::min(params_.lifespan.value, params_.duration);
  // A period of zero or less adds nothing, which also keeps the division below from a zero
  // divisor.
  if (period > 0) {
    // Fractions carry over between frames, so the rate does not depend on the frame rate. With 100
    // particles and a lifespan of 2, a step of 0.1 adds 5, and one of 0.01 adds 0.5, which yields
    // a particle every second frame.
    owed_ = std::min<float>(owed_ + emitting * params_.maxParticles / period, params_.maxParticles);
  }
  // The debt is paid off even when there is no room for a particle, so a full emitter does not
  // save up a burst for later.
  for (; owed_ >= 1; owed_ -= 1) {
    if (std::ssize(particles_) < params_.maxParticles) particles_.push_back(new_particle());
  }

  for (particle& each : particles_) {
    each.age += seconds;
    each.velocity = each.velocity + params_.gravity * seconds;
    each.position = each.position + each.velocity * seconds;
  }
  // A picked lifespan of zero or less expires here in its first step. The particles left for
  // draw() therefore have a positive lifespan to divide by and an age share below 1.
  std::erase_if(particles_, [](const particle& each) { return each.age >= each.lifespan; });
}

void emitter::draw(painter& with) const {
  // Each particle starts again from this copy; building on now.space itself would pile one
  // particle's transform on the next.
  const transform own_space = with.now.space;
  const color& finish = params_.finish_color;
  for (const particle& each : particles_) {
    const auto by_age = [&](float from, float to) { return std::lerp(from, to, each.age / each.lifespan); };
    const float side = by_age(each.start_size, each.finish_size);
    const color& start = each.start_color;
    with.now.space = own_space * transform::translation(each.position) *
                     transform::rotation(by_age(each.start_rotation, each.finish_rotation));
    with.quad(rect::around({}, {side, side}),
              {by_age(start.r, finish.r), by_age(start.g, finish.g), by_age(start.b, finish.b),
               by_age(start.a, finish.a)},
              picture_);
  }
}

}  // namespace platform
