/*
 * Builds the tweens that move, turn, scale, recolour and shake objects. Each public function picks
 * a channel or colour, wraps the change in a TweenEffect and hands it to the world's tween system
 * with a claim on what it changes. Effects take a share of progress: Approach and Recolour blend
 * from a start noted in begin(), Shift adds increments, and Disturbance swings about a rest value.
 * The damp steps stand apart: they write to the object directly and keep no state between calls.
 */
#include "engine/tween/tween.h"

#include <numbers>

#include "engine/render/drawable.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

using Property = TweenClaim::Property;

// One of a transform's vectors, in one space.
struct Channel {
  // World and local channels of one kind carry the same property, so their claims can be compared
  // with each other.
  Property property;
  Vec3 (Transform::*getter)() const;
  void (Transform::*setter)(Vec3);

  Vec3 read(const Object& object) const { return (object.*getter)(); }
  void write(Object& object, Vec3 value) const { (object.*setter)(value); }

  // One bit for each axis: x is 1, y is 2 and z is 4, so a target with x and z claims 5. A
  // coordinate given as 0 still counts as given.
  TweenClaim claim(const Axes& given) const {
    return {property, (given.x ? 1u : 0) | (given.y ? 2u : 0) | (given.z ? 4u : 0)};
  }
  // For an offset, an axis with no change is not claimed and stays free for others.
  TweenClaim claim(Vec3 change) const {
    return {property, (change.x != 0 ? 1u : 0) | (change.y != 0 ? 2u : 0) | (change.z != 0 ? 4u : 0)};
  }
};

constexpr Channel kPosition{Property::Position, &Transform::position, &Transform::setPosition};
constexpr Channel kLocalPosition{Property::Position, &Transform::localPosition, &Transform::setLocalPosition};
constexpr Channel kRotation{Property::Rotation, &Transform::rotation, &Transform::setRotation};
constexpr Channel kLocalRotation{Property::Rotation, &Transform::localRotation, &Transform::setLocalRotation};
constexpr Channel kScale{Property::Scale, &Transform::localScale, &Transform::setLocalScale};

// `base`, with the coordinates that are given in place of its own.
Vec3 overlaid(Vec3 base, const Axes& given) {
  return {given.x.value_or(base.x), given.y.value_or(base.y), given.z.value_or(base.z)};
}

// The coordinates of `value` on the axes that `pattern` has.
Axes picked(Vec3 value, const Axes& pattern) {
  return {pattern.x ? value.x : pattern.x, pattern.y ? value.y : pattern.y, pattern.z ? value.z : pattern.z};
}

// Takes some coordinates to a target, and leaves the others to whoever else moves them.
class Approach : public TweenEffect {
 public:
  Approach(Channel channel, Axes target) : channel_(channel), target_(target) {}

  void begin(Object& object) override {
    // The start is read here and not in the constructor, so changes made between the two are taken
    // into account.
    from_ = channel_.read(object);
    to_ = overlaid(from_, target_);
    if (channel_.property != Property::Rotation) return;
    for (int axis = 0; axis < 3; ++axis) {
      const float turn = to_[axis] - from_[axis];
      // Takes the shorter way round to a target between 0 and 360. From 350 to 10 the turn is
      // -340, so the start becomes -10 and the object turns by 20. Targets outside that range are
      // taken literally, which allows full turns such as 720. An axis that is not given has a turn
      // of 0 and is left alone.
      if (to_[axis] >= 0 && to_[axis] <= 360 && std::abs(turn) > 180)
        from_[axis] += std::copysign(360.0f, turn);
    }
  }

  void apply(Object& object, float share) override {
    // Reads the object afresh each time, so the axes without a target keep whatever others have
    // written to them.
    channel_.write(object, overlaid(channel_.read(object), picked(glm::mix(from_, to_, share), target_)));
  }

 private:
  Channel channel_;
  Axes target_;
  Vec3 from_{0};
  Vec3 to_{0};
};

// Adds an offset bit by bit, on top of whatever else happens to the object.
class Shift : public TweenEffect {
 public:
  Shift(Channel channel, Vec3 offset) : channel_(channel), offset_(offset) {}

