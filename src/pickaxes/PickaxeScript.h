#pragma once
// The equipped pickaxe's model in the mining field. Not built yet (a stand-in): showing the
// texture of the pickaxe's new level is only noted.
class PickaxeScript {
public:
    // Shows the equipped pickaxe's picture at its current level on the model.
    static void UpdatePickaxeLevelTexture();
};
