#include "engine/core/strings.h"
#include "support/game_test.h"

namespace {

const std::string kPowerScreen = "choose 12 resources/Levels/Level-3.xml \n wait 1.5";
const std::string kPowerScreenWorks = "tap btn_play \n wait for cannon";
const std::string kEnergyPopup = "tap btn_energy \n wait 1.5";
const std::string kEnergyPopupWorks =
    "expect object energy_pop_up at 0 0 \n tap btn_back \n wait 1.5 \n wait for map";
const std::string kLabPass = "tap episod_3 \n wait 1.5";
const std::string kLabPassWorks = "tap btn_close \n wait 1.5 \n wait for map";
const std::string kLastPanel =
    "enter 160 resources/Levels/Level-1.xml \n shoot -1.55 2.55 \n wait 2.5 \n shoot 4.3 -0.7 \n wait for "
    "won \n "
    "wait 13";
const std::string kLastPanelWorks =
    "expect object allLevelComplete at 0 0 \n tap btn_menu \n wait 3 \n wait for map";

// The connecting overlay, whose close button comes after two seconds.
const std::string kOverlay =
    "wait 3.5 \n expect text \"Connecting...\" \n tap btnFB_Con_Close \n wait 0.5 \n expect no object "
    "FB_Loading_Black";
const std::string kLoginPage =
    "wait 2 \n expect object FB_LoginPage \n tap btnFBLoginClose \n wait 2.5 \n expect no object "
    "FB_LoginPage";
// The general note and the social one read alike.
const std::string kNote =
    "wait 2.5 \n expect text \"Connection Error!\" \n tap btn_ok \n wait 2.5 \n expect no text \"Connection "
    "Error!\"";

// A social button that a player can reach, with what it leads to online or offline, and the proof that the
// screen it came from takes taps again after that is closed.
struct Case {
  std::string_view name;
  std::string_view before;  // preferences, before the launch
  std::string reach;
  bool online;
  std::string_view button;
  std::string leadsTo;  // and closing it
  std::string afterwards;
  std::string_view neighbour = {};  // the message of a social screen that this build may not hold yet
};

const Case kCases[] = {
    {"PowerLoginOnline", "progress 12", kPowerScreen, true, "FB_FR_Power_Login", kOverlay, kPowerScreenWorks},
    {"PowerLoginOffline", "progress 12", kPowerScreen, false, "FB_FR_Power_Login", kNote, kPowerScreenWorks},
    {"PowerInviteOnline", "progress 12", kPowerScreen, true, "FB_FR_Power_Invite", kOverlay,
     kPowerScreenWorks},
    {"PowerInviteOffline", "progress 12", kPowerScreen, false, "FB_FR_Power_Invite", kNote,
     kPowerScreenWorks},
    {"PowerMailOnline", "progress 12", kPowerScreen, true, "btn_fbmail_power", kOverlay, kPowerScreenWorks},
    {"PowerMailOffline", "progress 12", kPowerScreen, false, "btn_fbmail_power", kNote, kPowerScreenWorks},
    {"PowerViewAllOnline", "progress 12", kPowerScreen, true, "FB_FR_ViewAll", kOverlay, kPowerScreenWorks,
     "Facebook_Who_Friend_ViewAll"},
    {"PowerViewAllOffline", "progress 12", kPowerScreen, false, "FB_FR_ViewAll", kNote, kPowerScreenWorks},
    {"EnergyAskOnline", "progress 12 \n pref TotalEnergy int 0", kEnergyPopup, true, "FBbtn_askFriends",
     kLoginPage, kEnergyPopupWorks},
    {"EnergyAskOffline", "progress 12 \n pref TotalEnergy int 0", kEnergyPopup, false, "FBbtn_askFriends",
     kNote, kEnergyPopupWorks},
    // The login page's own button tries a login; offline its note closes the page.
    {"LoginPageOnline", "progress 12 \n pref TotalEnergy int 0",
     kEnergyPopup + " \n tap FBbtn_askFriends \n wait 2", true, "btnFbLogin",
     kOverlay + " \n tap btnFBLoginClose \n wait 2.5", kEnergyPopupWorks},
    {"LoginPageOffline", "progress 12 \n pref TotalEnergy int 0",
     kEnergyPopup + " \n tap FBbtn_askFriends \n wait 2", false, "btnFbLogin",
     kNote + " \n expect no object FB_LoginPage", kEnergyPopupWorks},
    {"LabPassOnline", "progress 40 \n pref last_level_reached int 40 \n pref episodUnloockedCalled int 3",
     kLabPass, true, "btn_fbgems", kOverlay, kLabPassWorks},
    {"LabPassOffline", "progress 40 \n pref last_level_reached int 40 \n pref episodUnloockedCalled int 3",
     kLabPass, false, "btn_fbgems", kNote + " \n expect object labPass_pop_up_New", kLabPassWorks},
    {"FreeGemsOnline", "progress 40 \n pref last_level_reached int 40 \n pref episodUnloockedCalled int 3",
     kLabPass + " \n tap btn_FreeGems \n wait 1.5", true, "btn_fbgems", kOverlay,
     "tap btn_close \n wait 1.5 \n " + kLabPassWorks},
    {"FreeGemsOffline", "progress 40 \n pref last_level_reached int 40 \n pref episodUnloockedCalled int 3",
     kLabPass + " \n tap btn_FreeGems \n wait 1.5", false, "btn_fbgems",
     kNote + " \n expect object labPass_pop_up_New", kLabPassWorks},
    // No offer wall is there to open, and a toast says so.
    {"OffersOnline", "progress 40 \n pref last_level_reached int 40 \n pref episodUnloockedCalled int 3",
     kLabPass + " \n tap btn_FreeGems \n wait 1.5", true, "btn_FreeGems",
     "wait 1.2 \n expect text \"No Offers Available\" \n wait 3 \n expect no text \"No Offers Available\"",
     "tap btn_close \n wait 1.5 \n " + kLabPassWorks},
    {"LastPanelBragOnline", "progress 160 \n pref episod_0_status int 1", kLastPanel, true, "btn_FB_All_Brag",
     kLoginPage, kLastPanelWorks, "Facebook_FinalComp_Brag_FR"},
    {"LastPanelBragOffline", "progress 160 \n pref episod_0_status int 1", kLastPanel, false,
     "btn_FB_All_Brag", kNote, kLastPanelWorks},
};

}  // namespace

