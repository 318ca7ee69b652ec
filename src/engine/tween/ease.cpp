/*
 * Maps the share of time that has passed to the share of a change that is done, along a chosen
 * curve. The basic curves start slowly and run from 0 to 1; out() and inOut() build the other
 * variants from them by mirroring. eased() picks the curve and readEase() reads its name from an
 * attribute.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

#include "engine/resources/fields.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float inQuad(float t) { return t * t; }
float inQuint(float t) { return t * t * t * t * t; }
float inSine(float t) { return 1 - std::cos(t * kPi / 2); }
float inExpo(float t) { return (std::exp2(10 * t) - 1) / 1023; }

// Dips below 0 before it rises, to about -0.088 halfway, so users of eased() must cope with
// results outside 0 to 1.
float inBack(float t) {
  constexpr float kTenPerCentOvershoot = 1.70158f;
  return t * t * (t + kTenPerCentOvershoot * (t - 1));
}

// A fall, and then three hops, each half as long as the one before.
float outBounce(float t) {
  // Each hop is a piece of the same parabola, measured from its apex. For t = 0.8, 2.2 becomes 0.7
  // and then -0.05, with halfHop at 0.25, which gives 1 - 0.0625 + 0.0025 = 0.94. The loop stops
  // at the third hop even if rounding carries t past its end.
  float fromApex = t * 2.75f;
  float halfHop = 1;
  for (; fromApex > halfHop && halfHop > 0.125f; halfHop /= 2) fromApex -= 1.5f * halfHop;
  return 1 - halfHop * halfHop + fromApex * fromApex;
}

// The cosine swings about the goal with a period of 0.3, while the factor before it halves with
// every tenth of the time.
float outElastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / 0.3f); }

float out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Two half-size copies that meet at 0.5. This needs a curve with in(0) = 0 and in(1) = 1, as does
// out().
float inOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float eased(Ease ease, float progress) {
  // Makes both ends exact. outElastic, for one, would end slightly off 1.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return inQuad(progress);
    case Ease::OutQuad: return out(inQuad, progress);
    case Ease::InOutQuad: return inOut(inQuad, progress);
    case Ease::InSine: return inSine(progress);
    case Ease::OutSine: return out(inSine, progress);
    case Ease::InOutSine: return inOut(inSine, progress);
    case Ease::InQuint: return inQuint(progress);
    case Ease::OutQuint: return out(inQuint, progress);
    case Ease::InExpo: return inExpo(progress);
    case Ease::OutExpo: return out(inExpo, progress);
    case Ease::InBack: return inBack(progress);
    case Ease::OutBack: return out(inBack, progress);
    case Ease::OutBounce: return outBounce(progress);
    case Ease::OutElastic: return outElastic(progress);
  }
  return progress;
}

void readEase(const Fields& fields, std::string_view name, Ease& ease) {
  fields.read(name, ease,
              {{"linear", Ease::Linear},
               {"in-quad", Ease::InQuad},
               {"out-quad", Ease::OutQuad},
               {"in-out-quad", Ease::InOutQuad},
               {"in-sine", Ease::InSine},
               {"out-sine", Ease::OutSine},
               {"in-out-sine", Ease::InOutSine},
               {"in-quint", Ease::InQuint},
               {"out-quint", Ease::OutQuint},
               {"in-expo", Ease::InExpo},
               {"out-expo", Ease::OutExpo},
               {"in-back", Ease::InBack},
               {"out-back", Ease::OutBack},
               {"out-bounce", Ease::OutBounce},
               {"out-elastic", Ease::OutElastic}});
}

}  // namespace engine
