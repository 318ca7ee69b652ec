/*
 * Starts levels from replaced templates and tables and checks what the player then meets: objects
 * in place and in their lab's colours, an armed cannon, hints, introductions of powers and
 * floating points. Broken input must either be skipped with a reported problem or lead back to a
 * working menu. A resource has to be replaced before the level that reads it begins, which is why
 * tests that change one late call restart(). Taking the reported problems is part of a test, since
 * it shows what was noticed.
 */
#include "game/play/game_play_object.h"
#include "game/play/scoring.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace testing;

class LevelBuilder : public LevelTest {
 protected:
  // The ledge has the platform tag and a hidden face, so a test can see it being shown and
  // coloured. The prop has no tag and must stay white; its fully transparent child shows whether
  // an effect makes invisible sprites visible.
  LevelBuilder() {
    replaceResource("templates/LC_Objects/ledge", R"(
      <Object tag="PlatForm"><Object name="face" active="false"><Sprite name="pill"/></Object></Object>)");
    replaceResource("templates/LC_Objects/prop", R"(
      <Object><Sprite name="pill"/><Object name="catch"><Sprite name="pill" alpha="0"/></Object></Object>)");
  }

  // Level 3 anew, with the resources as they now stand.
  void restart() {
    // The tick between clearing and beginning lets the old level go first. The target is counted
    // by hand, so that the lack of one is not what stops the level.
    clearLevel();
    player().tick();
    beginLevel();
    scr_MC_Play::countTarget();
  }

  // Writes one step for each name, in the given order, for level 3 of lab 1. The coordinates are
  // zero because only the named object matters here.
  void setSteps(std::initializer_list<std::string_view> hints) {
    std::string steps;
    for (const std::string_view name : hints) {
      steps += fmt::format(
          R"(<s name="{}" Discription="" x="0" y="0" x1="0" y1="0" x2="0" y2="0" rotate="0"/>)", name);
    }
    replaceResource("Instruction",
                    R"(<Resources><Lab id="1"><Level No="3">)" + steps + "</Level></Lab></Resources>");
  }

  static Color ledgeColor() { return find("ledge(Clone)/face")->sprite()->color; }
  static bool armed() {
    return scr_CannonMove::allowTouch == 1 && scr_MC_Play::Pause_active == scr_MC_Play::kRunning;
  }

  // Waits for the level to give up, then checks that the cause was reported and that neither level
  // objects nor the score are left behind. Reaching the map at the end shows that the menus still
  // respond.
  void expectBackInMenusAfter(const std::string& problem) {
    wait(1.5);
    EXPECT_THAT(takeProblems(), Contains(HasSubstr(problem)));
    EXPECT_FALSE(inLevel());
    EXPECT_FALSE(findFirst<GamePlayObject>());
    EXPECT_FALSE(find("Score"));
    run("wait for map");
  }
};

TEST_F(LevelBuilder, PlacesObjectsAndDressesEachLab) {
  const Objects objects{{"ledge", {1, 2, -2}, {1, 180, 30}, {2, 1, 5}}, {"prop"}};
  buildWithSpareTarget(objects);
  const ObjectRef ledge = find("ledge(Clone)");
  EXPECT_EQ(ledge->position(), objects[0].position);
  EXPECT_EQ(ledge->localRotation(), objects[0].rotation);
  EXPECT_EQ(ledge->localScale(), objects[0].scale);
  EXPECT_TRUE(ledge->child("face")->active());
  EXPECT_EQ(ledgeColor(), Color(127, 209, 199, 255) / 255.0f);
  EXPECT_EQ(find("prop(Clone)")->sprite()->color, kWhite);
  EXPECT_EQ(find("Targets")->text()->value(), "1");
  EXPECT_TRUE(armed());

  // A build takes the earlier level away, so the old reference turns false and the name finds the
  // new ledge.
  buildWithSpareTarget(objects, 41);
  EXPECT_FALSE(ledge);
  EXPECT_EQ(ledgeColor(), Color(232, 184, 104, 255) / 255.0f);
  EXPECT_EQ(levelHud()->child("back")->sprite()->imageName(), "gameplay_material/m_episod_3");

  // Has to be set before the build, which chooses the colours and the pictures.
  SocialHandler::specialMode = SocialHandler::kSeasonalMode;
  buildWithSpareTarget(objects, 241);
  EXPECT_EQ(ledgeColor(), Color(240, 160, 84, 255) / 255.0f);
  EXPECT_EQ(levelHud()->child("top")->sprite()->imageName(), "gameplay_material/m_episod_top_0");
}

TEST_F(LevelBuilder, SkipsABadObject) {
  buildWithSpareTarget({{"nonesuch"}, {"prop"}});
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("nonesuch")));
  EXPECT_TRUE(find("prop(Clone)"));
  EXPECT_TRUE(armed());
}

TEST_F(LevelBuilder, PlaysWithoutItsTables) {
  buildWithSpareTarget({{"ledge"}});
  // Two kinds of damage: this table breaks off and is no XML, while the next one can be parsed but
  // has a level number that is none and a step without attributes.
  replaceResource("levelColor", "<Resources><Lab");
  replaceResource("Instruction", R"(<Resources><Lab id="1"><Level No="x"><s/></Level></Lab></Resources>)");
  restart();
  wait(1.1);
  EXPECT_THAT(takeProblems(), SizeIs(3));  // both tables, and the ledge that has no colour
  EXPECT_EQ(ledgeColor(), kWhite);
  EXPECT_TRUE(armed());
}

