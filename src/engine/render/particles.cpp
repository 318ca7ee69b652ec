/*
 * Emits particles on each tick and draws them as tinted pictures. A particle keeps only what it
 * was born with; its place, size, turn and colour are computed from its age whenever they are
 * needed, so drawing and measuring change nothing. The tick moves the clock, drops the expired,
 * then emits, in rounds that end or loop.
 */
#include "engine/render/particles.h"

#include "engine/render/canvas.h"
#include "engine/render/sprite_artwork.h"
#include "engine/resources/sprite_library.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void readRange(const Fields& fields, std::string_view name, Particles::Range& range) {
  const Vec2 ends = fields.get(name, Vec2(range.from, range.to));
  range = {ends.x, ends.y};
}

float pickFrom(Particles::Range range) { return world().cosmeticRandom.real(range.from, range.to); }
float pickAround(float middle, float width) { return pickFrom({middle - width / 2, middle + width / 2}); }

}  // namespace

REGISTER_COMPONENT(Particles);

// Starts a new round, burst included, even in the middle of one; particles already out live on.
void Particles::play() {
  playing_ = true;
  roundTicks_ = 0;
}

void Particles::setLive(bool live) {
  Drawable::setLive(live);
  ticker_.target = this;
  live ? world().tickingComponents.add(&ticker_) : world().tickingComponents.remove(&ticker_);
  if (!live) clear();
}

void Particles::advance() {
  ++clock_;
  // Runs after the clock moves and before anything is drawn, so no drawn particle has an age past
  // its life.
  std::erase_if(particles_, [&](const Particle& particle) { return ageOf(particle) >= particle.life; });
  if (!playing_) {
    // Without hasPlayed_, an emitter loaded idle would be destroyed before its first play.
    if (destroyWhenDone && hasPlayed_ && particles_.empty()) destroy(object());
    return;
  }
  hasPlayed_ = true;
  // Fractions carry over between ticks: at 0.4 particles a tick, the third tick reaches 1.2, emits
  // one and keeps 0.2.
  owed_ += rate * kTickSeconds;
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  // The burst comes on the first tick of every round, so a looping emitter repeats it.
  emit(due + (roundTicks_ == 0 ? burst : 0));
  // Counted before the comparison, so even a duration of 0 plays for one tick.
  if (++roundTicks_ >= std::lround(duration * kTicksPerSecond)) {
    roundTicks_ = 0;
    playing_ = loop;
  }
}

void Particles::emit(int count) {
  // Particles in world space take the owner's frame once, at birth, and do not follow it later.
  // The others start in local space and get the frame in frameOf.
  const Frame space = worldSpace ? owner().frame() : Frame();
  // One scale for a frame that may stretch unevenly: perpendicular axes of length 2 and 8 give 4.
  // The absolute value allows for mirrored frames.
  const float scale = std::sqrt(std::abs(space.determinant()));
  for (int i = 0; i < count; ++i) {
    const Vec2 place{pickAround(0, area.x), pickAround(0, area.y)};
    const Vec2 heading = directionOf(pickAround(direction, spread));
    particles_.push_back({.born = clock_,
                          .life = std::max(pickFrom(life), kTickSeconds),
                          .origin = space.point(place),
                          .velocity = space.direction(heading * pickFrom(speed)),
                          .size = scale * startSize * pickAround(1, 2 * sizeVariation),
                          .angle = pickFrom(angle),
                          .spin = pickFrom(spin),
                          .inWorld = worldSpace});
  }
}

float Particles::ageOf(const Particle& particle) const { return (clock_ - particle.born) * kTickSeconds; }

Frame Particles::frameOf(const Particle& particle) const {
  const float age = ageOf(particle);
  // The distance covered per unit of starting speed when drag slows it exponentially. With drag 2
  // and age 1 it is about 0.43, against 1 without drag; expm1 stays accurate when the product is
  // tiny.
  const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
  // The fall under the same drag: for drag 2 and age 1, gravity is multiplied by about 0.28 rather
  // than 0.5.
  const float fallen = gravity * (drag > 0 ? (age - coasted) / drag : age * age / 2);
  const float size = particle.size * glm::mix(1.0f, endScale, age / particle.life);
  const Vec2 right = directionOf(particle.angle + particle.spin * age) * size;

  Frame frame{right, {-right.y, right.x}, {particle.origin + particle.velocity * coasted, 0}};
  if (!particle.inWorld) frame = owner().frame() * frame;
  // Subtracted after the owner's frame is applied, so gravity acts along the world's y axis
  // however the owner is turned or scaled.
  frame.origin.y -= fallen;
  return frame;
}

Rect Particles::unitPicture() const {
  if (!image_) return Rect::around({0, 0}, {1, 1});
  const float width = image_->bounds.size().x;
  // Scaled to a width of 1 with its proportions kept, so a particle's size is its width: a 64 by
  // 32 picture becomes 1 by 0.5.
  return {image_->bounds.min / width, image_->bounds.max / width};
}

Rect Particles::localBounds() const { return Rect::around({0, 0}, area); }

Rect Particles::bounds() const {
  Rect all = Drawable::bounds();
  // Particles may have drifted far outside the emitting area, so each one widens the box.
  for (const Particle& particle : particles_) all = all.unitedWith(frameOf(particle).bounds(unitPicture()));
  return all;
}

void Particles::draw(Canvas& canvas) const {
  Artwork artwork = image_ ? artworkOf(*image_) : discArtwork();
  artwork.restless = true;
  for (const Particle& particle : particles_) {
    const Color tint = shownColor() * glm::mix(startColor, endColor, ageOf(particle) / particle.life);
    canvas.draw(artwork, frameOf(particle), unitPicture(), {tint, additive});
  }
}

void Particles::load(const Fields& fields) {
  Drawable::load(fields);
  if (const std::string* name = fields.find("sprite")) {
    image_ = findSpriteImage(*name);
    if (!image_) reportMissing("sprite", *name, fields.place);
  }
  fields.read("playing", playing_);
  fields.read("rate", rate);
  fields.read("burst", burst);
  fields.read("duration", duration);
  fields.read("loop", loop);
  fields.read("destroyWhenDone", destroyWhenDone);
  fields.read("area", area);
  readRange(fields, "life", life);
  readRange(fields, "speed", speed);
  fields.read("direction", direction);
  fields.read("spread", spread);
  fields.read("gravity", gravity);
  fields.read("drag", drag);
  readRange(fields, "angle", angle);
  readRange(fields, "spin", spin);
  fields.read("startSize", startSize);
  if (startSize <= 0) fields.fail("startSize must be above 0");
  // Kept as a ratio, so that particles of varied size shrink alike: from 0.2 to 0.1 gives 0.5. The
  // check above keeps the divisor positive.
  endScale = fields.get("endSize", startSize) / startSize;
  fields.read("sizeVariation", sizeVariation);
  fields.read("startColor", startColor);
  // Needs startColor to be read first: by default a particle keeps that colour and fades to clear.
  endColor = fields.get("endColor", Color(Vec3(startColor), 0));
  fields.read("worldSpace", worldSpace);
}

}  // namespace engine
