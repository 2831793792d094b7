/*
 * Supplies the community addresses, each read from its setting on every call with a built-in
 * default, and hands invites and shares to the social network. Both share paths end in
 * TellIfCopied, which also serves other classes that share, so the player hears when a share
 * landed on the clipboard.
 */
#include "services/SocialInvitesController.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Localization.h"
#include "platform/Service.h"
#include "platform/SocialNetwork.h"
#include "services/SocialEvent.h"
#include "ui/UITextInfoModal.h"

namespace {

// A settings key with the address used when that key is not set.
struct Link {
    const char* setting;
    const char* address;
};
// The addresses when their settings are not set.
constexpr Link kFacebook{"FacebookURL", "https://www.facebook.com/tunnelwight"};
constexpr Link kTwitter{"TwitterURL", "https://twitter.com/tunnelwight"};
constexpr Link kInstagram{"InstagramURL", "https://www.instagram.com/tunnelwight/"};
constexpr Link kDiscord{"DiscordURL", "https://discord.gg/tunnelwight"};
constexpr Link kReddit{"RedditURL", "https://www.reddit.com/r/tunnelwight/"};
// The referrer's own equals sign is written %3D, so the whole pair stays one value of that
// parameter.
constexpr Link kRadiv{"RadivURL", "https://play.google.com/store/apps/details?id=com.example.radiv&referrer=utm_source%3Dtunnelwight"};

std::string Read(const Link& link) { return engine::PlayerPrefs::GetString(link.setting, link.address); }

} // namespace

std::string SocialInvitesController::FacebookURL() { return Read(kFacebook); }
std::string SocialInvitesController::TwitterURL() { return Read(kTwitter); }
std::string SocialInvitesController::InstagramURL() { return Read(kInstagram); }
std::string SocialInvitesController::DiscordURL() { return Read(kDiscord); }
std::string SocialInvitesController::RedditURL() { return Read(kReddit); }
std::string SocialInvitesController::RadivURL() { return Read(kRadiv); }

void SocialInvitesController::ShowFriendInvite() { TellIfCopied(platform::Service<platform::SocialNetwork>::Get().AppRequest(kInviteMessage)); }

void SocialInvitesController::ShowNativeShare(const std::function<void(bool)>&) {
    // Reads the same setting and default as SocialEvent::FBShareLink, so both shares point at one
    // site.
    TellIfCopied(platform::Service<platform::SocialNetwork>::Get().NativeShare(
        kShareSubject, engine::PlayerPrefs::GetString(SocialEvent::kWebsiteSetting, SocialEvent::kDefaultWebsite)));
}

void SocialInvitesController::TellIfCopied(bool handedOn) {
    // Both must hold: a failed share shows nothing, nor does a network that does not use the
    // clipboard.
    if (handedOn && platform::Service<platform::SocialNetwork>::Get().CopiesToClipboard())
        UITextInfoModal::CreateModal(engine::LocalizationManager::GetTranslation("UI_POPUP/COPIED"));
}
