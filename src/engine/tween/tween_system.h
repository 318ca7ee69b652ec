#pragma once

namespace engine {

class TweenSystem {
 public:
  void advance();
};

}  // namespace engine
