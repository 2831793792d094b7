#include "services/PFNewsController.h"

#include "backend/PFServerTime.h"
#include "core/StandInCalls.h"

bool NewsMessage::IsExpired() const { return hasExpirationTime && expirationTime < PFServerTime::PFUnixTime(); }

std::optional<std::vector<NewsMessage>> PFNewsController::GetFormattedNews() {
    TW_STAND_IN("PFNewsController.GetFormattedNews");
    return currentNews;
}
