#pragma once
// An Easter egg hidden on a screen, at its place EggLocEnum. Not built yet (a stand-in): it only
// tells whether an egg is to be had there now (its object is active, the Easter event runs and
// that place's egg is not yet collected); nothing draws or collects it.
#include "engine/Object.h"
#include "state/Struts.h"

class UIHiddenEggBundle : public engine::Component {
public:
    Struts::EasterEggUILocations EggLocEnum = Struts::EasterEggUILocations::UpdatePopup;

    bool EggOffered() const;

protected:
    bool WantsUpdate() const override { return false; }
};
