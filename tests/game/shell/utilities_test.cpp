/*
 * These tests pin down three small components: a singleton that survives a second copy, a wrapper
 * that breaks text by character count, and one that breaks it by measured width. Labels are built
 * from inline XML or given the component in code, the wrapper runs directly or on a tick, and the
 * text is read back.
 */
#include "game/shell/singleton.h"
#include "game/shell/text_wrap.h"
#include "support/world_test.h"

namespace game {
namespace {

using Utilities = WorldTest;

class Lonely : public Singleton<Lonely> {};

TEST_F(Utilities, ASingletonIsMadeOnceAndASecondRemovesItself) {
  const Ref<Lonely> first = Lonely::Instance();
  EXPECT_EQ(first->name(), "Lonely");
  const ObjectRef second = createObject("second");
  second->add<Lonely>();
  tick();
  // The reference turns false once its object is gone, which shows that the newcomer takes its
  // whole object with it.
  EXPECT_FALSE(second);
  EXPECT_TRUE(first && Lonely::Instance() == first);
}

TEST_F(Utilities, WrapsByCharacters) {
  // At 10, "aaaa bbbb " just fits, its last space included. A word longer than the point is cut
  // with a hyphen after one letter more than the point, so 5 gives "abcdéf-", with é counted as
  // one character.
  const std::tuple<const char*, int, const char*> kCases[]{
      {"aaaa bbbb cccc", 10, "aaaa bbbb \ncccc"},
      {"aaaa bbbb cccc", 6, "aaaa \nbbbb \ncccc"},
      {"abcdéfghijklmnop", 5, "abcdéf-\nghijkl-\nmnop"},
      {"", 5, ""},
  };
  for (const auto& [text, wrapPoint, wrapped] : kCases) {
    const ObjectRef label =
        make(fmt::format("<Object><Text text='{}'/><TextWrap wrapPoint='{}'/></Object>", text, wrapPoint));
    label->get<TextWrap>()->Wrapping();
    EXPECT_EQ(label->text()->value(), wrapped);
  }
}

TEST_F(Utilities, WrapsByWidthHoweverTheTextIsTurned) {
  const std::pair<const char*, const char*> kCases[]{
      {"mmm mmm mmm", "mmm mmm \nmmm "},
      {"mmmmmmmmmmmm", "mmmmmmmmmmmm"},
      {"mmm mmm mmm\nm", "mmm mmm mmm\nm"},
  };
  for (const auto& [text, wrapped] : kCases) {
    const ObjectRef label = make("<Object scale='2' rotation='90'><Text text='mmm mmm m'/></Object>");
    // Local bounds leave out the object's scale of 2, hence the factor. The width must be taken
    // from "mmm mmm m" before the next line replaces that text.
    label->add<WrapTextMesh>()->desiredWidthOfMesh = 2 * label->text()->localBounds().size().x;
    label->text()->set(text);
    tick();
    EXPECT_EQ(label->text()->value(), wrapped);
  }
}

}  // namespace
}  // namespace game
