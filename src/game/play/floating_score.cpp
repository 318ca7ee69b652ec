#include "game/common.h"

namespace game {

// Points shown where they were earned. It grows, lingers, fades and removes itself.
class scr_ScoreAnimation : public Behaviour {
 public:
  scr_ScoreAnimation() {
    listen("scoreAnimationStuff", &scr_ScoreAnimation::scoreAnimationStuff);
    listen("bonusScoreAnimationStuff", &scr_ScoreAnimation::bonusScoreAnimationStuff);
  }

 private:
  struct Style {
    Color color;
    float growTime;
    float lingerTime;
    float fadeStepTime;
  };

  static constexpr Style kKill{{1, 1, 0, 1}, 0.5f, 1, 0.05f};
  static constexpr Style kBonus{kWhite, 0.3f, 0.5f, 0.03f};
  static constexpr int kFadeSteps = 5;

  Routine scoreAnimationStuff(std::string score) { return animate(std::move(score), kKill); }
  Routine bonusScoreAnimationStuff(std::string score) { return animate(std::move(score), kBonus); }

  Routine animate(std::string score, Style style) {
    const Ref<Text> text = get<Text>();
    text->set(std::move(score));
    text->color = style.color;
    keepInView(*text);
    replaceCovered(*text);
    scaleTo(object(), {.x = 1, .y = 1}, linear(style.growTime));
    co_await seconds(style.lingerTime);
    for (int step = kFadeSteps - 1; step >= 0; --step) {
      text->setAlpha(static_cast<float>(step) / kFadeSteps);
      co_await seconds(style.fadeStepTime);
    }
    destroy(object());
  }

  // The area a text takes once grown.
  static Rect fullArea(const Text& text) {
    return Rect::around(Vec2(text.owner().position()), text.localBounds().size());
  }

  // The bonus weapons score faster than a text fades, a hand's breadth apart or on one spot: the newest
  // text takes the place of those it would cover, so the numbers never pile up into a smudge.
  void replaceCovered(const Text& text) {
    const Rect area = fullArea(text);
    for (const Ref<scr_ScoreAnimation>& other : findAll<scr_ScoreAnimation>()) {
      if (other.pointer() == this) continue;
      const Ref<Text> shown = other->get<Text>();
      if (shown && fullArea(*shown).overlaps(area)) destroy(other->object());
    }
  }

  // Weapons stand right at the edges, where half of the number would be cut off.
  void keepInView(const Text& text) {
    const Rect view = camera().view();
    const Vec2 margin = text.localBounds().size() / 2.0f;
    owner().setXY(glm::clamp(Vec2(position()), view.min + margin, view.max - margin));
  }
};

REGISTER_COMPONENT(scr_ScoreAnimation);

}  // namespace game
