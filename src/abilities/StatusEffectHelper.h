#pragma once
// Lets a scene object start one source's buff without code of its own.
#include "abilities/StatusSource.h"
#include "engine/Object.h"

class StatusEffectHelper : public engine::Component {
public:
    StatusSource statusSource{};

    void ApplyStatus(int seconds);
    void SetPermanentStatusEffect();
    void RemovePermanentStatusEffect();
};
