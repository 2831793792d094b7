#pragma once
// The furnace's placeholder pictures, "Textures/Furnace/<Look>_<frame>": a stone furnace whose
// fire rises and falls over kFrames frames, in the four looks (plain, atomic, cauldron, oven).
#include <string>
#include <vector>

class FurnaceArt {
public:
    static constexpr const char* kPathPrefix = "Textures/Furnace/";
    static constexpr int kFrames = 4;
    static constexpr const char* kLooks[] = {"Furnace", "Nuke", "Cauldron", "Oven"};

    static void Register();
    // The sprite names of one look's frames.
    static std::vector<std::string> Frames(const std::string& look);
};
