#pragma once
// The ocean biome's underwater effect, as far as the sound pool needs it. Not built yet: the
// biome effects will raise the status when the effect has faded in (true) and when it ends or is
// removed (false), and keep IsEnabled as the last value raised.
#include "engine/Delegate.h"

class OceanEffectScript {
public:
    static inline bool IsEnabled = false;
    static inline engine::Event<bool> OceanEffectStatus{};

    static void ResetForTests() {
        IsEnabled = false;
        OceanEffectStatus.Clear();
    }
};
