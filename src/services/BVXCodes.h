#pragma once
// The maker's redeem codes and the follow-us prompt. A typed code is first compared with the
// hidden service codes that act on the device at once (support and recovery actions, the pencil
// secret); any other text is redeemed through the maker's web API, whose genuine answer names one
// item ("type[-qualifier[-quantity]]") granted by the feature that owns it. Failures come back as
// short codes shown as localised texts. Main thread; the answer is handled whatever screen is up.
#include <functional>
#include <map>
#include <string>

class BVXCodes {
public:
    using ResultCallback = std::function<void(bool)>;

    static constexpr const char* ERROR_TITLE = "UI_POPUP/BVX_CODE_REDEEM_FAIL_TITLE";
    static constexpr const char* UNKNOWN_ERROR = "UI_POPUP/BVX_CODE_UKNOWN_ERROR";
    static const std::map<std::string, std::string>& ErrorCodes();
    static constexpr const char* SAVE_RESET = "ferdiplant";
    static constexpr const char* PENCIL_SECRET_CODE = "vorp";
    // The most blocks, runic or ender pearls one code grants.
    static constexpr int32_t kMaxBlocks = 1000;

    // The setting that holds the address of the game's account page on the social network, and
    // the address when it is not set.
    static constexpr const char* kFollowPageSetting = "FollowPageURL";
    static constexpr const char* kDefaultFollowPage = "https://www.instagram.com/tunnelwight/";

    // Runs the service code the text equals (exactly) and returns true; false for any other text.
    static bool SpecialCodeCheck(const std::string& userInputCode);
    // Redeems the code; `callback` hears true for a genuine answer, false for every failure, and
    // failCallback is the OK of the popups that report a failed request. A newer redemption takes
    // the callback over.
    static void RedeemCode(const std::string& userInputCode, ResultCallback callback, std::function<void()> failCallback);
    // The message term of an error code, UNKNOWN_ERROR for one not in the table.
    static std::string ErrorMessage(const std::string& errorCode);
    // Grants the item of a genuine answer ("blocks-Diamond-5"); unknown or malformed items grant
    // nothing. `code` is what the player typed.
    static void GrantItem(const std::string& item, const std::string& code);

    // Once per player, after five chests with the Desert unlocked, queues the invitation to follow
    // the game's account; true when it was queued. Yes opens the page in the browser.
    static bool CheckForBVXPrompt();

    static void ResetForTests() { activeCallback_ = nullptr; }

private:
    static inline ResultCallback activeCallback_{};
};
