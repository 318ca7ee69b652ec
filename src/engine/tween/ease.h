#pragma once

#include <string_view>

namespace engine {

struct Fields;

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InSine,
  OutSine,
  InOutSine,
  InQuint,
  OutQuint,
  InExpo,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

// How far along a change is when the share `progress` of its time has passed.
float eased(Ease ease, float progress);

// From an attribute such as "linear" or "out-back".
void readEase(const Fields& fields, std::string_view name, Ease& ease);

}  // namespace engine
