#pragma once
// The call-to-action lines' pictures, painted from code: "Textures/CTA/<kind>" (SocialTwitter,
// ... InviteFriendsPickaxe, the ConditionalCTA names), a rounded tile in the kind's own colour
// with its own emblem, so that two lines of the column never look alike. A PNG at
// data/Textures/CTA/<kind>.png replaces one.
#include <string>

#include "services/ConditionalCTA.h"

class CTAArt {
public:
    static constexpr const char* kFolder = "Textures/CTA/";
    static void Register();
    static std::string PicturePath(ConditionalCTA kind);
};
