#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

// Changes over time. A tween takes its starting value when its delay is over, rests while its object is
// inactive and ends with it. When it begins, it replaces a running tween of the same kind (move, rotate,
// scale, fade) on that object; a replaced or stopped punch or shake first puts back what it disturbed.
// A tween of an empty Ref does nothing.
namespace engine {

// The coordinates to change: {.x = 0} leaves y and z alone.
struct Axes {
  std::optional<float> x, y, z;
};
inline Axes axes(Vec3 all) { return {all.x, all.y, all.z}; }
inline Axes axes(Vec2 plane) { return {plane.x, plane.y}; }

enum class Loop { Once, Repeat, PingPong };

struct TweenOptions {
  float time = 1;
  Ease ease = Ease::OutExpo;
  float delay = 0;  // before the first run only
  Loop loop = Loop::Once;
  bool local = false;  // in the parent's space instead of the world's
  std::string name;
  // At the end of each run. Capture Refs, or `this` only if it cannot go before the tweened object.
  std::function<void()> onComplete;
  std::string completionMessage;  // sent to the tweened object
};

inline TweenOptions linear(float time) { return {.time = time, .ease = Ease::Linear}; }

void moveTo(ObjectRef object, Axes target, TweenOptions options = {});
void moveFrom(ObjectRef object, Axes origin, TweenOptions options = {});
// Along the object's own axes, in world units.
void moveBy(ObjectRef object, Vec3 offset, TweenOptions options = {});

// The short way round for a target from 0 to 360; one outside that range is reached as written.
void rotateTo(ObjectRef object, Axes degrees, TweenOptions options = {});
// About z; 360 is a whole turn anticlockwise.
void rotateBy(ObjectRef object, float degrees, TweenOptions options = {});

void scaleTo(ObjectRef object, Axes target, TweenOptions options = {});
void scaleFrom(ObjectRef object, Axes origin, TweenOptions options = {});

// A swing that dies away and ends where it began.
void punchScale(ObjectRef object, Vec3 amount, TweenOptions options = {});
void punchPosition(ObjectRef object, Vec3 amount, TweenOptions options = {});
void punchRotation(ObjectRef object, float degrees, TweenOptions options = {});
// A random tremble that dies away and ends where it began.
void shakePosition(ObjectRef object, Vec3 amount, TweenOptions options = {});
void shakeRotation(ObjectRef object, float degrees, TweenOptions options = {});

// Of every drawable of the object and its descendants. With no time and no delay it acts at once.
void fadeTo(ObjectRef object, float alpha, TweenOptions options = {});
void tintTo(ObjectRef object, Color color, TweenOptions options = {});

// Hands `apply` a number on its way from `from` to `to`.
void tweenValue(ObjectRef object, float from, float to, std::function<void(float)> apply,
                TweenOptions options = {});

// One tick of critically damped approach, starting at rest. `time` is about how long the whole would take.
void dampMoveStep(ObjectRef object, Axes target, float time);
void dampScaleStep(ObjectRef object, Axes target, float time);

void stopTweens(ObjectRef object);
void stopTweens(ObjectRef object, std::string_view name);
bool isTweening(ObjectRef object);
// A paused tween keeps its progress.
void setTweensPaused(ObjectRef object, bool paused);

}  // namespace engine