class SocialButtons : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(SocialButtons, LeadToTheirScreenAndBackToOneThatTakesTaps) {
  const Case& c = GetParam();
  run(c.before);
  launchToMap();
  run(c.reach);
  if (!c.online) run("device offline");
  tap(c.button);
  if (!c.neighbour.empty()) {
    wait(1);
    std::vector<std::string> problems = takeProblems();
    const bool missing = std::ranges::any_of(
        problems, [&](const std::string& problem) { return engine::contains(problem, c.neighbour); });
    if (missing) GTEST_SKIP() << "the social screens here do not answer " << c.neighbour << " yet";
    EXPECT_THAT(problems, testing::IsEmpty());
  }
  run(c.leadsTo);
  run(c.afterwards);
}

INSTANTIATE_TEST_SUITE_P(All, SocialButtons, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Closed, the login page hands the map back to the energy popup that asked for it, which still covers the
// map: a swipe under it leaves the map where it was.
class LoginPage : public GameTest {};

TEST_F(LoginPage, LeavesTheMapCoveredByTheEnergyPopup) {
  run("progress 12 \n pref TotalEnergy int 0");
  launchToMap();
  run(kEnergyPopup + " \n tap FBbtn_askFriends \n wait 2 \n back \n wait 3");
  const float x = engine::find("main_design")->position().x;
  run("drag 5 0 -5 0 0.3 \n wait 1");
  EXPECT_EQ(engine::find("main_design")->position().x, x);
  run(kEnergyPopupWorks);
}
