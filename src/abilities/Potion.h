#pragma once
// A potion's bottle on the field: when its intro clip ends it is drunk (a sound), a second later
// it shows empty and goes 5 s after that. Looks only.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
}

class Potion : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> InitialDrinkSound;
    engine::Handle<engine::GameObject> FullBottle, EmptyBottle;

    void IntroAnimationComplete();
    void DrinkPotion();
    engine::Routine ThrowPotion();

protected:
    bool WantsUpdate() const override { return false; }
};
