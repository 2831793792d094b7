// Taps, swings and laser hits on the block: GameData members the mining field serves. A hit
// damages the field's block, earns its picks, shows the "+picks" number and tells whoever listens.
// Main thread.
#include <string>

#include "mining/BlockLevelManager.h"
#include "progression/RecordsController.h"
#include "state/Damage.h"
#include "state/GameData.h"
#include "ui/GUI_pointsHUD.h"

namespace {

// The floating "+picks" number, on the scene's floating-number layer when there is one.
void DisplayPickPlus(const std::string& text, bool trueSwing, bool crit) {
    if (GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get()) hud->displayPickPlus(text, trueSwing, crit);
}

// Shared by taps and swings once the values of the hit are known. The block in play is the
// scene's mining field's; without a field in the scene there is no block to hit.
void LandHit(bool crit, double blockDam, double picks, const std::string& text, bool trueSwing) {
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(blockDam, false, "");
    GameData::EarnPicks(picks);
    DisplayPickPlus(text, trueSwing, crit);
    auto& event = trueSwing ? GameData::SwingPickEvent : GameData::TouchPickEvent;
    event.Invoke(picks, text, crit, blockDam);
    RecordsController::IncrementRecord(trueSwing ? Record::LifetimeTrueSwings : Record::LifetimeTouches);
    if (crit) RecordsController::IncrementRecord(Record::LifetimeCriticals);
}

} // namespace

void GameData::touchPick() {
    const int64_t elapsed = touchLimitStopwatch.ElapsedMilliseconds();
    if (elapsed < touchSpeedLimit_ms) {
        // A dropped tap leaves the window where it is; only a clock that ran backwards restarts it.
        if (elapsed < 0) touchLimitStopwatch.Restart();
        return;
    }
    touchLimitStopwatch.Restart();
    double blockDam = 0.0, picks = 0.0;
    std::string text;
    const bool crit = Damage::GetTapHitStats(blockDam, picks, text);
    LandHit(crit, blockDam, picks, text, false);
}

void GameData::truePick() {
    double blockDam = 0.0, picks = 0.0;
    std::string text;
    const bool crit = Damage::GetSwingStats(blockDam, picks, text);
    LandHit(crit, blockDam, picks, text, true);
}

void GameData::laserPick() {
    EarnPicks(Damage::currentPickHitSpecial);
    DisplayPickPlus(Damage::pickHitSpecialStr, false, false);
}
