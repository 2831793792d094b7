#include "events/UIFestiveEggPopup.h"

#include <string>

#include "core/StandInCalls.h"
#include "state/GameData.h"

void UIFestiveEggPopup::CreateFestiveEggFromUI(Struts::EasterEggUILocations uiLoc) {
    TW_STAND_IN("UIFestiveEggPopup.CreateFestiveEggFromUI", std::string(engine::EnumName(uiLoc)));
    // The egg can be found once: its location is collected whatever else is not built yet.
    const auto i = static_cast<size_t>(uiLoc);
    if (i < GameData::easterUIEggsCollected.size()) GameData::easterUIEggsCollected[i] = true;
}

void UIFestiveEggPopup::CreateFestiveEgg() { TW_STAND_IN("UIFestiveEggPopup.CreateFestiveEgg"); }
