#pragma once
// The screen "UIDiscoveryPopup", the reward of a discovery: a prize wheel of a few slices, each a
// reward category of a rarity, with a turning pointer. The first spin starts by itself; then one
// extra spin for a video (free for a subscriber), then runic spins at a rising price, every other
// pair of which removes the slice under the pointer instead. The best reward found stays (an epic
// one only gives way to a legendary one); Collect pays it and closes, as leaving the game does.
// Nothing of the wheel is saved; rewards are rolled once per opening. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "store/AdsController.h"
#include "ui/UIScreen.h"

class PieSliceAwardCategory;
class UIPieSliceRewardItem;
namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIDiscoveryPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kScreenName = "UIDiscoveryPopup";
    static constexpr const char* kAdClickBlock = "DiscoveryAd";
    static constexpr float FULL_REV = 360;

    struct WeightTable {
        std::string key;  // "legendary" and "epic" count as rare
        float weight = 0;
        float wheelPercent = 0;
        std::shared_ptr<PieSliceAwardCategory> Award;
        bool bMostValuableSlice = false;
        float weightMultiplyPerSpin = 1;
        int32_t mapping = 0;
        bool bDeleted = false;
        int32_t countLandedOn = 0;
        bool operator==(const WeightTable& o) const {
            return key == o.key && weight == o.weight && wheelPercent == o.wheelPercent && mapping == o.mapping && bDeleted == o.bDeleted;
        }
    };
    struct DiscoveryStats {
        std::string reward;
        int32_t runicCost = 0;
        bool adWatch = false;
        int32_t spins = 0;
        int32_t slicesDestroyed = 0;
        std::string rewardRarity;
    };

    // ---- editor values ----
    std::vector<WeightTable> WeightTables;
    std::vector<engine::Handle<engine::Image>> Slices;
    std::function<UIPieSliceRewardItem*(engine::Transform* parent)> PieSliceAwardItemPrefab;
    engine::Handle<engine::Transform> UIParent;
    engine::Handle<engine::RectTransform> Axe;
    // The pointer's visible tip on the rim: the canvas draws no rotation, so it is placed instead.
    engine::Handle<engine::RectTransform> AxeTip;
    float axeTipRadius = 0;
    engine::Handle<UIPieSliceRewardItem> rewardIcon;
    float SpinTimeInSeconds = 3;
    float RevolutionsPerSecond = 1;
    std::function<float(float)> AnimCurve;  // 0..1 over a spin's time, from 0 to 1
    std::vector<int32_t> RunicCostsPerSpin{10, 20, 40};
    int32_t MaxRunicCost = 500;
    bool bUseDramaRolls = true;
    int32_t dramaNudgeFactor = 3;
    std::vector<std::shared_ptr<engine::AudioClip>> clickSound;
    float deltaDegreePerSound = 20;
    std::shared_ptr<engine::AudioClip> rareFindItem, collectItem, commonFindItem, confettiSound, removePieSlice;
    engine::Handle<engine::GameObject> confetti;
    engine::Handle<engine::CanvasGroup> fadeGroup, buttonGroup, buttonOverlay;
    engine::Handle<engine::Image> RunicImg, AdImg;
    engine::Handle<engine::Text> CostRunic;
    std::string subscriberBadgeSprite = "Textures/GUI/Icons/StarFilled";  // the subscriber's star

    // ---- state ----
    std::vector<WeightTable> WeightTablesInstance;
    bool bSpinning = false;
    float startSpinTime = 0, curvFactorLastFrame = 0;
    float curRotation = 360, totRotationToQuadrant = 0, curRotInDeg = 0;
    int32_t currentQuadrant = -1, prevQuadrant = -1;
    int32_t pieSegments = 4;
    int32_t spinCount = 0, adSpinCount = 0, runicSpinCount = 0, sliceDestroyedCount = 0, totRunicSpent = 0;
    std::vector<int32_t> randomArr;
    std::vector<engine::Handle<UIPieSliceRewardItem>> PieSliceAwardItems;
    float degreesSinceLastSound = 0;
    size_t nextSoundIndex = 0;
    std::optional<int> buttonOverlayTweenID;
    bool popupOpen = false;
    bool videoShowing = false;  // asked for another spin and not closed yet
    std::optional<WeightTable> curReward;

    void SpinButton();
    void OkayButton();
    // The game is left with the wheel open (a quit, or a pause: the background, where it may be
    // killed): a spin still turning lands at once, and the best reward the wheel has given is
    // collected, as OK would, so the save that follows holds it. A pause while the wheel's own
    // video for another spin plays leaves it waiting for that spin.
    static void CollectBeforeLeaving(bool quitting);
    void SetupPie();
    void RollSliceItems();
    void RollRandomArray();
    void BuildPie();
    void StartSpin();
    int32_t GetRandomWeightedIndex() const;
    float GetRotationInDegrees(int32_t entry);
    int32_t GetQuadrant() const;
    // The first entry in play on that slice image; an empty entry when none is.
    WeightTable FindMappingForSlice(int32_t SliceIndex) const;
    void DeleteQuadrant();
    int32_t GetCurrentRunicCost() const;
    void ShowRunicCostForSpin();
    void ShowAd();
    void OnAdSuccess(AdsController::AdPlacements placement);
    void AdClosed();
    void AdCleanup();
    float GetMVPWeight() const;
    static float ToHumanRotationMapping(float rotation) { return FULL_REV - rotation; }
    float GetHighThresholdForSlice(int32_t slice) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return true; }

private:
    void EndSpin();
    void OpenRunicConfirm(bool removal, int32_t cost);
    void FadeOverlay(float to, float seconds, bool cubic);
    static bool IsRare(const std::string& key) { return key == "legendary" || key == "epic"; }
    float SliceAngle(int32_t slice) const;
    void TurnAxe(float deg);
};
