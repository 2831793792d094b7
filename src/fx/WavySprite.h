#pragma once
// The wave-animated liquid sprite shown with the bucket. Not built yet (a seam): no scene makes
// one, so Instance stays empty and what would stretch it does nothing.
#include "engine/Object.h"
#include "engine/SingleInstance.h"

class WavySprite : public engine::Component {
public:
    static inline engine::SingleInstance<WavySprite> Instance;

protected:
    bool WantsUpdate() const override { return false; }
};
