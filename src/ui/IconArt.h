#pragma once
// The pictograms of the placeholder art at the paths the screens name:
//   HUD/<button>, HUD/<button>Selected     the menu bar's button faces (MainScreen's buttons)
//   Textures/GUI/RunicIcon, RunicPile, str-icon, crit-icon, star-filled, star-empty
//   Textures/GUI/RunicIconDim              the runic pictogram in greys (a pip with nothing to offer)
//   Textures/GUI/bannerWrap                a reward's ribbon over a popup button's corner
//   Textures/GUI/scrollCrumb               a legacy scroll view's thumb
//   Textures/GUI/Icons/<Pictogram>          every pictogram, in its usual colours
//   Textures/GUI/Frames/<Rarity>            item frames in the palette's rarity colours
// Any other path under these folders stays absent.
#include <optional>
#include <string>

#include "engine/art/Pictograms.h"

class IconArt {
public:
    static constexpr const char* kHudFolder = "HUD/";
    static constexpr const char* kGuiFolder = "Textures/GUI/";
    static constexpr const char* kIconFolder = "Icons/";   // under kGuiFolder
    static constexpr const char* kFrameFolder = "Frames/"; // under kGuiFolder
    static constexpr const char* kRunicDimName = "RunicIconDim";  // under kGuiFolder
    static constexpr const char* kBannerWrapName = "bannerWrap";  // under kGuiFolder
    static constexpr const char* kScrollThumbName = "scrollCrumb";  // under kGuiFolder

    static void Register();

    // The usual colours of a pictogram (currencies in their own, the menu's in white on its face).
    static engine::art::IconLook LookOf(engine::art::Pictogram glyph);
    static std::string IconPath(engine::art::Pictogram glyph);
};
