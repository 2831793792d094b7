#include "events/UIHiddenEggBundle.h"

#include "state/GameData.h"

bool UIHiddenEggBundle::EggOffered() const {
    return gameObject()->activeInHierarchy() && GameData::IsEasterEggLocationEnabled(EggLocEnum);
}