  void apply(Object& object, float share) override {
    // Only the share gained since the last call is added. For an offset of 10, shares of 0.3 and
    // then 0.5 add 3 and then 2. A share that falls, as some eases make it, takes some back.
    Vec3 step = offset_ * (share - std::exchange(applied_, share));
    if (channel_.property == Property::Position) {
      // The offset runs along the object's own right and up directions as they are at this step,
      // so the path bends if the object turns on the way.
      step = {object.right() * step.x + object.up() * step.y, step.z * object.frame().depthSign};
    }
    channel_.write(object, channel_.read(object) + step);
  }

 private:
  Channel channel_;
  Vec3 offset_;
  float applied_ = 0;
};

// Swings a value about its rest, and leaves it there. The shape gives the share of the amount at each moment.
class Disturbance : public TweenEffect {
 public:
  using Shape = Vec3 (*)(float progress);

  Disturbance(Channel channel, Vec3 amount, Shape shape)
      : channel_(channel), amount_(amount), shape_(shape) {}

  void begin(Object& object) override { rest_ = written_ = channel_.read(object); }

  void apply(Object& object, float share) override {
    followOutsideChanges(channel_.read(object));
    // Both ends give no swing whatever the shape returns, so the value comes to rest exactly.
    const Vec3 swing = share > 0 && share < 1 ? amount_ * shape_(share) : Vec3(0);
    // A scale swings in proportion to itself, so a swing of 0.1 takes 2 to 2.2. Positions and
    // angles swing by the plain amount.
    channel_.write(object, rest_ + (channel_.property == Property::Scale ? rest_ * swing : swing));
    // Read back rather than copied from what was written, since a setter and getter may not return
    // the very same number, and followOutsideChanges() compares for equality.
    written_ = channel_.read(object);
  }

  // Share 1 has no swing, so stopping halfway still puts the object back at its rest.
  void abandon(Object& object) override { apply(object, 1); }

 private:
  // Others set a scale outright, but they move and turn an object on from where it is.
  void followOutsideChanges(Vec3 now) {
    for (int axis = 0; axis < 3; ++axis) {
      // An axis that still holds what was last written has not been touched by others. If a
      // position had rest 5 and was written as 5.3, finding 6.3 means that someone moved it by 1,
      // and the rest becomes 6. A scale found at a new value makes that value its rest.
      if (now[axis] == written_[axis]) continue;
      rest_[axis] =
          channel_.property == Property::Scale ? now[axis] : rest_[axis] + now[axis] - written_[axis];
    }
  }

  Channel channel_;
  Vec3 amount_;
  Shape shape_;
  Vec3 rest_{0};
  Vec3 written_{0};
};

// The first swing about reaches the full amount, and each one after is a third of the last.
Vec3 punch(float progress) {
  constexpr float kSwings = 7, kDecay = 6.5f, kGain = 1.6f;
  // Seven half waves, so the direction flips after every seventh of the time and the last one ends
  // at 0.
  const float wave = std::sin(kSwings * std::numbers::pi_v<float> * progress);
  return Vec3(kGain * wave * std::exp(-kDecay * progress) * (1 - progress));
}

// At its full amount a punch would flatten a button.
Vec3 squash(float progress) { return punch(progress) / 4.0f; }

Vec3 tremble(float progress) {
  Random& random = world().cosmeticRandom;
  // Draws a new direction at each call, with a reach that shrinks steadily to nothing.
  return Vec3{random.real(-1, 1), random.real(-1, 1), random.real(-1, 1)} * (1 - progress);
}

class Recolour : public TweenEffect {
 public:
  Recolour(Color target, bool alphaOnly) : target_(target), alphaOnly_(alphaOnly) {}

  void begin(Object& object) override {
    // Notes the drawables present now together with their colours. One added to the tree later is
    // not recoloured, and one that has gone is skipped in apply().
    for (const auto& drawable : object.getAllInTree<Drawable>())
      starts_.emplace_back(drawable, drawable->color);
  }