TEST_F(LevelBuilder, AnUnplayableLevelLeadsBackToAWorkingMenu) {
  beginBuilding({{"prop"}});
  // Begun without the spare target, so the prop alone cannot make a level that could be won.
  expectBackInMenusAfter("has no target");

  const std::pair<std::string, std::string> files[] = {
      {LevelFile{.objects = {{"prop"}}}.toXml(), "has no cannon"},
      {"<Resources><Level><Obj", "Levels/Level-3:1"},
  };
  for (const auto& [content, problem] : files) {
    replaceResource("Levels/Level-3", content);
    restart();
    expectBackInMenusAfter(problem);
  }

  setCurrentLevel(161);
  beginLevel();
  expectBackInMenusAfter("no resource \"Levels/Level-161\"");

  // After four failures of different kinds an ordinary level must still start, so none may leave
  // anything behind that blocks it.
  buildWithSpareTarget();
  EXPECT_TRUE(armed());
  EXPECT_TRUE(find("Score"));
}

TEST_F(LevelBuilder, HintsBlinkUntilStoppedThoughOneNamesNothing) {
  buildWithSpareTarget({{"prop"}});
  setSteps({"nonesuch", "prop(Clone)"});
  restart();
  const auto hint = find("prop(Clone)")->sprite();
  // White has a green part of 1, so a value below one half means that the sprite has turned
  // towards red.
  const auto glowsRed = [&] { return hint->color.g < 0.5f; };
  wait(5);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("nonesuch")));
  EXPECT_TRUE(armed());
  EXPECT_TRUE(player().waitUntil(glowsRed, 1));
  EXPECT_EQ(find("prop(Clone)/catch")->sprite()->color.a, 0);

  send(mainCamera(), "StopBlinking");
  wait(1);
  EXPECT_EQ(hint->color, kWhite);
  // Watches for twice as long as the first glow was allowed to take, so a blink that merely paused
  // would be caught.
  EXPECT_FALSE(player().waitUntil(glowsRed, 2));
}

TEST_F(LevelBuilder, IntroducesAPowerOnlyWhileItIsDue) {
  struct Case {
    int level, unlockNumber, state;
    bool introduced;
  };
  // Supplies a bare popup where the resources have none; only its appearance is checked.
  if (!templateExists("pool/0_energy_popup")) replaceResource("templates/pool/0_energy_popup", "<Object/>");
  // The rows change one thing at a time: level 8 introduces power 1 in state 2, but not in state
  // 1, nor does level 9. For power 6 at level 20 it is state 1 that is due, and not 2.
  for (const Case& row :
       {Case{8, 1, 1, false}, {20, 6, 2, false}, {9, 1, 2, false}, {8, 1, 2, true}, {20, 6, 1, true}}) {
    prefs::power_unlocked[row.unlockNumber].set(row.state);
    buildWithSpareTarget({}, row.level);
    EXPECT_EQ(static_cast<bool>(find("0_energy_popup(Clone)0")), row.introduced) << row.level;
    EXPECT_EQ(scr_MC_Play::Pause_active == scr_MC_Play::kPaused, row.introduced) << row.level;
  }
}

TEST_F(LevelBuilder, PointsFloatInViewAndFadeInFiveSteps) {
  buildWithSpareTarget();
  // The place is far to the right of the view, so the text must be moved in until its right edge
  // fits. The counter groups the digits, 1,500, and the floating text does not.
  awardPoints(1500, {20, 0, -4});
  run("expect text \"1,500\" \n wait 0.9 \n expect text \"+1500\"");
  const auto text = find("p_AnimScore(Clone)0")->text();
  EXPECT_LE(text->bounds().max.x, camera().view().max.x + 0.01f);

  std::vector<float> alphas{1};
  player().waitUntil(
      [&] {
        // The condition is used to record as well: it runs while the player waits and notes each
        // new alpha, then ends the wait when the text is gone.
        if (text && text->color.a != alphas.back()) alphas.push_back(text->color.a);
        return !text;
      },
      0.4);
  EXPECT_THAT(alphas, Pointwise(FloatEq(), {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f}));
  EXPECT_FALSE(text);
}

TEST_F(LevelBuilder, ANewPointsTextTakesThePlaceOfThoseItWouldCover) {
  buildWithSpareTarget();
  const auto shown = [] {
    std::map<std::string, float> xs;
    for (const engine::Ref<Text>& text : findAll<Text>()) {
      if (text->owner().name().starts_with("p_AnimScore")) xs[text->value()] = text->owner().position().x;
    }
    return xs;
  };
  awardPoints(750, {-3, 0, -4});
  awardPoints(1500, {3, 0, -4});
  player().tick();
  // Lies close to the 750 at x -3 and far from the 1500 at x 3, so only the former has to go.
  awardPoints(60, {-2.5f, 0.2f, -4});
  player().tick();
  EXPECT_THAT(shown(), UnorderedElementsAre(Pair("+60", -2.5f), Pair("+1500", 3)));
}

}  // namespace
}  // namespace game
