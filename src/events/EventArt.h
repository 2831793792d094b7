#pragma once
// Placeholder pictures of the special events, painted from code: "Textures/SeasonIcons/<event>"
// (a round medal in the event's colours with a star) and, for the badge track,
// "Textures/Badges/<event><level>" (a shield that gains a point per level); the festive eggs'
// "Textures/Eggs/Egg<n>" (four painted looks), "Textures/Eggs/Golden", "RabbitsFoot", "BunnyEars" and
// "EggBundle" (three eggs in a basket: the bundle a hidden egg of the hunt gives).
#include <string>

class EventArt {
public:
    static constexpr const char* kBadgeFolder = "Textures/Badges/";
    static constexpr const char* kEggFolder = "Textures/Eggs/";
    static void Register();
    // A painted egg's picture (look 0 to 3); a negative look is the golden egg.
    static std::string EggPath(int look) { return std::string(kEggFolder) + (look < 0 ? "Golden" : "Egg" + std::to_string(look)); }
};
