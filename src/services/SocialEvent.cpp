/*
 * Runs a share from the popup to its result. A Facebook share re-enters FacebookSDKShare after
 * initialization and again after sign-in, until the link can be posted; a Twitter share only
 * builds a composer address and opens it. shareCallBackSuccess turns a finished share into a
 * message or the daily reward, which rests on the LastShareDay record. A separate counter decides
 * when a rating may be asked for.
 */
#include "services/SocialEvent.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "core/Localizer.h"
#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "pickaxes/PickaxeController.h"
#include "platform/MakerWebApi.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "progression/RecordsController.h"
#include "services/AdRewardPopup.h"
#include "services/Analytics.h"
#include "services/PluginController.h"
#include "services/RatePopup.h"
#include "services/SharePopup.h"
#include "services/SocialInvitesController.h"
#include "services/URLController.h"
#include "state/GameDataPicks.h"
#include "ui/PopupViewController.h"
#include "ui/UISimplePopup.h"

namespace {

platform::SocialNetwork& SocialSocialEvent() { return platform::Service<platform::SocialNetwork>::Get(); }

// Without a popup controller the popup is dropped without a message.
void Queue(std::shared_ptr<PopupView> popup) {
    if (PopupViewController* popups = PopupViewController::Find()) popups->ShowPopup(std::move(popup), false);
}

int32_t TodayUtc() { return engine::Clock::UtcNow().DayOfYear(); }

// The shortest text that reads back as the value, without an exponent.
std::string Plain(double value) {
    // Fixed notation of a very large double can need over 300 characters. When 64 are not enough,
    // to_chars reports an error and to_string takes over.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// One decimal, halves to even, as the share texts have always rounded.
double RoundOneDecimal(double value) { return std::nearbyint(value * 10.0) / 10.0; }

} // namespace

bool SocialEvent::IsLoggedIn() { return SocialSocialEvent().IsLoggedIn(); }

void SocialEvent::Share() { Queue(std::make_shared<SharePopup>()); }

bool SocialEvent::shareRewardAvailable() { return TodayUtc() != RecordsController::GetIntRecord(Record::LastShareDay); }

void SocialEvent::FacebookSDKShare() {
    if (!SocialSocialEvent().IsInitialized()) {
        // The callback tests again before calling back in, so a failed initialization ends the
        // share instead of starting Init over and over.
        SocialSocialEvent().Init([] {
            if (SocialSocialEvent().IsInitialized()) FacebookSDKShare();
        });
        return;
    }
    // When signed out, this same function is passed as the callback, so the share resumes after
    // the sign-in.
    if (SocialSocialEvent().IsLoggedIn()) FBShareLink();
    else FBLogin(FacebookSDKShare);
    Analytics::LogEvent(AnalyticsEvent::ShareInit, {{"content", std::string("Facebook")}});
}

void SocialEvent::TwitterShare() {
    using platform::MakerWebApi;
    // The caption has spaces and a hash sign; left unencoded, the hash would start the address's
    // fragment and cut off everything after it.
    const std::string url = engine::PlayerPrefs::GetString(kTwitterComposeSetting, kDefaultTwitterCompose) +
                            "?text=" + MakerWebApi::EncodeQueryValue(shareCaption()) + "&related=" +
                            MakerWebApi::EncodeQueryValue(engine::PlayerPrefs::GetString(kTwitterAccountSetting, kDefaultTwitterAccount)) +
                            "&lang=en";
    URLController::OpenURL(url);
    Analytics::LogEvent(AnalyticsEvent::ShareInit, {{"content", std::string("Twitter")}});
}

void SocialEvent::FBLogin(const std::function<void()>& callback) {
    // The callback is captured by value, as the answer may come after the caller's object is gone.
    SocialSocialEvent().Login({"public_profile", "email"}, [callback](const platform::SocialNetwork::LoginResult& result) {
        if (!result.error.empty()) return;
        if (PluginController::IsFacebookLoggedIn()) {
            if (callback) callback();
        } else {
            UISimplePopup::CreatePopup("UI_POPUP/FACEBOOK_ERROR_TITLE", "UI_POPUP/FACEBOOK_LOGIN_ERROR");
        }
    });
}

void SocialEvent::FBShareLink() {
    // A share that returns false ends here without thanks.
    if (SocialSocialEvent().Share("Tunnelwight", engine::PlayerPrefs::GetString(kWebsiteSetting, kDefaultWebsite))) {
        SocialInvitesController::TellIfCopied(true);
        shareCallBackSuccess(shareType::Facebook);
    }
}

void SocialEvent::shareCallBackSuccess(shareType type) {
    if (type == shareType::Other || type == shareType::Facebook) {
        UISimplePopup::CreatePopup("UI_MENUS/SOCIAL_TITLE", "UI_POPUP/SHARE_THANKS");
        return;
    }
    // A repeat on the same day gets a popup naming the platform and no picks.
    if (!shareRewardAvailable()) {
        UISimplePopup::CreatePopupWithParam("UI_POPUP/SHARE_PLATFORM_TITLE", "UI_POPUP/SHARE_PLATFORM_BODY",
                                            Localizer::PLATFORM_KEY, std::string(engine::EnumName(type)));
        return;
    }
    // The day is used up and paid at once: the popup only shows the amount, so a game that ends
    // while it waits (or a popup that pushes it aside) loses neither the day nor its picks.
    RecordsController::SetRecord(Record::LastShareDay, TodayUtc());
    const float r = kRewardScaleMin + (kRewardScaleMax - kRewardScaleMin) * engine::Random::value();
    // With rawPPS 10, scales of 0.6 and 1.25 give about 43200 and 90000 picks. Rounding up means
    // even a tiny income pays at least one pick, while an income of 0 pays none.
    const double award = std::ceil(GameData::rawPPS * kRewardSeconds * static_cast<double>(r));
    GameData::EarnPicks(award);
    Queue(std::make_shared<AdRewardPopup>(award));
}

std::string SocialEvent::shareCaption() {
    return "I have mined " + TruncateDoubleForShare(RecordsController::GetDoubleRecord(Record::LifetimePicks)) +
           " picks, equipped with the " + PickaxeController::GetName(PickaxeController::ActivePickaxe) + "! #Tunnelwight";
}

std::string SocialEvent::TruncateDoubleForShare(double value) {
    // Zero and negative values also end here, ahead of the logarithm, which is undefined for them.
    if (value < 1) return "0";
    // One less than the number of digits before the point: 9999 gives 3, 10000 gives 4.
    const int d = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (d <= 3) return Plain(std::trunc(value));
    struct Unit {
        int fromDigits;
        double divisor;
        const char* suffix;
    };
    // Largest first, because the first match wins. 12345 has d = 4 and becomes "12.3 K"; 2500000
    // becomes "2.5 Mil". Nothing stands above the first row, so 5e15 reads "5000 Tril".
    static constexpr Unit kUnits[] = {{12, 1e12, " Tril"}, {9, 1e9, " Bil"}, {6, 1e6, " Mil"}, {4, 1e3, " K"}};
    for (const Unit& unit : kUnits)
        if (d >= unit.fromDigits) return Plain(RoundOneDecimal(value / unit.divisor)) + unit.suffix;
    return Plain(std::trunc(value));
}

bool SocialEvent::RatePopUpCheck() {
    ++rateSwitchCounter_;
    // Equality, so the fourth call and later ones return false without trying the popup. If
    // AttemptShow declines on the third call, that chance is used up until the counter is reset.
    return rateSwitchCounter_ == kRateCheckThatAsks && RatePopup::AttemptShow(false);
}
