#pragma once
// The flying pieces of a broken block. Not built yet: the break effects will collect the pieces
// and launch them. Until then its placeholder template, "Prefabs/ExplodeCubes", is an object with
// only this component, so the resource hub's explosion pool holds its 28 objects in the game.
#include "engine/Object.h"

class BlockBreakEffect : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/ExplodeCubes";

    static void RegisterPlaceholderTemplate();

protected:
    bool WantsUpdate() const override { return false; }
};
