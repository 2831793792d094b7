#pragma once
// Sharing on the two social networks: the share popup, the Facebook link share (signing in first),
// the Twitter composer in the browser, the share caption, the result of a share with the once-a-
// day reward, and the counter that lets the third biome-switch check of a run ask for a rating.
// The game's web site, the compose page and the maker's account are settings. Main thread.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Enum.h"

// clang-format off
#define TW_SOCIAL_SHARE_TYPE_MEMBERS(X) X(Facebook, 0) X(Twitter, 1) X(ViriDezu, 2) X(Other, 3)
// clang-format on

class SocialEvent {
public:
    TW_NESTED_ENUM(shareType, int32_t, TW_SOCIAL_SHARE_TYPE_MEMBERS)

    static constexpr const char* kWebsiteSetting = "WebsiteURL";
    static constexpr const char* kDefaultWebsite = "https://tunnelwight.example.com/";
    static constexpr const char* kTwitterComposeSetting = "TwitterComposeURL";
    static constexpr const char* kDefaultTwitterCompose = "https://twitter.com/intent/tweet";
    static constexpr const char* kTwitterAccountSetting = "TwitterAccount";
    static constexpr const char* kDefaultTwitterAccount = "tunnelwight";
    // The share reward: two hours of passive income, scaled by a draw in this range.
    static constexpr double kRewardSeconds = 7200;
    static constexpr float kRewardScaleMin = 0.6f, kRewardScaleMax = 1.25f;
    static constexpr int32_t kRateCheckThatAsks = 3;

    static bool IsLoggedIn();
    // Queues the share popup.
    static void Share();
    // No share reward yet on this UTC day of the year.
    static bool shareRewardAvailable();
    static void FacebookSDKShare();
    static void TwitterShare();
    // Signs in with read permissions; callback once signed in. Signed out without an error: a popup.
    static void FBLogin(const std::function<void()>& callback);
    static void FBShareLink();
    static void shareCallBackSuccess(shareType type);
    static std::string shareCaption();
    // "0" below 1; whole numbers up to 9999; then one decimal with " K", " Mil", " Bil", " Tril".
    static std::string TruncateDoubleForShare(double value);
    // Counts its calls; only the third of a run may show the rating prompt.
    static bool RatePopUpCheck();

    static int32_t RateSwitchCounter() { return rateSwitchCounter_; }
    static void ResetForTests() { rateSwitchCounter_ = 0; }

private:
    static inline int32_t rateSwitchCounter_ = 0;
};
