/*
 * Builds the store links from the device's settings and posts the player's comment as feedback.
 * SetLinks() runs on the message "startInit" and chooses the addresses by AppStore, which must
 * hold its final value by then. The comment path is separate and needs none of the links.
 */
#include "game/social/social_handler.h"

#include "game/shell/prefs.h"
#include "platform/device.h"
#include "platform/installation.h"

namespace game {

REGISTER_COMPONENT(SocialHandler);

SocialHandler::SocialHandler() { listen("startInit", SetLinks); }

void SocialHandler::SetLinks() {
  const platform::Settings& settings = platform::device().settings();
  // The folder is what differs between stores: "inapp-amz" with an id of 7 gives the path
  // /inapp-amz/script-app-inapps-xml.php?aid=7.
  const auto catalogueIn = [&](std::string_view folder) {
    return fmt::format("http://{}/{}/script-app-inapps-xml.php?aid={}", settings.catalogueHost, folder,
                       settings.catalogueId);
  };

  // A name that matches no branch leaves the links as they were.
  if (AppStore == "google") {
    RateUrl = "market://details?id=" + settings.appId;
    MoreAppsUrl = fmt::format("https://{}/store/apps/developer?id=Tolvane+Games", settings.webHost);
    InappUrl = catalogueIn("inapp-android");
    InappPricesURL = fmt::format("http://{}/inApp_prices.xml", settings.catalogueHost);
  } else if (AppStore == "ios") {
    RateUrl = fmt::format("itms-apps://{}/app/{}?action=write-review", settings.webHost, settings.appId);
    MoreAppsUrl = fmt::format("itms-apps://{}/developer/{}", settings.webHost, settings.developerId);
    InappUrl = catalogueIn("inapp-iphone");
  } else if (AppStore == "amazon") {
    RateUrl = fmt::format("http://{}/gp/mas/dl/android?p={}", settings.webHost, settings.appId);
    // Extends RateUrl, so that has to be built first.
    MoreAppsUrl = RateUrl + "&showAll=1&review";
    InappUrl = catalogueIn("inapp-amz");
  } else if (AppStore == "samsung") {
    RateUrl = "samsungapps://ProductDetail/" + settings.appId;
    MoreAppsUrl = RateUrl;
    InappUrl = catalogueIn("inapp-samsung");
  }
}

void SocialHandler::CallCommnetFunc(const std::string& Comment) {
  SendComment(Comment, prefs::DoneInapp.get());
}

void SocialHandler::SendComment(const std::string& Comment, int PurchaseStatus) {
  platform::Device& device = platform::device();
  // A PurchaseStatus of 1 or 3 is sent as "1", zero or a negative one as "0".
  device.network().sendFeedback({
      {"AppVersion", std::string(platform::appVersion())},
      {"OS", device.system().operatingSystem},
      {"platform", "Google"},
      {"Model", device.system().model},
      {"isPaying", PurchaseStatus > 0 ? "1" : "0"},
      {"Comment", Comment},
      {"appname", "GS"},
  });
}

}  // namespace game
