#pragma once
// The furnace's placeholder pictures, "Textures/Furnace/<Look>_<frame>": a stone furnace whose
// fire rises and falls over kFrames frames, in the four looks (plain, atomic, cauldron, oven).
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class FurnaceArt {
public:
    static constexpr const char* kPathPrefix = "Textures/Furnace/";
    static constexpr int kFrames = 4;
    static constexpr const char* kLooks[] = {"Furnace", "Nuke", "Cauldron", "Oven"};

    static void Register();
    // The frames of one look, loaded by path (absent frames are left out).
    static std::vector<std::shared_ptr<engine::Sprite>> Frames(const std::string& look);
};
