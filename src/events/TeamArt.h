#pragma once
// The team logos, painted from code: "Textures/Teams/<emblem>" (Arrows, Roses, Sweets), a round
// badge in the team's colour with its emblem. The team file names each team's logo by that path,
// so a PNG at data/Textures/Teams/<emblem>.png replaces it.
class TeamArt {
public:
    static constexpr const char* kFolder = "Textures/Teams/";
    static void Register();
};
