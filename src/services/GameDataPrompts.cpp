// The prompts after a biome change: the rating prompt, else the follow-us prompt, and the store
// page the rating prompt opens. GameData members the platform prompts serve. Main thread.
#include <string>

#include "services/BVXCodes.h"
#include "services/SocialEvent.h"
#include "services/URLController.h"
#include "state/GameData.h"
#include "state/GameDataStore.h"

// The link opener tells the player when no browser takes the page, so it lives with the screens.
void GameData::OpenAppStore() { URLController::OpenURL(std::string(StorePageURL)); }

void GameData::CheckForConditionalBiomePopups() {
    // One prompt at most: the follow-us prompt only when the rating prompt showed nothing.
    if (!SocialEvent::RatePopUpCheck()) BVXCodes::CheckForBVXPrompt();
}
