#include "backend/PFUserData.h"

#include <string>

#include "core/StandInCalls.h"

namespace {
const char* Retry(bool retryCall) { return retryCall ? "retry" : ""; }
} // namespace

void PFUserData::GetCatalogs() { TW_STAND_IN("PFUserData.GetCatalogs"); }
void PFUserData::CheckVirtualCurrencies(bool retryCall) { TW_STAND_IN("PFUserData.CheckVirtualCurrencies", Retry(retryCall)); }
void PFUserData::UpdateUserStats(bool retryCall) { TW_STAND_IN("PFUserData.UpdateUserStats", Retry(retryCall)); }
void PFUserData::CheckPFSegements(bool retryCall) { TW_STAND_IN("PFUserData.CheckPFSegements", Retry(retryCall)); }
