#pragma once
// The artifact dust held, on the artifact tab and the artifact's details.
#include "items/ArtifactDust.h"
#include "items/UICurrencyLabel.h"

class UIArtifactDustCount : public UICurrencyLabel<ArtifactDust> {
public:
    engine::Handle<engine::Text> targetText;

protected:
    engine::Text* Target() const override { return targetText.get(); }
};
