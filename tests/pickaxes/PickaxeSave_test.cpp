// The player's pickaxes across a save and a load: levels, unlocked flags, the equipped pickaxe and
// the favourites in their order.
#include <gtest/gtest.h>

#include "PickaxeTest.h"
#include "core/GameStateReset.h"
#include "engine/Log.h"
#include "save/EncryptPrefs.h"
#include "state/Damage.h"

namespace {

using tw::test::PickaxeTest;
using P = Pickaxe;

class PickaxeSaveTest : public PickaxeTest {
protected:
    // The record a save writes now, as its file holds it.
    static std::string SavedFile() {
        auto text = EncryptPrefs::Snapshot().ToXml();
        EXPECT_TRUE(text);
        return text.value_or("");
    }
    // A fresh process loading that file.
    static void LoadInFreshProcess(const std::string& file) {
        ResetAllGameState();
        auto record = EncryptPrefs::FromXml(file);
        ASSERT_TRUE(record);
        ASSERT_TRUE(EncryptPrefs::checkHash(*record));
        GameData::LoadData(*record, false);
    }
};

TEST_F(PickaxeSaveTest, ASaveAndALoadKeepThePlayersPickaxes) {
    PrestigeController::Level = 2;
    PC::UnlockPickaxe(P::Clay, true);
    PC::UpgradePickaxe(P::Clay, 2, false);
    PC::UnlockPickaxe(P::Retro, true);
    PC::FavoritePickaxe(P::Retro);
    PC::FavoritePickaxe(P::Clay);
    PC::FavoritePickaxe(P::Wood);
    PC::UnFavoritePickaxe(P::Wood);
    ASSERT_TRUE(PC::setActivePickaxe(P::Retro));
    const auto levels = GameData::pickaxeLevels;
    const auto unlocked = GameData::pickaxesUnlocked;

    LoadInFreshProcess(SavedFile());
    EXPECT_EQ(GameData::pickaxeLevels, levels);
    EXPECT_EQ(GameData::pickaxesUnlocked, unlocked);
    EXPECT_EQ(PC::GetLevel(P::Clay), 3);
    EXPECT_EQ(PC::GetLevel(P::Retro), 3) << "arrived at Clay's level";
    EXPECT_EQ(GameData::_activePickaxe, P::Retro);
    EXPECT_EQ(PC::ActivePickaxe, P::Retro);
    std::vector<P> favourites;
    for (const auto& [p, on] : PC::PickaxesFavorited) favourites.push_back(p);
    EXPECT_EQ(favourites, (std::vector<P>{P::Retro, P::Clay}));
    // The hit is the loaded pickaxe's at its level.
    EXPECT_EQ(Damage::currentBlockDamage, PC::GetDamage(P::Retro) * Damage::TRUE_SWING_DAM_MULTIPLIER);
}

TEST_F(PickaxeSaveTest, ASavedEquippedPickaxeThePlayerDoesNotOwnIsNotEquipped) {
    Own(P::Clay, 4);
    ASSERT_TRUE(PC::setActivePickaxe(P::Clay));
    Own(P::Clay, 0);  // as a damaged file has it: the equipped pickaxe is not owned

    LoadInFreshProcess(SavedFile());
    EXPECT_EQ(GameData::_activePickaxe, P::Clay);
    EXPECT_EQ(PC::ActivePickaxe, P::Wood);
    EXPECT_TRUE(engine::Debug::Contains("activePickaxe Clay is not owned"));
}

} // namespace
