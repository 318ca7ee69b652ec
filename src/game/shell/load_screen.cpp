#include "game/shell/load_screen.h"

#include "game/play/level_builder.h"
#include "game/play/level_controller.h"
#include "game/services/consent_keeper.h"
#include "game/shell/database_setup.h"
#include "game/shell/prefs.h"
#include "game/social/social_handler.h"

namespace game {

REGISTER_COMPONENT(s_loadScreen);

namespace {

// Until the play scene comes, the load screen stands behind the consent screens.
constexpr float kInFrontOfMenus = -11;
constexpr float kConsentRay = 20;

constexpr const char* kTips[] = {
    "Use Minimum Zombies,\nTo Get 3 Stars.",
    "When Stuck,\nUse Power Boosts To Beat The Level.",
    "Complete All The Goals\nTo Earn Coins & Gems.",
    "Review The Game & We'll\nKeep The Updates Coming!.",
    "Like Tolvane Games\nOn Facebook.",
    "Knock Off The Head Of\nZombies For More Points.",
    "Earn Extra Points & Stars\nFor Unused Zombies.",
    "Keep Replaying Level\nTo Get 3 Stars.",
    "Find The Trick To Complete\nEvery Level With 3 Stars.",
    "We Love Reviews,\nPlease Rate Us!",
    "Be Sure To Checkout\nOther Games From Tolvane Games.",
    "Keep Playing The Game\nTo Unlock Power Boosts.",
    "Adjust Direction & Power\nAccurately To Beat Levels.",
    "Use Strategy To Kill\nAll Zombies In Each Level.",
    "Use Game Objects Like Fan,Glass, Boxes,\nSpring Wisely To Beat The Level.",
};

void storeLaunchSettings() {
  // As offered already, so the free refill never comes up: an energy shortage opens the energy popup.
  prefs::ReloadEnergy.set("true");
  prefs::fb_once_showed_Done.set(1);
  prefs::GPGS_status.set("logged_in");
  prefs::ShowSpotAdBanner.set(0);
  prefs::isSpotAdVisible.set(0);
  prefs::active_episod.set(0);
  prefs::RescueVideoGhostZombie.set(0);
}

void switchLocalisationOff() {
  SocialHandler::CountryCode.clear();
  SocialHandler::isLocalized = false;
  ReadFullLevel::CC.clear();
}

// The sky behind the load screen becomes the lab map's.
void handOverBackground() {
  const ObjectRef background = findFromRoot("BG");
  const ObjectRef box = findFromRoot("menu/main_screen/main_design/bg_box");
  if (!background || !box) return;
  background->setParent(box);
  background->setLocalPosition({Camera::kCentre, 0});
}

}  // namespace

s_loadScreen::s_loadScreen() {
  rayLength = kConsentRay;
  onButton("btn_Accept", &s_loadScreen::onNewGDPRAccepts);
  onButton("btn_TP", &s_loadScreen::onNewGDPRTerms);
}

void s_loadScreen::onStart() {
  storeLaunchSettings();
  switchLocalisationOff();
  send(find("SocialHandler"), "startInit");
  if (prefs::NewGDPRPrivacy.get() != 0) {
    start(loadMainLevel());
  } else {
    child("PrivacyPolicy")->setActive(true);
  }
}

// The lab map removes the load screen as soon as it is live, which is before the loader has finished.
void s_loadScreen::onDestroy() { handOverBackground(); }

void s_loadScreen::onNewGDPRAccepts() {
  rearm();
  prefs::NewGDPRPrivacy.set(1);
  GDPR_Data& consent = GDPRController::UserGDPR_Data;
  consent.ConsentReceived = true;
  consent.ConsentTimeStamp = GDPRController::GetCurrentTimeStamp();
  GDPRController::SetGDPR_Data();

  if (!GDPRController::Instance->isEuropeCountry || consent.ads_personalized_modified) {
    start(loadMainLevel());
    return;
  }
  GDPRController::onGDPRCompleted.subscribe(this, [this] { OnGDPRAcceptsComplete(); });
  // Without the screen no choice can be made: the ads keep the record's default, and the player goes on.
  if (!openConsentScreen("GDPR_Personalized")) OnGDPRAcceptsComplete();
}

void s_loadScreen::OnGDPRAcceptsComplete() {
  GDPRController::onGDPRCompleted.unsubscribe(this);
  start(loadMainLevel());
}

void s_loadScreen::onNewGDPRTerms() {
  rearm();
  openConsentScreen("GDPR_TermsPrivacy");
}

bool s_loadScreen::openConsentScreen(const std::string& name) {
  const std::string path = "prefab/GDPR/" + name;
  if (!templateExists(path)) {
    logError(fmt::format("The consent screen \"{}\" is missing", path));
    return false;
  }
  const ObjectRef screen = instantiate(path);
  if (!screen) return false;
  screen->setName(name);
  start(OpenPopUps(screen));
  return true;
}

Routine s_loadScreen::OpenPopUps(ObjectRef screen) {
  screen->setXY({kOffRight, 0});
  moveTo(screen, {.x = 0}, linear(0.45f));
  co_await seconds(0.2);
}

Routine s_loadScreen::loadMainLevel() {
  // Accept can be tapped once more while a consent screen slides in.
  if (std::exchange(loading_, true)) co_return;
  child("PrivacyPolicy")->setActive(false);
  installDatabase();
  co_await seconds(1);
  // Painted behind the curtain, after the first frame and before the map.
  if (const ObjectRef background = findFromRoot("BG")) background->setActive(true);

  showLoader();
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  co_await seconds(0.7);

  co_await fillBattery();
  owner().setZ(kInFrontOfMenus);
  loadScene("LevelPlayMode");
  child("battery/bulb")->sprite()->show("bulb-active");
  co_await seconds(1);

  raiseCurtain();
  co_await seconds(0.3);
  handOverBackground();
  co_await seconds(0.7);
  destroy(object());
}

void s_loadScreen::showLoader() {
  setText(child("tips_box/tip_text"), kTips[world().cosmeticRandom.integer(0, std::ssize(kTips) - 1)]);
  // A half turn about the key's own shaft, seen from the side.
  tweenValue(child("battery/key"), 0, 180,
             [key = child("battery/key")](float degrees) {
               key->setLocalScale({1, std::cos(glm::radians(degrees)), 1});
             },
             {.time = 0.5f, .ease = Ease::Linear, .loop = Loop::Repeat});
  const TweenOptions slide{.time = 0.7f, .ease = Ease::Linear, .local = true};
  moveTo(child("battery"), {.y = -0.423f}, slide);
  moveTo(child("tips_box"), {.y = -3.25f}, slide);
}

// The scene loads within one tick, which is too fast to be seen.
Routine s_loadScreen::fillBattery() {
  constexpr int kTicks = 20;
  for (int tick = 1; tick <= kTicks; ++tick) {
    co_await nextTick();
    child("battery/Loader")->sprite()->fill = static_cast<float>(tick) / kTicks;
    setText(child("battery/progress"), fmt::format("{}%", 100 * tick / kTicks));
  }
}

// What is on show leaves with the curtain, and so outlasts this object.
void s_loadScreen::raiseCurtain() {
  constexpr float kTime = 0.35f;
  const std::pair<const char*, Axes> exits[] = {
      {"battery", {.y = 8}}, {"tips_box", {.y = -8}}, {"icon", {.x = kOffLeft}}, {"tl_logo", {.y = -8}}};

  const ObjectRef curtain = child("curtain");
  for (const auto& [name, exit] : exits) {
    const ObjectRef piece = child(name);
    piece->setParent(curtain);
    moveTo(piece, exit, linear(kTime));
  }
  curtain->setParent({});
  curtain->collider()->setEnabled(false);
  fadeTo(curtain, 0, {.time = kTime, .ease = Ease::Linear, .onComplete = [curtain] { destroy(curtain); }});
}

}  // namespace game
