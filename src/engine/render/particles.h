#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

struct SpriteImage;

// Emits small pictures that fly, turn, shrink and fade. They are for looks alone.
class Particles : public Drawable {
 public:
  // Each particle draws its own value from between the two.
  struct Range {
    float from;
    float to;
  };

  float rate = 0;      // particles a second
  int burst = 0;       // particles at the start of each round
  float duration = 1;  // of a round, in seconds
  bool loop = false;
  bool destroyWhenDone = false;  // its object, once it has played and the last particle is gone

  Vec2 area{0};  // the box around the object in which particles appear
  Range life{1, 1};
  Range speed{0, 0};
  float direction = 90;  // in degrees
  float spread = 360;    // the whole fan, in degrees
  float gravity = 0;     // downward in the world, in units a second squared
  float drag = 0;        // speed falls by a factor e in 1 / drag seconds
  Range angle{0, 0};
  Range spin{0, 0};  // degrees a second

  float startSize = 0.2f;     // the picture's width
  float endScale = 1;         // its last size over its first
  float sizeVariation = 0;    // 0.3 makes each up to 30 per cent larger or smaller
  Color startColor = kWhite;  // both are multiplied by `color`
  Color endColor{1, 1, 1, 0};
  bool worldSpace = true;  // particles stay behind when the object moves

  // Starts a round from its beginning.
  void play();
  // Emits no more; those in the air live on.
  void stop() { playing_ = false; }
  void clear() { particles_.clear(); }
  bool playing() const { return playing_; }
  int count() const { return static_cast<int>(particles_.size()); }

  Rect localBounds() const override;
  Rect bounds() const override;
  void draw(Canvas& canvas) const override;
  void load(const Fields& fields) override;

 protected:
  void setLive(bool live) override;

 private:
  // Only its birth is stored. Where it is now is worked out when it is drawn, so unseen particles cost
  // little.
  struct Particle {
    int64_t born;
    float life;
    Vec2 origin;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    bool inWorld;
  };

  // A class cannot be two kinds of component, so this takes the ticks on its behalf.
  struct Ticker : TickingComponent {
    Particles* target = nullptr;
    void advance() override { target->advance(); }
  };

  void advance();
  void emit(int count);
  float ageOf(const Particle& particle) const;
  Frame frameOf(const Particle& particle) const;
  Rect unitPicture() const;

  std::vector<Particle> particles_;
  const SpriteImage* image_ = nullptr;  // without one, particles are discs
  Ticker ticker_;
  int64_t clock_ = 0;
  int roundTicks_ = 0;
  float owed_ = 0;  // the fraction of a particle that the rate has left over
  bool playing_ = true;
  bool hasPlayed_ = false;
};

}  // namespace engine
