#include "backend/PFUserData.h"

#include <string>

#include "core/StandInCalls.h"

namespace {
void Note(const char* call, bool retryCall) { StandInCalls::Record(std::string(call) + (retryCall ? "(retry)" : "")); }
} // namespace

void PFUserData::GetCatalogs() { StandInCalls::Record("PFUserData.GetCatalogs"); }
void PFUserData::CheckVirtualCurrencies(bool retryCall) { Note("PFUserData.CheckVirtualCurrencies", retryCall); }
void PFUserData::UpdateUserStats(bool retryCall) { Note("PFUserData.UpdateUserStats", retryCall); }
void PFUserData::CheckPFSegements(bool retryCall) { Note("PFUserData.CheckPFSegements", retryCall); }
