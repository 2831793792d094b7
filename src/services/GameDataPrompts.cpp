// The prompts after a biome change: the rating prompt, else the follow-us prompt. A GameData
// member the platform prompts serve. Main thread.
#include "services/BVXCodes.h"
#include "services/SocialEvent.h"
#include "state/GameData.h"

void GameData::CheckForConditionalBiomePopups() {
    // One prompt at most: the follow-us prompt only when the rating prompt showed nothing.
    if (!SocialEvent::RatePopUpCheck()) BVXCodes::CheckForBVXPrompt();
}
