// Every setting of the settings tab survives a restart through the save record.
#include <gtest/gtest.h>

#include "core/GameLogic.h"
#include "core/GameStateReset.h"
#include "engine/Application.h"
#include "engine/MainThreadQueue.h"
#include "mining/BootedGame.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"

namespace {

// Boots the game, changes the settings held in the GameData globals, restarts on the same data
// folder and compares. Settings is a plain copy of those globals, and Now fills it from whatever
// they hold at that moment, so one copy before the restart and one after the second boot are
// enough.
class SettingsRoundTripTest : public tw::test::EngineTest {
protected:
    bool Boot() {
        return tw::test::BootToMainScene([this](int n) { Frames(n); });
    }
    struct Settings {
        bool audioEnabled, audioBlockBreakDisabled, vibrateEnabled, vibrateCreepEnabled, shadowsEnabled,
            batterySaverEnabled, isBlockBreakDisabled, isPickSwingDisabled, chestNotifEnabled, hopperNotifEnabled,
            bossNotifEnabled, abilityNotifEnabled, furnaceNotifEnabled;
        float audioVolume;
        int32_t gfxQualitySetting;
        // The comparison goes member by member and is exact for audioVolume too: the float must
        // return with the same value, not a near one.
        bool operator==(const Settings&) const = default;
    };
    static Settings Now() {
        namespace G = GameData;
        // The values are matched by position: thirteen bools, then the volume, then the quality,
        // in the order of the struct. A new setting needs its place in the struct, here and in the
        // changes the test makes.
        return {G::audioEnabled,        G::audioBlockBreakDisabled, G::vibrateEnabled,     G::vibrateCreepEnabled,
                G::shadowsEnabled,      G::batterySaverEnabled,     G::isBlockBreakDisabled, G::isPickSwingDisabled,
                G::chestNotifEnabled,   G::hopperNotifEnabled,      G::bossNotifEnabled,   G::abilityNotifEnabled,
                G::furnaceNotifEnabled, G::audioVolume,             G::gfxQualitySetting};
    }
};

TEST_F(SettingsRoundTripTest, EverySettingComesBackAfterARestart) {
    ASSERT_TRUE(Boot());
    // Each flipped from what a new game has, so a setting that is not saved shows.
    for (bool* b : {&GameData::audioEnabled, &GameData::audioBlockBreakDisabled, &GameData::vibrateEnabled,
                    &GameData::vibrateCreepEnabled, &GameData::shadowsEnabled, &GameData::batterySaverEnabled,
                    &GameData::isBlockBreakDisabled, &GameData::isPickSwingDisabled, &GameData::chestNotifEnabled,
                    &GameData::hopperNotifEnabled, &GameData::bossNotifEnabled, &GameData::abilityNotifEnabled,
                    &GameData::furnaceNotifEnabled})
        *b = !*b;
    GameData::audioVolume = 0.35f;
    // 1 becomes 0 and any other value becomes 1, so the setting differs from its start whatever
    // that was.
    GameData::gfxQualitySetting = GameData::gfxQualitySetting == 1 ? 0 : 1;
    // Copied before the restart, because afterwards the globals hold what the boot loaded.
    const Settings before = Now();

    tw::test::RestartOnSameFolder(dataDir);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Now(), before);
}

} // namespace
