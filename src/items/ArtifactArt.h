#pragma once
// The artifacts' icons in the placeholder art, at the paths of the display list:
//   Textures/Artifacts/<KEY>   the kind the key names (an amulet, a skull...) in the entry's own colour
// Any other path under the folder stays absent.
class ArtifactArt {
public:
    static constexpr const char* kFolder = "Textures/Artifacts/";
    static void Register();
};
