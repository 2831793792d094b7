/*
 * Turns a press on the button into a video request, and a completed video into one more count in
 * GameData::adCostsSaveData. A press subscribes the handlers and takes the click block before
 * asking AdsController; the completion or the failure undoes both. The record holds only the
 * videos watched, and UpdateAdCost derives the price left from it and BaseAdCost, so it has to run
 * after either changes.
 */
#include "store/AdCostHelper.h"

#include <algorithm>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "save/SaveSystem.h"
#include "state/GameDataStore.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"

using namespace engine;

namespace {
// An empty id matches no record, not even one whose own id is empty.
bool AdCostRecordIsFor(const AdCostSaveData& record, const std::string& id) { return !record.AdCostId.empty() && record.AdCostId == id; }
} // namespace

void AdCostHelper::OnEnable() {
    if (AdCostId.empty()) {
        // A record without an id would match nothing and count nothing: such a price is refused.
        Debug::LogError("AdCostHelper on " + gameObject()->name() + " has no AdCostId; it stays off");
        if (auto* button = gameObject()->GetComponent<Button>()) button->interactable = false;
        set_enabled(false);
        return;
    }
    AdCost = BaseAdCost;
    UpdateAdCost();
}

void AdCostHelper::OnDestroy() { AdCleanup(); }

// Progress carries over to the new price. With 3 videos watched of 5, a new price of 4 leaves 1 to
// watch, while a new price of 3 counts as paid up and starts again at 3.
void AdCostHelper::SetBaseAdCost(int32_t videos) {
    BaseAdCost = std::max(1, videos);
    // A disabled helper only stores the price; OnEnable works out the rest from it.
    if (!enabled() || AdCostId.empty()) return;
    AdCost = BaseAdCost;
    UpdateAdCost();
}

void AdCostHelper::Subscribe(bool on) {
    // A close runs only KillClickBlock, so the completion handler stays subscribed for a reward
    // that arrives afterwards. A failure takes all three handlers off.
    AdsController::Listen(on, Delegate<void(AdsController::AdPlacements)>(this, &AdCostHelper::OnAdSuccess),
                          Action(this, &AdCostHelper::KillClickBlock), Action(this, &AdCostHelper::AdCleanup));
}

void AdCostHelper::WhenAdCostAttempToPurchase() {
    if (!enabled() || AdCostId.empty()) return;
    // Handlers and click block must be in place before the request, because ShowAdForPlacement can
    // raise AdFailedEvent before it returns, and AdCleanup then has to release the block.
    Subscribe(true);
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        screens->RegisterClickBlockSource(kClickBlockSource);
        blocking_ = true;
    }
    AdsController::ShowAdForPlacement(AdPlacement, this);
}

void AdCostHelper::OnAdSuccess(AdsController::AdPlacements placement) {
    // Only a video this helper asked for: another asker of the same placement pays its own.
    if (placement != AdPlacement || AdsController::CompletedRequester() != this) return;
    AdCleanup();
    // Read before the count goes up: with a price of 3 and 2 watched, AdCost is 1 and this video
    // is the last.
    const bool completes = AdCost <= 1;
    const std::string id = AdCostId;
    // The handlers below may destroy this helper, so the id is copied, the helper is reached
    // through a handle, and the static IncrementAdWatch needs no object.
    const Handle<AdCostHelper> self(this);
    if (completes) OnSuccessAdTotalWatched.Invoke();
    // The success may take this button's screen away with it; the video still counts.
    IncrementAdWatch(id);
    if (AdCostHelper* alive = self.get()) alive->UpdateAdCost();
    if (SaveSystem::IsBound()) SaveSystem::Save(Application::PersistentDataPath(), false);
}

void AdCostHelper::AdCleanup() {
    Subscribe(false);
    KillClickBlock();
}

void AdCostHelper::KillClickBlock() {
    // All helpers share one source name, so the flag stops a helper that registered nothing from
    // releasing a block it does not hold.
    if (!blocking_) return;
    blocking_ = false;
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) screens->UnregisterClickBlockSource(kClickBlockSource);
}

void AdCostHelper::IncrementAdWatch(const std::string& adCostId) {
    for (AdCostSaveData& record : GameData::adCostsSaveData)
        if (AdCostRecordIsFor(record, adCostId)) ++record.AdsWatched;
}

// With a price of 3, a record of 1 watched gives AdCost 2; a record of 3 gives AdCost 3 and is
// replaced by one at 0. If several records match, the last one sets AdCost.
void AdCostHelper::UpdateAdCost() {
    auto& records = GameData::adCostsSaveData;
    bool found = false;
    std::vector<size_t> paidUp;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!AdCostRecordIsFor(records[i], AdCostId)) continue;
        found = true;
        if (records[i].AdsWatched < BaseAdCost) {
            AdCost = BaseAdCost - records[i].AdsWatched;
        } else {
            AdCost = BaseAdCost;
            paidUp.push_back(i);
        }
    }
    // Erasing from the highest index down keeps the remaining indices valid.
    for (size_t i = paidUp.size(); i-- > 0;) records.erase(records.begin() + static_cast<std::ptrdiff_t>(paidUp[i]));
    // A paid-up price starts again at once, so that the very next video counts towards it.
    if (!found || paidUp.size() > 0) {
        const bool left = std::any_of(records.begin(), records.end(), [this](const AdCostSaveData& r) { return AdCostRecordIsFor(r, AdCostId); });
        if (!left) records.push_back({AdCostId, 0});
    }
    if (Text* text = adCostText.get()) text->text = "\u25B6 " + std::to_string(AdCost) + "/" + std::to_string(BaseAdCost);
}

AdCostHelper* AdCostHelper::BuildButton(Transform* parent, const std::string& name, const std::string& adCostId,
                                        int32_t baseAdCost, AdsController::AdPlacements placement) {
    GameObject* button = ScreenTemplates::ButtonWithLabel(parent, name, "", 0, 0, 200, 64);
    button->GetComponent<Image>()->color = {0.25f, 0.45f, 0.8f, 1};  // the videos' blue
    // Set up before it comes alive, so that its first enabling already knows its price.
    const bool wasActive = button->activeSelf();
    button->SetActive(false);
    auto* helper = button->AddComponent<AdCostHelper>();
    helper->AdCostId = adCostId;
    helper->BaseAdCost = std::max(1, baseAdCost);
    helper->AdPlacement = placement;
    helper->adCostText = button->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    button->GetComponent<Button>()->onClick.Add(Action(helper, &AdCostHelper::WhenAdCostAttempToPurchase));
    button->SetActive(wasActive);
    return helper;
}
