/*
 * Runs the popups that ask about personalised ads and write the answer into the shared consent
 * record. Agreeing takes effect from the screen itself, while a refusal first opens a confirmation
 * popup that remembers its opener. Confirming stores the refusal; backing out returns to the
 * opener. AvailablePopup is set on the opener while a confirmation stands over it and cleared when
 * that confirmation is destroyed. Settling a question raises onGDPRCompleted, which the on/off
 * switch does not do.
 */
#include "game/services/consent_screens.h"

#include "game/services/consent_keeper.h"
#include "game/shell/load_screen.h"
#include "platform/device.h"

namespace game {

REGISTER_COMPONENT(GDPR_Personalized);
REGISTER_COMPONENT(GDPR_PersonalizedConformation);
REGISTER_COMPONENT(GDPR_PersonalizedOnOFF);
REGISTER_COMPONENT(GDPR_TermsPrivacy);
REGISTER_COMPONENT(GDPR_TermsPrivacyConformation);

namespace {

constexpr float kConsentRay = 20;
constexpr float kSwitchZ = -6.2f;
constexpr float kNearer = -3;
constexpr float kConfirmationSlide = 0.6f;
constexpr float kSwitchSlideOut = 0.5f;
constexpr Press kBackPress{.wait = 0.2f, .punch = false};
constexpr Press kSwitchBackPress{.wait = 0.5f, .punch = false};
constexpr Press kTermsBackPress{.wait = 0.3f, .punch = false};

GDPR_Data& record() { return GDPRController::UserGDPR_Data; }

// The player's own choice about personalised ads, kept at once.
void choosePersonalisedAds(bool allowed) {
  // The keeper may be absent; the Unix stamp below is static and does not depend on it.
  if (GDPRController::Instance) GDPRController::Instance->SetCurrentTime();
  record().ads_personalized_status = allowed;
  record().ads_personalized_modified = true;
  record().ads_personalized_timeStamp = GDPRController::GetCurrentTimeStamp();
  GDPRController::SetGDPR_Data();
}

template <class Screen>
Ref<Screen> screenOf(ObjectRef object) {
  return object ? object->get<Screen>() : Ref<Screen>();
}

}  // namespace

void openPrivacyPage(std::string_view fragment) {
  const std::string& host = platform::device().settings().webHost;
  platform::Links& links = platform::device().links();
  if (host.empty()) {
    // With no web host set, a page shipped with the game opens; a fragment other than "#terms/"
    // leads to the privacy page.
    links.openShippedPage(fragment == "#terms/" ? "terms" : "privacy");
  } else {
    links.open(fmt::format("https://{}/privacypolicy.html{}", host, fragment));
  }
}

ConsentPopup::ConsentPopup() { rayLength = kConsentRay; }

// Taps come back after the action rather than after the press, so a second tap cannot act during
// the delay.
void ConsentPopup::actAfter(float delay, std::function<void()> action) {
  after(delay, [this, action = std::move(action)] {
    action();
    allow_click = true;
  });
}

GDPR_Personalized::GDPR_Personalized() {
  onButton("btnAccept", [this] {
    AcceptButton();
    allow_click = true;
  });
  onButton("btnNoThanks", [this] {
    NoThanksButton();
    allow_click = true;
  });
  onBackKey([this] { actAfter(0.1f, [this] { CloseButton(); }); }, kBackPress);
}

void GDPR_Personalized::onEnable() {
  DisableScrollObject();
  after(0.2f, [this] { EnableScrollObject(); });
}

void GDPR_Personalized::AcceptButton() {
  // The choice is stored before the event goes out, so listeners find it in place.
  choosePersonalisedAds(true);
  GDPRController::onStartGamePlayEvent();
  CloseButton();
}

// Records nothing yet: the refusal is stored when the confirmation's YesButton runs. The opener is
// handed over before the popup opens, because the confirmation needs it to tell how to end.
void GDPR_Personalized::NoThanksButton() {
  AvailablePopup = true;
  const ObjectRef confirmation = instantiate("prefab/GDPR/GDPR_PersonalizedConformation");
  confirmation->get<GDPR_PersonalizedConformation>()->lastOpener = object();
  start(s_loadScreen::OpenPopUps(confirmation));
  DisableScrollObject();
}

GDPR_PersonalizedConformation::GDPR_PersonalizedConformation() {
  onButton("btnAgree", [this] {
    YesButton();
    allow_click = true;
  });
  onButton("btnGoBack", [this] {
    NoButton();
    allow_click = true;
  });
  onBackKey(
      [this] {
        NoButton();
        allow_click = true;
      },
      kBackPress);
}

// "GDPR_Personalized" is also the beginning of "GDPR_PersonalizedOnOFF", so the first test alone
// would take the switch for the question. Both look for a part of the name, so a suffix such as
// "(Clone)" does no harm.
bool GDPR_PersonalizedConformation::openerIsFirstRunQuestion() const {
  return lastOpener && contains(lastOpener->name(), "GDPR_Personalized") &&
         !contains(lastOpener->name(), "GDPR_PersonalizedOnOFF");
}

void GDPR_PersonalizedConformation::YesButton() {
  choosePersonalisedAds(false);
  if (openerIsFirstRunQuestion()) GDPRController::onStartGamePlayEvent();
  if (lastOpener) destroy(lastOpener);
  // NoButton doubles as the common way out, which destroys this popup.
  NoButton();
}

void GDPR_PersonalizedConformation::NoButton() {
  if (openerIsFirstRunQuestion()) screenOf<GDPR_Personalized>(lastOpener)->EnableScrollObject();
  destroy(object());
}

// Cleared here rather than in the buttons, so that the opener is freed however this popup goes. An
// opener that lacks the screen asked for is skipped.
void GDPR_PersonalizedConformation::onDestroy() {
  if (const auto question = screenOf<GDPR_Personalized>(lastOpener)) question->AvailablePopup = false;
  if (const auto toggle = screenOf<GDPR_PersonalizedOnOFF>(lastOpener)) toggle->AvailablePopup = false;
}

GDPR_PersonalizedOnOFF::GDPR_PersonalizedOnOFF() {
  // Its close gives the taps back itself.
  onButton("btn-ClosePONOFF", [this] { after(0.1f, [this] { CloseButton(); }); });
  onButton("btnOffPONOFF", [this] { actAfter(0.1f, [this] { OffButton(); }); });
  onButton("btnOnPONOFF", [this] { actAfter(0.1f, [this] { OnButton(); }); });
  onButton("privacy_PONOFF", [this] { actAfter(0.1f, [] { openPrivacyPage("#privacy/"); }); });
  onButton("Term_PONOFF", [this] { actAfter(0.2f, [] { openPrivacyPage("#terms/"); }); });
  onBackKey([this] { after(0.1f, [this] { CloseButton(); }); }, kSwitchBackPress);
}

void GDPR_PersonalizedOnOFF::SetButtonOnOff() {
  const bool allowed = record().ads_personalized_status;
  // The button shown is the one that changes the state: Off while ads are allowed, On while they
  // are not.
  child("btnOffPONOFF")->setActive(allowed);
  child("btnOnPONOFF")->setActive(!allowed);
  setText(child("state_text"), allowed ? "Personalised Ads Are On" : "Personalised Ads Are Off");
}

void GDPR_PersonalizedOnOFF::OnButton() {
  choosePersonalisedAds(true);
  CloseButton();
}

void GDPR_PersonalizedOnOFF::OffButton() {
  AvailablePopup = true;
  const ObjectRef confirmation = instantiate("prefab/GDPR/GDPR_PersonalizedConformation");
  // The depth is compared with a small tolerance, since floats rarely match exactly. At a z of
  // -6.2 the confirmation keeps its place; at other depths it is moved by -3.
  if (std::abs(owner().localPosition().z - kSwitchZ) > 1e-3f) {
    confirmation->setLocalPosition(confirmation->localPosition() + Vec3(0, 0, kNearer));
  }
  openPopup(confirmation, kConfirmationSlide);
  confirmation->get<GDPR_PersonalizedConformation>()->lastOpener = object();
}

void GDPR_PersonalizedOnOFF::CloseButton() {
  closePopup(object(), kSwitchSlideOut);
  allow_click = true;
}

GDPR_TermsPrivacy::GDPR_TermsPrivacy() {
  onButton("Button_Close_TP", [this] { actAfter(0.1f, [this] { CloseButton(); }); });
  onButton("privacy_TP", [this] { actAfter(0.1f, [] { openPrivacyPage("#privacy/"); }); });
  onButton("Term_TP", [this] { actAfter(0.1f, [] { openPrivacyPage("#terms/"); }); });
  onButton("ToggleYesClick", [this] {
    onYesToggleButtonClick(true);
    allow_click = true;
  });
  onButton("ToggleNoClick", [this] {
    onNoToggleButtonClick(true);
    allow_click = true;
  });
  onBackKey([this] { actAfter(0.1f, [this] { CloseButton(); }); }, kTermsBackPress);
}

void GDPR_TermsPrivacy::load(const Fields& fields) {
  fields.read("OnObject", OnObject);
  fields.read("OffObject", OffObject);
}

float GDPR_TermsPrivacy::scaleFor(float ratio) {
  if (ratio < 1.45f) return 0.87f;
  if (ratio < 1.67f) return 0.9f;
  if (ratio < 1.77f) return 0.95f;
  return 0;
}

void GDPR_TermsPrivacy::onStart() {
  const float aspect = camera().screenAspect();
  // Taking the larger of the ratio and its inverse treats portrait and landscape alike: 0.75
  // becomes 1.33.
  if (const float scale = scaleFor(std::max(aspect, 1 / aspect)); scale > 0) {
    owner().setLocalScale({scale, scale, scale});
  }
  SetValueAfterConfomtion();
}

void GDPR_TermsPrivacy::SetValueAfterConfomtion() {
  // While this is false, both toggle handlers return without acting.
  isSetValue = false;
  isActiveYesButton = record().ads_personalized_status;
  child("question/ToggleYesClick/btnYes")->sprite()->show(isActiveYesButton ? OnObject : OffObject);
  child("question/ToggleNoClick/btnNo")->sprite()->show(isActiveYesButton ? OffObject : OnObject);
  isSetValue = true;
}

void GDPR_TermsPrivacy::onYesToggleButtonClick(bool isResult) {
  if (!isSetValue) return;
  if (isResult) {
    if (GDPRController::Instance) GDPRController::Instance->SetCurrentTime();
    // Changes the shared record in memory; unlike choosePersonalisedAds, this handler stores
    // nothing.
    record().ads_personalized_status = true;
    record().ads_personalized_timeStamp = GDPRController::GetCurrentTimeStamp();
  }
  after(0.05f, [this] { SetValueAfterConfomtion(); });
}

void GDPR_TermsPrivacy::onNoToggleButtonClick(bool isResult) {
  if (!isSetValue) return;
  if (isResult) {
    AvailablePopup = true;
    // Set ahead of the answer so that the redraw below shows No as chosen. If the confirmation
    // closes without a yes, its onDestroy puts the status back to true.
    record().ads_personalized_status = false;
    const ObjectRef confirmation = instantiate("prefab/GDPR/GDPR_TermsPrivacyConformation");
    confirmation->get<GDPR_TermsPrivacyConformation>()->GDPR_Term = object();
    start(s_loadScreen::OpenPopUps(confirmation));
  }
  after(0.05f, [this] { SetValueAfterConfomtion(); });
}

GDPR_TermsPrivacyConformation::GDPR_TermsPrivacyConformation() {
  onButton("btn-Close", [this] { actAfter(0.2f, [this] { NoButton(); }); });
  onButton("YesButton_TPC", [this] { actAfter(0.2f, [this] { YesButton(); }); });
  onButton("NoButton_TPC", [this] { actAfter(0.2f, [this] { NoButton(); }); });
  onBackKey([this] { actAfter(0.1f, [this] { NoButton(); }); }, kTermsBackPress);
}

void GDPR_TermsPrivacyConformation::YesButton() {
  // Tells onDestroy that the refusal stands, so it has to be set before the popup goes.
  isAgree = true;
  choosePersonalisedAds(false);
  if (GDPR_Term && contains(GDPR_Term->name(), "GDPR_TermsPrivacy")) {
    GDPRController::onStartGamePlayEvent();
    destroy(GDPR_Term);
  }
  NoButton();
}

// A refusal that was not confirmed is taken back.
void GDPR_TermsPrivacyConformation::onDestroy() {
  const auto terms = screenOf<GDPR_TermsPrivacy>(GDPR_Term);
  // After a confirmed refusal the terms screen may be on its way out too, and is then left alone.
  if (!terms || !terms->live()) return;
  if (!isAgree) {
    // The record comes first, as the redraw reads it.
    record().ads_personalized_status = true;
    terms->SetValueAfterConfomtion();
  }
  terms->AvailablePopup = false;
}

}  // namespace game
