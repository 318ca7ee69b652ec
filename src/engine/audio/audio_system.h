#pragma once

namespace engine {

class AudioSystem {
 public:
  void setEffectsMuted(bool muted);
  void advance();
};

}  // namespace engine
