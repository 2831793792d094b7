#pragma once
// The named drop records of every chest kind, with the game's built-in values. The one list of
// names below declares the members and serves the balance document's reader and writer.
#include "chests/ChestDropData.h"

#define TW_CHEST_DROP_RECORDS(X)                                                                              \
    X(tutorial) X(preabilitytutorial) X(free) X(picksink) X(boss_default) X(boss_meatloaf) X(boss_riptide)   \
    X(boss_gorg) X(boss_adalae) X(boss_spookyadalae) X(boss_bole) X(boss_qpid_heart) X(boss_qpid)             \
    X(boss_bunny) X(boss_paper) X(boss_chronos) X(boss_sono) X(boss_frankpie) X(boss_radiv) X(iron)          \
    X(boss_riptide_lucky) X(silver) X(gold) X(diamond) X(supermagical) X(ender) X(goldPremium)                \
    X(diamondPremium) X(supermagicalPremium) X(pumpkin_free) X(pumpkin) X(pumpkinPremium) X(turkey_free)      \
    X(turkey) X(turkeyPremium) X(winter_free) X(winter) X(winterPremium) X(easter_free) X(eastersmall)        \
    X(easterPremium) X(bossrush_free) X(bossrush) X(bossrush_premium) X(mlparty_free) X(mlparty)             \
    X(mlparty_premium) X(pickaxechest) X(bvxcode) X(heart_free) X(heart_small) X(heart_premium)               \
    X(heart_large_prize) X(lucky_free) X(lucky_small) X(lucky_large) X(lucky_x_large)

struct ChestEnumsDropData {
#define TW_DECLARE_CHEST_DROP_RECORD(name) ChestDropData name;
    TW_CHEST_DROP_RECORDS(TW_DECLARE_CHEST_DROP_RECORD)
#undef TW_DECLARE_CHEST_DROP_RECORD

    // Every record with the built-in values.
    ChestEnumsDropData();
};
