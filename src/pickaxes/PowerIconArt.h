#pragma once
// The power icons of the placeholder art, served at the catalogue's icon paths
// ("Textures/Pickaxes/PowerIcons/<icon>", "_outline" appended for the outlined variant): a round
// badge in a colour of the icon's own with an emblem, or the emblem and the badge's rim alone in
// white for the outline. Only the icons the catalogue names have pictures.
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

class PowerIconArt {
public:
    static constexpr int kSize = 64;
    // Notes the catalogue's icon names and registers the painter of the icon folder.
    static void Register();
    // The icon named `icon` (without folder and suffix); pure, safe on any thread.
    static std::shared_ptr<engine::Texture2D> Paint(const std::string& icon, bool outline);
};
