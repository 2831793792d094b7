#pragma once
// The maker's community links (settings, each a web address) and the two invites: the social
// network's app request and the device's share sheet. Main thread.
#include <functional>
#include <string>

class SocialInvitesController {
public:
    static std::string FacebookURL();
    static std::string TwitterURL();
    static std::string InstagramURL();
    static std::string DiscordURL();
    static std::string RedditURL();
    // The store page of the maker's other game, with a referral naming this one.
    static std::string RadivURL();

    static constexpr const char* kInviteMessage = "Come try out Tunnelwight!";
    static constexpr const char* kShareSubject = "Come play Tunnelwight!";

    // An app request of the social network; its result is not waited for.
    static void ShowFriendInvite();
    // The share sheet with the game's web site; the callback is never called (the caller tells a
    // share by the pause and return of the app).
    static void ShowNativeShare(const std::function<void(bool)>& callback);
    // After a share handed on: where it went to the clipboard, a short note says "Copied".
    static void TellIfCopied(bool handedOn);
};
