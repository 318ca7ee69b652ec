/*
 * Drives a level editor through its public calls, with a temporary folder to hold the level files.
 * The tests type a level number, save or read back, and check the pieces, the flags and the
 * message that result. Where a file must prove itself, a second editor reads what the first one
 * wrote, so that only the folder links the two.
 */
#include "editor/level_editor.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace editor {
namespace {

using namespace testing;

class LevelEditorTest : public Test {
 protected:
  // Each call gives a separate editor on the same folder, with a palette of just these two
  // objects.
  LevelEditor makeEditor() { return LevelEditor(folder.path(), {"p_Cannon", "p_Crate"}); }

  TemporaryFolder folder;
};

TEST_F(LevelEditorTest, TakesOnlyDigitsAfterTrimmingAsALevelNumber) {
  // A sign, an inner space or a path makes the text no number, though blanks around it are
  // trimmed. Zero is refused, and so is 9999999999, which does not fit an int.
  const std::pair<const char*, std::optional<int>> cases[] = {{"12", 12},
                                                              {"  7 ", 7},
                                                              {"\t160\n", 160},
                                                              {"", std::nullopt},
                                                              {"  ", std::nullopt},
                                                              {"1x", std::nullopt},
                                                              {"-3", std::nullopt},
                                                              {"+3", std::nullopt},
                                                              {"1 2", std::nullopt},
                                                              {"../1", std::nullopt},
                                                              {"0", std::nullopt},
                                                              {"9999999999", std::nullopt}};
  for (const auto& [typed, number] : cases) EXPECT_EQ(LevelEditor::levelNumber(typed), number) << typed;
}

TEST_F(LevelEditorTest, SavesAndReadsBackTheSamePieces) {
  LevelEditor author = makeEditor();
  author.addFromPalette("p_Cannon", {-5, -3});
  author.turn(false);
  author.clearSelection();
  author.addFromPalette("p_Crate", {3, -3});
  author.copySelected();
  author.copySelected();  // once until the selection is cleared
  author.levelNumberText = " 9 ";
  ASSERT_TRUE(author.save());
  EXPECT_TRUE(author.isSaved);
  EXPECT_EQ(author.FilePath, folder.path() / "Level-9.xml");

  LevelEditor reader = makeEditor();
  reader.levelNumberText = "9";
  ASSERT_TRUE(reader.readBack());
  // One cannon, one crate and a single copy of the crate, since the second copySelected adds
  // nothing.
  ASSERT_EQ(reader.pieces().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(reader.pieces()[i].object, author.pieces()[i].object);
  EXPECT_FALSE(reader.readBack()) << "once until a reset";
}

TEST_F(LevelEditorTest, AsksBeforeOverwritingAndNoLeavesTheFile) {
  folder.write("Level-2.xml", "old");
  LevelEditor author = makeEditor();
  author.addFromPalette("p_Crate", {0, 0});
  author.levelNumberText = "2";
  EXPECT_FALSE(author.save());
  EXPECT_EQ(author.prompt, LevelEditor::Prompt::Overwrite);
  // No counts as saved although nothing is written, so the next save finds the old file still
  // there and asks again.
  author.answerOverwrite(false);
  EXPECT_TRUE(author.isSaved) << "the only way out unsaved";
  author.save();
  author.answerOverwrite(true);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary file is left";
  LevelEditor reader = makeEditor();
  reader.levelNumberText = "2";
  // The old content was no level, so a successful read shows that Yes replaced it.
  EXPECT_TRUE(reader.readBack());
}

TEST_F(LevelEditorTest, ABadNumberOrFileSaysSoAndLosesNothing) {
  // The bad coordinate "1,5" stands on the file's third line, which is why the message must say
  // Level-3.xml:3.
  folder.write("Level-3.xml", R"(<Resources><Level>
    <Object name="p_Crate"><a x="1" y="2" z="3"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
    <Object name="p_Crate"><a x="1,5" y="2" z="3"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
  </Level></Resources>)");
  folder.write("Level-4.xml", R"(<Resources><Level>
    <Object name="p_Crate"><a x="1" y="2" z="3"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
    <Object name="p_Nothing"><a x="1" y="2" z="3"/><b x="0" y="0" z="0"/><c x="1" y="1" z="1"/></Object>
  </Level></Resources>)");
  folder.write("Level-5.xml", "<Resources><Level>");
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {{"3x", "\"3x\" is no level number"},
                        {"3", "Level-3.xml:3"},
                        {"4", "\"p_Nothing\" is no level object"},
                        {"5", "Level-5.xml"},
                        {"6", "cannot read"}};
  LevelEditor author = makeEditor();
  author.addFromPalette("p_Cannon", {0, 0});
  // One editor takes all the cases: a failed read does not use up the single read that a
  // successful one does.
  for (const Case& test : cases) {
    author.levelNumberText = test.typed;
    EXPECT_FALSE(author.readBack()) << test.typed;
    EXPECT_THAT(author.message, AllOf(HasSubstr(test.message), HasSubstr("nothing was read"))) << test.typed;
    EXPECT_THAT(author.pieces(), SizeIs(1)) << "the whole file is checked before any piece is added";
    EXPECT_FALSE(author.isEdited);
  }
  author.levelNumberText = "4 5";
  EXPECT_FALSE(author.save());
  EXPECT_THAT(author.message, HasSubstr("no level number"));
  EXPECT_FALSE(author.isSaved);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Level-4 5.xml"));
}

TEST_F(LevelEditorTest, ShrinksOnlyWhileTheScaleIsAboveNothing) {
  LevelEditor author = makeEditor();
  author.addFromPalette("p_Crate", {0, 0});
  ASSERT_TRUE(author.setRow(LevelEditor::Row::Scale, "0", "1", "1"));
  // Set by hand so that an edit would show by clearing it; a shrink at scale 0 is no edit.
  author.isSaved = true;
  author.shrink(/*left=*/true, /*right=*/false);
  EXPECT_EQ(author.selectedPiece()->object.scale.x, 0);
  EXPECT_TRUE(author.isSaved);
  // One bad field refuses the whole row, so neither the 1 nor the 3 is applied and the crate keeps
  // the depth of -2 it was placed with.
  EXPECT_FALSE(author.setRow(LevelEditor::Row::Position, "1", "two", "3"));
  EXPECT_EQ(author.selectedPiece()->object.position, engine::Vec3(0, 0, -2));
}

}  // namespace
}  // namespace editor
