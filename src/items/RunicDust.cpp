#include "items/RunicDust.h"

#include "backend/PFCloudSave.h"
#include "engine/LegacyArithmetic.h"
#include "powers/PickaxePowerScripts.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"

namespace {

// A spend this large is worth saving before anything else can go wrong.
constexpr int32_t kImmediateSaveAbove = 50;

// The first four origins and the machine keep a record of their own; the rest share one.
Record RecordFor(RunicDust::RunicRewardOrigins origin) {
    using O = RunicDust::RunicRewardOrigins;
    switch (origin) {
    case O::FreeChest: return Record::RunicFromChests;
    case O::DailyReward: return Record::RunicFromDaily;
    case O::IAP: return Record::RunicFromIAP;
    case O::Offerwall: return Record::RunicFromOfferwall;
    case O::RunicMachine: return Record::RunicFromRunicMachine;
    default: return Record::RunicFromOther;
    }
}

} // namespace

void RunicDust::Award(int32_t amount, RunicRewardOrigins origin) {
    const int32_t n = counter_.InnerAward(amount);
    RecordsController::AddToRecord(Record::LifetimeRunic, n);
    RecordsController::AddToRecord(RecordFor(origin), n);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::EarnedCurrencyEvent, {{"content", std::string("Runic")},
                                                              {"origin", std::string(engine::EnumName(origin))},
                                                              {"value", n}});
}

bool RunicDust::Spend(int32_t cost, const std::string& item) {
    if (cost < 0 || counter_.count < cost) return false;
    counter_.Set(counter_.count - cost);
    // Every runic spent charges the runic pickaxe's power; the charge is a saved 32-bit number.
    RunicPickaxeScript::RunicBuildUpForPickaxeExplosion = engine::legacy::SaturateToInt32(
        static_cast<int64_t>(RunicPickaxeScript::RunicBuildUpForPickaxeExplosion) + cost);
    if (cost > kImmediateSaveAbove) PFCloudSave::AttemptSaveWithoutDelay(false);
    else PFCloudSave::AttemptSave(false);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::SpendCurrencyEvent,
                        {{"content", std::string("Runic")}, {"origin", item}, {"value", cost}});
    return true;
}
