#pragma once
// The maker's redeem codes and the follow-us prompt. Not built yet: the codes themselves (the
// service codes and the redemption through the maker's web API); the prompt is.
#include <string>

class BVXCodes {
public:
    // The setting that holds the address of the game's account page on the social network, and
    // the address when it is not set.
    static constexpr const char* kFollowPageSetting = "FollowPageURL";
    static constexpr const char* kDefaultFollowPage = "https://www.instagram.com/tunnelwight/";

    // Once per player, after five chests with the Desert unlocked, queues the invitation to follow
    // the game's account; true when it was queued. Yes opens the page in the browser.
    static bool CheckForBVXPrompt();
};
