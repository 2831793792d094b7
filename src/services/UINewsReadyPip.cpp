/*
 * Keeps one flag per source (news, inbox, badge) and shows the dot object while at least one is
 * set. Start subscribes to the static events of the sources switched on; their handlers update the
 * flags and leave the drawing to UpdateView. OnDestroy must unsubscribe, because the events
 * outlive the component and hold its address.
 */
#include "services/UINewsReadyPip.h"

#include <nlohmann/json.hpp>

#include "backend/PFUserData.h"
#include "core/Common.h"
#include "events/SeasonalBadgeController.h"
#include "services/PFNewsController.h"
#include "tutorials/TutorialController.h"

void UINewsReadyPip::Start() {
    Subscribe(true);
    UpdateView();
}

void UINewsReadyPip::OnDestroy() { Subscribe(false); }

void UINewsReadyPip::Subscribe(bool on) {
    // All three are removed first, whatever the use flags say: a repeated call cannot add a
    // handler twice, and Subscribe(false) is a full unsubscribe.
    PFNewsController::OnNewsReceived.Remove({this, &UINewsReadyPip::OnNewsReceived});
    PFUserData::OnInventoryGet.Remove({this, &UINewsReadyPip::OnInventoryGet});
    SeasonalBadgeController::OnEventBadgeLevelUp.Remove({this, &UINewsReadyPip::OnBadgeLevelUp});
    if (!on) return;
    if (useNews) PFNewsController::OnNewsReceived.Add({this, &UINewsReadyPip::OnNewsReceived});
    if (useInbox) PFUserData::OnInventoryGet.Add({this, &UINewsReadyPip::OnInventoryGet});
    if (useSeasonalBadge) SeasonalBadgeController::OnEventBadgeLevelUp.Add({this, &UINewsReadyPip::OnBadgeLevelUp});
}

void UINewsReadyPip::UpdateView() {
    if (engine::GameObject* dot = targetGO.get()) {
        const bool lit = news || inbox || badge;
        if (dot->activeSelf() != lit) dot->SetActive(lit);
    }
}

void UINewsReadyPip::OnNewsReceived() {
    engine::GameObject* dot = targetGO.get();
    if (!dot) return;
    if (dontShowDuringBeta) {
        dot->SetActive(false);
        return;
    }
    if (!TutorialController::ShouldOpenNormalChests()) return;
    const auto items = PFNewsController::GetNews();
    if (!items || items->empty()) return;
    // The list is not taken to be sorted. Timestamps 100, 300 and 200 give 300: a read marker at
    // 250 lights the dot, one at 300 does not, since an equal time counts as read.
    int64_t latest = items->front().timestamp;
    for (const auto& item : *items) latest = std::max(latest, item.timestamp);
    news = PFNewsController::lastReadTime() < Brelvox::Common::FromUnixTime(latest);
    UpdateView();
}

void UINewsReadyPip::OnInventoryGet() {
    const auto& inventory = PFUserData::Inventory();
    if (inventory && PFUserData::catalogCustomData() && !inventory->empty() &&
        std::any_of(inventory->begin(), inventory->end(), [](const PFUserData::Item& i) { return i.itemClass == "PFRedeem"; }))
        inbox = true;
    UpdateView();
}

void UINewsReadyPip::OnBadgeLevelUp() {
    if (SeasonalBadgeController::HasUncollectedRewards()) badge = true;
    UpdateView();
}
