#pragma once

#include "game/shell/database.h"
#include "game/shell/database_setup.h"
#include "platform/scripted/scripted_device.h"
#include "support/world_test.h"

// An empty world on a device of its own, with no database until the test asks for one.
class DatabaseTest : public WorldTest {
 protected:
  ~DatabaseTest() override { game::closeDatabase(); }

  void openSeed() {
    game::installDatabase();
    game::openDatabase();
  }

  // As in "1|a 2|b".
  static std::string rows(std::string_view query) {
    std::string text;
    for (const game::SqlRow& row : game::database().query(query)) {
      for (const game::SqlValue& value : row) text += value.asText() + "|";
      text.back() = ' ';
    }
    return std::string(engine::trim(text));
  }

  platform::Preferences& preferences() { return device_.preferences(); }

  TemporaryFolder data_;
  TemporaryFolder firstLegacy_;
  TemporaryFolder secondLegacy_;

 private:
  platform::Settings settings() const {
    platform::Settings settings = platform::shippedSettings();
    settings.dataFolder = data_.path();
    settings.legacyFolders = {firstLegacy_.path(), secondLegacy_.path()};
    return settings;
  }

  platform::ScriptedDevice device_{settings()};
};
