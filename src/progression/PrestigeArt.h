#pragma once
// The prestige tab's placeholder pictures: "Sprites/Prestige/EndFrame", a frame of the End's
// portal seen from above (pale endstone round a teal top and an empty socket), and
// "EndFrame1" .. "EndFrame<kFrames>", the same frame with an eye of ender set in it whose glow
// swells and fades as the frames play (while a prestige is possible). Other paths under the
// folder stay absent.
#include <string>

class PrestigeArt {
public:
    static constexpr const char* kFolder = "Sprites/Prestige/";
    static constexpr const char* kFrameName = "EndFrame";
    static constexpr int kFrames = 6;
    static std::string FramePath(int frame);  // 0: the empty frame
    static void Register();
};