  void apply(Object&, float share) override {
    for (const auto& [drawable, start] : starts_) {
      if (!drawable) continue;
      // Clamped because an ease such as out-back passes its goal and would give colours outside 0
      // to 1.
      const Color color = glm::clamp(glm::mix(start, target_, share), 0.0f, 1.0f);
      // A fade keeps the drawable's current colour and replaces only the alpha, so its tint can
      // change meanwhile.
      drawable->color = alphaOnly_ ? Color(Vec3(drawable->color), color.a) : color;
    }
  }

 private:
  Color target_;
  bool alphaOnly_;
  std::vector<std::pair<Ref<Drawable>, Color>> starts_;
};

class Count : public TweenEffect {
 public:
  Count(float from, float to, std::function<void(float)> receiver)
      : from_(from), to_(to), receiver_(std::move(receiver)) {}

  void apply(Object&, float share) override { receiver_(std::lerp(from_, to_, share)); }

 private:
  float from_;
  float to_;
  std::function<void(float)> receiver_;
};

void approach(ObjectRef object, Channel channel, Axes target, TweenOptions options) {
  world().tweens().add(object, channel.claim(target), std::make_unique<Approach>(channel, target),
                       std::move(options));
}

// Jumps to the origin at once, so that the object is not seen at its goal during a delay.
void approachFrom(ObjectRef object, Channel channel, Axes origin, TweenOptions options) {
  if (!object) return;
  // Rivals are stopped before the current value is read as the goal, and before the origin is
  // written, so that none of them writes over the jump.
  world().tweens().stopRivals(object, channel.claim(origin));
  const Vec3 home = channel.read(*object);
  channel.write(*object, overlaid(home, origin));
  // The goal covers only the axes that the origin gives. If only x is given, y and z are neither
  // claimed nor moved.
  approach(object, channel, picked(home, origin), std::move(options));
}

void shift(ObjectRef object, Channel channel, Vec3 offset, TweenOptions options) {
  world().tweens().add(object, channel.claim(offset), std::make_unique<Shift>(channel, offset),
                       std::move(options));
}

void disturb(ObjectRef object, Channel channel, Vec3 amount, Disturbance::Shape shape, TweenOptions options) {
  // The shapes carry their own timing and decay, which an ease would distort.
  options.ease = Ease::Linear;
  TweenClaim claim = channel.claim(amount);
  if (claim.property == Property::Scale) claim.axes = TweenClaim::kSquash;
  world().tweens().add(object, claim, std::make_unique<Disturbance>(channel, amount, shape),
                       std::move(options));
}

// The offset of a punch or shake in the parent's space, where the object's rest does not move with its
// parent.
Vec3 localOffset(ObjectRef object, Vec3 offset, bool alreadyLocal) {
  // Without a parent, local space and world space are the same, so the offset needs no conversion.
  if (alreadyLocal || !object || !object->parent()) return offset;
  const Frame& outer = object->parent()->frame();
  return {outer.localDirection(offset), offset.z * outer.depthSign};
}

void recolour(ObjectRef object, Recolour effect, TweenOptions options) {
  if (!object) return;
  constexpr TweenClaim kClaim{Property::Tint};
  // With neither time nor delay the colour is set within this call, so the caller sees it at once.
  // An earlier tint or fade has to be stopped first, or it would go on writing its own colours.
  if (options.time <= 0 && options.delay <= 0) {
    world().tweens().stopRivals(object, kClaim);
    effect.begin(*object);
    effect.apply(*object, 1);
    // Only the completion is left to announce.
    if (options.onComplete || !options.completionMessage.empty()) {
      // A tween that changes nothing carries the callback and the message, so they go through the
      // tween system as for any other tween.
      tweenValue(
          object, 0, 1, [](float) {}, std::move(options));
    }
    return;
  }
  world().tweens().add(object, kClaim, std::make_unique<Recolour>(std::move(effect)), std::move(options));
}

