#pragma once
// One chest slot (or the free chest) on the chest screen: its art by state, the status line, and
// a tap that opens the slot's chest, its info popup or the empty-slot note. The opening of a
// ready free chest may first warn about a full artifact list and offer to double it with a
// video. The widget follows its slot only while connected (Activate); it reads the slot afresh on
// every use, so an index outside the slots hides it and makes every operation do nothing.
#include <cstdint>

#include "chests/ChestController.h"
#include "engine/Object.h"
#include "store/AdsController.h"
#include "ui/ScreenNames.h"

namespace engine {
class Animation;
class Image;
class Localize;
class RectTransform;
class Text;
} // namespace engine

class UIChestWidget : public engine::Component {
public:
    static constexpr const char* kClickBlockSource = "ChestAd";
    static constexpr const char* kDoublePopup = ScreenNames::ChestDoublePopup;
    static constexpr size_t kArtifactLimit = 100;

    // ---- given with the template ----
    engine::Handle<engine::GameObject> emptyRoot, readyRoot, timerRoot;
    engine::Handle<engine::RectTransform> fingerRect;
    engine::Handle<engine::Image> mainSprite;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Localize> chestSizeTitleLoc;
    engine::Handle<engine::Animation> playIntroAnimComponent;
    bool isFreeChest = false;

    // ---- set by the holder ----
    int32_t chestIndex = 0;
    ChestData::ChestState m_prevState = ChestData::ChestState::Empty;

    // The slot shown, found anew on every call; none for an index outside the slots.
    ChestData* chestData();

    void Activate();
    void Deactivate();
    void UpdateView();
    void OnChestTap();

    // ---- the opening flow ----
    void OpenChest();
    void CheckArtifactLimit();
    void CheckFreeChestDoubler();
    void OpenChestFinal();

    // ---- the video that doubles a free chest ----
    void OnAdSuccess(AdsController::AdPlacements placement);
    void OnAdClose();
    void AdCleanup();

    engine::RectTransform* GetFingerLoc() const { return fingerRect.get(); }

    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void WatchVideo();
    void ListenToChest(ChestData* chest, bool on);
    ChestData* listened_ = nullptr;
    bool adSubscribed_ = false;
};
