/*
 * Passes awards and payments to the shared counter, keeping the earned record and reporting
 * payments.
 */
#include "items/EnderPearls.h"

#include "backend/PFCloudSave.h"
#include "progression/RecordsController.h"
#include "services/Analytics.h"

void EnderPearls::Award(int32_t amount) {
    RecordsController::AddToRecord(Record::EnderPearlsEarned, counter_.InnerAward(amount));
}

bool EnderPearls::Spend(int32_t cost, const std::string& item) {
    if (cost < 0 || counter_.count < cost) return false;
    // The balance is already lowered when the save is asked for, and a refused payment reaches
    // neither save nor analytics.
    counter_.Set(counter_.count - cost);
    PFCloudSave::AttemptSave(false);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::SpendCurrencyEvent,
                        {{"content", std::string("EnderPearl")}, {"type", item}, {"value", cost}});
    return true;
}