void dampStep(ObjectRef object, Channel channel, Axes target, float time) {
  if (!object) return;
  // A critically damped spring let go from rest has (1 + wt) / e^wt of its way left.
  const float phase = 2 * kTickSeconds / std::max(time, 1e-4f);
  // With a time of two ticks the phase is 1 and 2/e, about 0.74, of the way is left after one
  // step. No speed is kept, so each step starts as if from rest, and the caller has to repeat it
  // every tick.
  const float left = (1 + phase) * std::exp(-phase);
  const Vec3 now = channel.read(*object);
  // An axis without a target has its present value as goal and so does not move.
  const Vec3 goal = overlaid(now, target);
  channel.write(*object, goal + (now - goal) * left);
}

}  // namespace

void moveTo(ObjectRef object, Axes target, TweenOptions options) {
  const Channel channel = options.local ? kLocalPosition : kPosition;
  approach(object, channel, target, std::move(options));
}

void moveFrom(ObjectRef object, Axes origin, TweenOptions options) {
  const Channel channel = options.local ? kLocalPosition : kPosition;
  approachFrom(object, channel, origin, std::move(options));
}

void moveBy(ObjectRef object, Vec3 offset, TweenOptions options) {
  shift(object, kPosition, offset, std::move(options));
}

void rotateTo(ObjectRef object, Axes degrees, TweenOptions options) {
  const Channel channel = options.local ? kLocalRotation : kRotation;
  approach(object, channel, degrees, std::move(options));
}

void rotateBy(ObjectRef object, float degrees, TweenOptions options) {
  // Shift adds increments to the angle, so turns beyond 360 are carried out in full.
  shift(object, kLocalRotation, {0, 0, degrees}, std::move(options));
}

void scaleTo(ObjectRef object, Axes target, TweenOptions options) {
  approach(object, kScale, target, std::move(options));
}

void scaleFrom(ObjectRef object, Axes origin, TweenOptions options) {
  approachFrom(object, kScale, origin, std::move(options));
}

void punchScale(ObjectRef object, Vec3 amount, TweenOptions options) {
  disturb(object, kScale, amount, squash, std::move(options));
}

void punchPosition(ObjectRef object, Vec3 amount, TweenOptions options) {
  // Converted once, at the call, and then applied in the parent's space. The object keeps its
  // place relative to a moving parent while it swings.
  amount = localOffset(object, amount, options.local);
  disturb(object, kLocalPosition, amount, punch, std::move(options));
}

void punchRotation(ObjectRef object, float degrees, TweenOptions options) {
  disturb(object, kLocalRotation, {0, 0, degrees}, punch, std::move(options));
}

void shakePosition(ObjectRef object, Vec3 amount, TweenOptions options) {
  amount = localOffset(object, amount, options.local);
  disturb(object, kLocalPosition, amount, tremble, std::move(options));
}

void shakeRotation(ObjectRef object, float degrees, TweenOptions options) {
  disturb(object, kLocalRotation, {0, 0, degrees}, tremble, std::move(options));
}

void fadeTo(ObjectRef object, float alpha, TweenOptions options) {
  // Color(alpha) fills every component, but with alphaOnly set only the alpha is used.
  recolour(object, {Color(alpha), true}, std::move(options));
}

void tintTo(ObjectRef object, Color color, TweenOptions options) {
  recolour(object, {color, false}, std::move(options));
}

void tweenValue(ObjectRef object, float from, float to, std::function<void(float)> apply,
                TweenOptions options) {
  world().tweens().add(object, {}, std::make_unique<Count>(from, to, std::move(apply)), std::move(options));
}

void dampMoveStep(ObjectRef object, Axes target, float time) { dampStep(object, kPosition, target, time); }

void dampScaleStep(ObjectRef object, Axes target, float time) { dampStep(object, kScale, target, time); }

void stopTweens(ObjectRef object) { world().tweens().stop(object); }

void stopTweens(ObjectRef object, std::string_view name) { world().tweens().stop(object, name); }

bool isTweening(ObjectRef object) { return world().tweens().hasAny(object); }

void setTweensPaused(ObjectRef object, bool paused) { world().tweens().setPaused(object, paused); }

}  // namespace engine
