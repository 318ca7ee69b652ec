/*
 * Checks how the consent keeper classes a player as European, stores the consent record and erases
 * saved data on a timer. The record is static, so it outlives any one keeper, and a keeper made
 * while another lives removes itself. Work happens over simulated time, hence the short waits
 * after creating or destroying one.
 */
#include "game/services/consent_keeper.h"

#include "game/shell/saved_files.h"
#include "support/game_test.h"

namespace game {
namespace {

class ConsentKeeper : public GameTest {
 protected:
  ConsentKeeper() { launchEmpty(); }

  Ref<GDPRController> makeKeeper() { return createObject("keeper")->add<GDPRController>(); }

  // A reference to the static record, so assigning to it changes what the keeper stores.
  GDPR_Data& record = GDPRController::UserGDPR_Data;
};

TEST_F(ConsentKeeper, PlacesThePlayerByTheCurrencyOfTheDevicesCountry) {
  // A currency code stands for itself, and only as ISO 4217 writes it.
  const std::pair<const char*, bool> kCases[]{{"", false},   {"de", true},   {"us", false},  {"gb", true},
                                              {"ch", false}, {"HRK", true},  {"USD", false}, {"pl", true},
                                              {"EUR", true}, {"eur", false}, {"hrk", false}, {"GBP", true}};
  for (const auto& [country, european] : kCases) {
    device().system().country = country;
    const Ref<GDPRController> keeper = makeKeeper();
    wait(0.1);
    EXPECT_EQ(keeper->isEuropeCountry, european) << country;
    EXPECT_EQ(device().preferences().getInt("GDPR_user"), european) << country;
    // The next country needs a fresh keeper, which would remove itself while this one lived.
    destroy(keeper->object());
    wait(0.1);
  }
}

TEST_F(ConsentKeeper, KeepsOneRecordThatOnlyAStoredOneMakesTrue) {
  // Only a stored 1 reads as true: the 2 must give false.
  run("pref ads_personalized_status int 2 \n pref ads_personalized_modified int 1 \n pref AgreePolicy int 1");
  const Ref<GDPRController> keeper = makeKeeper();
  wait(0.1);
  EXPECT_FALSE(record.ads_personalized_status);
  EXPECT_TRUE(record.ads_personalized_modified);
  run("expect no pref AgreePolicy \n expect pref userage 999");

  // The 999 ms are cut off, not rounded up: the stamp is 1800000000.
  device().clock().set(Instant(std::chrono::milliseconds(1'800'000'000'999)));
  record.ConsentReceived = true;
  record.ConsentTimeStamp = GDPRController::GetCurrentTimeStamp();
  const Ref<GDPRController> second = makeKeeper();
  wait(0.1);
  EXPECT_TRUE(!second && GDPRController::Instance == keeper);

  GDPRController::SetGDPR_Data();
  // Cleared so that the values checked next can only come from storage.
  record = {};
  GDPRController::GetGDPR_Data();
  EXPECT_TRUE(record.ConsentReceived && !record.ads_personalized_status);
  EXPECT_EQ(record.ConsentTimeStamp, "1800000000");
}

TEST_F(ConsentKeeper, ErasesTheDataFolderOnTimeAndNothingBeyondIt) {
  const TemporaryFolder elsewhere;
  const std::filesystem::path precious = elsewhere.write("precious", "x");
  // The link itself must go, while the file it leads to stays.
  create_directory_symlink(elsewhere.path(), saved::pathOf("link"));
  dataFolder().write("folder/file", "x");

  const Ref<GDPRController> keeper = makeKeeper();
  keeper->RemainingTime = 3;
  keeper->StartTimer();
  // With RemainingTime at 3 the erasure falls between 1.9 and 2.1 seconds, not at 3.
  wait(1.9);
  EXPECT_TRUE(saved::exists("folder"));
  wait(0.2);
  EXPECT_FALSE(saved::exists("folder") || saved::exists("link"));
  EXPECT_TRUE(exists(precious) && saved::exists("preferences.db"));
  run("expect no pref userage \n expect pref IsRequiredToLogoutFB 1 \n wait 0.5");
  EXPECT_TRUE(world().quitRequested());
}

}  // namespace
}  // namespace game
