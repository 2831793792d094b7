#pragma once
// Placeholder pictures of the special events, painted from code: "Textures/SeasonIcons/<event>"
// (a round medal in the event's colours with a star) and, for the badge track,
// "Textures/Badges/<event><level>" (a shield that gains a point per level).
#include <string>

class EventArt {
public:
    static constexpr const char* kBadgeFolder = "Textures/Badges/";
    static void Register();
};
