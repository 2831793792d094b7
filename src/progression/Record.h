/*
 * Lists the lifetime records once and turns the list into the Record enum. The macro pairs each
 * name with its fixed number, and RecordsController walks the finished enum when saving, so a new
 * entry joins the saved lists without further code there. The number also decides the kind of
 * value, because IsDoubleRecord tests the range from LifetimePicks to LifetimeBlocksBroken.
 */
#pragma once
// The lifetime records. Records 0..5 hold doubles, all others 32-bit integers.
#include <cstdint>

#include "engine/Enum.h"

// Numbers run without gaps from 0 to 65. A new record added at the end as 66 is an integer; a
// double one would need IsDoubleRecord's range changed as well. Each line but the last ends in a
// backslash, and a // comment inside the list would swallow the entries after it.
#define TW_RECORD_MEMBERS(X) \
    X(LifetimePicks, 0)                \
    X(LifetimeTouches, 1)              \
    X(LifetimeTrueSwings, 2)           \
    X(LifetimeCriticals, 3)            \
    X(LifetimeBlocks, 4)               \
    X(LifetimeBlocksBroken, 5)         \
    X(PickaxePowerUses, 6)             \
    X(Prestiges, 7)                    \
    X(ChestsOpened, 8)                 \
    X(EnderChestsOpened, 9)            \
    X(AdViews, 10)                     \
    X(OfferwallCompletions, 11)        \
    X(LastShareDay, 12)                \
    X(ArtifactDustEarned, 13)          \
    X(EnderPearlsEarned, 14)           \
    X(LifetimeRunic, 15)               \
    X(RunicFromChests, 16)             \
    X(RunicFromDaily, 17)              \
    X(RunicFromIAP, 18)                \
    X(RunicFromOfferwall, 19)          \
    X(RunicFromOther, 20)              \
    X(IAPsAwarded, 21)                 \
    X(IAPsPurchasedValid, 22)          \
    X(BunnyBossWins, 23)               \
    X(FestiveEggs, 24)                 \
    X(GoldFestiveEggs, 25)             \
    X(MobCreepWins, 26)                \
    X(MobCreepChestWins, 27)           \
    X(MobCreepAstroWins, 28)           \
    X(MobTumbleweedWins, 29)           \
    X(MobGuardianWins, 30)             \
    X(MobStarfishWins, 31)             \
    X(MobOcelotWins, 32)               \
    X(MobAsteroidWins, 33)             \
    X(MobCreepBunnyWins, 34)           \
    X(MobCreepGingerWins, 35)          \
    X(MobCreepWitchWins, 36)           \
    X(FurnaceCrafts, 37)               \
    X(FurnaceDupes, 38)                \
    X(GlassPicksBroken, 39)            \
    X(SnowballMobHit, 40)              \
    X(BossBunnyWins, 41)               \
    X(BossMeatloafWins, 42)            \
    X(BossRiptideWins, 43)             \
    X(BossWitchWins, 44)               \
    X(BossQPIDWins, 45)                \
    X(BossMoleWins, 46)                \
    X(BossGorgWins, 47)                \
    X(BossesSummoned, 48)              \
    X(GiftOfConquerorCollects, 49)     \
    X(RunicOfferwallLastTotal, 50)     \
    X(BossRadivWins, 51)               \
    X(BossPaperWins, 52)               \
    X(RunicFromRunicMachine, 53)       \
    X(BossChronosWins, 54)             \
    X(BossSonoWins, 55)                \
    X(BossFrankPieWins, 56)            \
    X(LifetimeSecondsPlayed, 57)       \
    X(BossRushElapsedTime, 58)         \
    X(BossRushElapsedTimeBest, 59)     \
    X(MissionsCompleted, 60)           \
    X(AbilitiesActivated, 61)          \
    X(BossWins, 62)                    \
    X(ArtifactTrashDupes, 63)          \
    X(MenuOpenedSettings, 64)          \
    X(LuckyEventMissionsCompleted, 65)

// The names are data too: a mirrored record is sent to the analytics under its EnumName, so
// renaming Prestiges, for example, would change the property it is sent as.
TW_ENUM(Record, int32_t, TW_RECORD_MEMBERS)
