#pragma once
// The artifacts' icons in the placeholder art, at the paths of the display list:
//   Textures/Artifacts/<KEY>   a faceted stone in the entry's own colour with two letters of its key
// Any other path under the folder stays absent.
class ArtifactArt {
public:
    static constexpr const char* kFolder = "Textures/Artifacts/";
    static void Register();
};
