#pragma once
// The placeholder look of the pickaxe model: its level picture drawn beside the block at the
// model's place and turn (the turn about z as a rotation, turns about x and y as a squash), its
// glow behind it; and the model templates "Model/Pickaxes/<Name>Pickaxe" it draws, one per
// pickaxe, each with the power object every model carries. Real models could replace a template
// by path.
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "pickaxes/Pickaxe.h"

class PickaxeModelView : public engine::Component {
public:
    // Over the block (100), under the world's shapes (120) and the screens.
    static constexpr int kLayerOrder = 110;
    // Where a model stands when it rests, in block half-widths from the block's centre (y up).
    // The model stands left of the block and is drawn as seen from the block's side: its x and
    // its turns come out mirrored, so the picture's head, which leans to the upper right, leans
    // over the block and a swing (a positive turn) brings it down on the block.
    static constexpr engine::Vector3 kRestPosition{1.0f, -0.55f, 0.0f};
    // The model's picture is this share of the block's width.
    static constexpr float kSizeOfBlock = 0.55f;
    static constexpr float kPowerDurationSeconds = 15.0f;
    static constexpr const char* kGlowPicture = "Textures/Pickaxes/glow";

    void OnEnable() override;
    void OnDisable() override;

    // Every pickaxe's model template.
    static void RegisterModels();
    // What a pickaxe's own power adds to its model, called on the plain model as each copy is
    // built (the powers' registration sets them); none leaves the plain model.
    using PowerParts = void (*)(engine::GameObject* model);
    static void SetPowerParts(Pickaxe p, PowerParts parts);
    // Whether the pickaxe's power adds anything to its model.
    static bool HasPowerParts(Pickaxe p);
    // The rectangle (screen pixels, origin top-left) and the angle the model in the scene is
    // drawn at; false when no model shows.
    static bool Placement(engine::Rect& rect, float& angleDeg);

protected:
    bool WantsUpdate() const override { return false; }

private:
    int layer_ = -1;
};
