#include "mining/BiomeEffectController.h"

#include <string>

#include "core/StandInCalls.h"
#include "engine/MainThreadQueue.h"

void BiomeEffectController::TransitionEffect(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock) {
    TW_STAND_IN("BiomeEffectController.TransitionEffect",
                std::string(engine::EnumName(biomeToChange)) + (isUnlock ? ", unlock" : ""));
    if (callBack) engine::MainThreadQueue::Enqueue(std::move(callBack));
}
