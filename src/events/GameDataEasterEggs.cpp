// The hidden Easter eggs of the screens: shown only in the Easter season, each until found. A
// GameData member the special events serve. Main thread.
#include "engine/Enum.h"
#include "events/EventController.h"
#include "state/GameData.h"

bool GameData::IsEasterEggLocationEnabled(Struts::EasterEggUILocations loc) {
    if (EventController::ACTIVE_SEASON != SpecialEvent::Easter) return false;
    const auto i = static_cast<size_t>(engine::EnumIndexOf(loc));
    return i < easterUIEggsCollected.size() && !easterUIEggsCollected[i];
}
