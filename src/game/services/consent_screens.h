#pragma once

#include "game/ui/popup.h"

namespace game {

// What the consent screens share: a long ray, taps on release, and no taps while a confirmation stands over
// them. Each takes the whole view, so that the consent panel behind them takes no tap.
class ConsentPopup : public Popup {
 public:
  bool AvailablePopup = false;  // a confirmation is open over this one

 protected:
  ConsentPopup();
  bool takesInput() const override { return allow_click && !AvailablePopup; }
  bool takesBackKey() const override { return !AvailablePopup; }

  // Runs `action` `delay` seconds on, and then takes taps again.
  void actAfter(float delay, std::function<void()> action);
};

// Opens the maker's privacy page at "#privacy/" or "#terms/". Without a configured host, the game's own
// privacy policy or terms open from the installed files instead.
void openPrivacyPage(std::string_view fragment);

// The first-run question about personalised ads, for a player in the European Union.
class GDPR_Personalized : public ConsentPopup {
 public:
  GDPR_Personalized();
  void onEnable() override;

  void AcceptButton();
  void NoThanksButton();
  void CloseButton() { destroy(object()); }
  void EnableScrollObject() { child("ScrollObject")->setActive(true); }
  void DisableScrollObject() { child("ScrollObject")->setActive(false); }
};

// Asks the player to confirm turning personalised ads down. Its opener is the first-run question or the
// settings switch.
class GDPR_PersonalizedConformation : public ConsentPopup {
 public:
  ObjectRef lastOpener;

  GDPR_PersonalizedConformation();
  void onDestroy() override;

  void YesButton();
  void NoButton();

 private:
  bool openerIsFirstRunQuestion() const;
};

// The settings' switch for personalised ads: one button that turns them the other way, and the two pages.
class GDPR_PersonalizedOnOFF : public ConsentPopup {
 public:
  GDPR_PersonalizedOnOFF();
  void onStart() override { SetButtonOnOff(); }

  void SetButtonOnOff();
  void OnButton();
  void OffButton();
  void CloseButton();
};

// The terms and privacy screen of the consent panel, with a yes or no to personalised ads.
class GDPR_TermsPrivacy : public ConsentPopup {
 public:
  std::string OnObject;
  std::string OffObject;
  bool isActiveYesButton = true;

  GDPR_TermsPrivacy();
  void load(const Fields& fields) override;
  void onStart() override;

  // The scale for a screen whose long side is `ratio` times its short side.
  static float scaleFor(float ratio);

  void SetValueAfterConfomtion();
  void onYesToggleButtonClick(bool isResult);
  void onNoToggleButtonClick(bool isResult);
  void CloseButton() { destroy(object()); }

 private:
  bool isSetValue = false;  // the toggles have been drawn
};

// Asks the player of the terms screen to confirm turning personalised ads down.
class GDPR_TermsPrivacyConformation : public ConsentPopup {
 public:
  ObjectRef GDPR_Term;
  bool isAgree = false;

  GDPR_TermsPrivacyConformation();
  void onDestroy() override;

  void YesButton();
  void NoButton() { destroy(object()); }
};

}  // namespace game
