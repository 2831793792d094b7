#pragma once
// The calls to action that can pay runic when completed. Saved by value.
#include <cstdint>

#include "engine/Enum.h"

#define TW_CONDITIONAL_CTA_MEMBERS(X)                                                         \
    X(SocialTwitter, 0) X(SocialInstagram, 1) X(SocialFacebook, 2) X(SocialDiscord, 3)         \
    X(SocialReddit, 4) X(InviteFriend, 5) X(SocialRadiv, 6) X(InviteFriendsPickaxe, 7)

TW_ENUM(ConditionalCTA, int32_t, TW_CONDITIONAL_CTA_MEMBERS)
