#pragma once
// The snowman scene ("Prefabs/SnowmanScene"), made when the third block has been picked, and the
// builder's rules. SetBlocks builds the snowman: the build is checked first (the three blocks
// held, the badges payable), and only a sound build spends the badges, sets a special snowman's
// flag, rolls and pays the snowman's table like a chest and starts the cooldown; a failed one
// spends nothing and the scene names what was missing. The scene drops the three blocks, fills
// the three-segment score bar, reveals the tier with the polaroid, and then its taps drive its
// chest opening, which shows the paid drops and, when it ends, removes the whole scene. After the
// drops it may offer one video per cooldown that reopens the builder. One scene at a time.
// Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/SnomonData.h"
#include "mining/BlockIndex.h"
#include "store/AdsController.h"

class ChestAnimationNew;
class ChestDrops;
class UIViriDezuAnimation;
namespace engine {
class Animation;
class AudioClip;
class AudioSource;
class CanvasGroup;
class Image;
class Template;
class Text;
} // namespace engine

class ViriDezuAnimation : public engine::Component {
public:
    using SnoMonRarity = SnomonData::SnoMonRarity;

    static constexpr const char* kTemplatePath = "Prefabs/SnowmanScene";
    static constexpr const char* kBuildScreen = "SnowmonBuildScreen";
    static constexpr const char* kAdBlocker = "SnomonAd";
    static constexpr BlockIndex kBadge = BlockIndex::PapaKlawzBadge;
    static constexpr int32_t kBadgeCost = 10;
    static constexpr const char* kRarityTermPrefix = "SEASONAL_WINTER/SNOMON_RARITY_";

    // ---- given with the template ----
    engine::Handle<UIViriDezuAnimation> UIViridezuScript;
    std::vector<std::string> PumpkinFaceVariations;
    engine::Handle<engine::Image> FaceRenderer, TopCubeRenderer, MiddleCubeRenderer, BottomCubeRenderer;
    engine::Handle<engine::GameObject> GooglyEyes, EasterEggRezodivaz, LegendaryEffect, LegendaryEffectFire, EpicEffect, RareEffect,
        Sunglasses, CuteEffect;
    std::vector<engine::Handle<engine::Image>> scoreFillbar;  // bottom (0) to top (2)
    float scoreFillDelay = 0.5f;
    engine::Handle<engine::Animation> snowmonDropAnimation;
    engine::Handle<engine::CanvasGroup> fillbarFadeGroup;
    engine::Handle<engine::CanvasGroup> polaroidButton;
    engine::Handle<ChestAnimationNew> chestAnimation;
    engine::Handle<engine::Text> tierText, tierTextPolaroid, oneOffText;
    engine::Handle<engine::AudioSource> fillToneSource;
    std::shared_ptr<engine::AudioClip> tierUpClip;
    // Shown once taps open the drops (the scene's own hint, not the chest's).
    engine::Handle<engine::GameObject> tapHint;

    // ---- state ----
    BlockIndex TopBlock = BlockIndex::Dirt, MiddleBlock = BlockIndex::Dirt, BottomBlock = BlockIndex::Dirt;
    int32_t m_snomonScore = 0;
    bool m_introFinished = false;
    SnoMonRarity m_rarityOfSnoMon = SnoMonRarity::Cute;
    float m_barBuffer = 0;
    static inline engine::Handle<ViriDezuAnimation> thisInstance{};

    // What stops a build: a chosen block the player holds none of (the first, bottom to top), too
    // few badges, or a builder without its tiers.
    struct BuildCheck {
        std::optional<BlockIndex> missingBlock;
        bool missingBadges = false;
        bool builderClosed = false;
        bool ok() const { return !missingBlock && !missingBadges && !builderClosed; }
    };
    // The check of the last SetBlocks.
    const BuildCheck& LastCheck() const { return m_check; }

    // ---- the rules ----
    void SetBlocks(BlockIndex topBlock, BlockIndex middleBlock, BlockIndex bottomBlock);
    int32_t GetScoreForBlock(BlockIndex bIndex, bool isBonusBlock) const;
    float GetBaseBlockMultiplier() const;
    // The bottom block's score and the middle's and top's, and their sum with the candy's factor.
    int32_t SnowmanScore() const;
    BuildCheck CheckBuild() const;
    // Scores the three blocks and, for a sound build, spends the badges, settles the rarity
    // (setting a special snowman's flag), rolls its table and pays it out with the cooldown.
    // The paid roll; none for a failed build.
    std::optional<ChestDrops> ProcessSpecialCombinations();
    static bool HasUnlockedSnoMonEvent(SnoMonRarity r);
    static void UnlockSnoMonEvent(SnoMonRarity r);
    bool AnyBlockPresent(BlockIndex b) const { return b == TopBlock || b == MiddleBlock || b == BottomBlock; }
    void SetRandomBlocks();
    // The analytics type of a snowman: "Top:<block>:Middle:<block>:Bottom:<block>".
    static std::string AnalyticsType(BlockIndex top, BlockIndex middle, BlockIndex bottom);

    // ---- the scene ----
    void StartSnomonDrop();
    void SnomonBlockLanded(int32_t index);
    static engine::Color GetColorForSnomonRarity(SnoMonRarity r);
    void OnTap();
    // The start and end values of a bar segment as block `index` lands (updates m_barBuffer).
    std::pair<int32_t, int32_t> SegmentRange(int32_t index);

    // ---- the extra snowman's video ----
    static void ShowAdForExtraSnomon();
    static void ShowSnomonBuildScreen();
    static void AdCleanup();
    static void OnAdClose();
    static void OnAdSuccess(AdsController::AdPlacements placement);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The scene's template and pictures.
    static void RegisterTemplates();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ApplyLooks();
    // The roll goes to the scene's chest opening, which counts as the opening on screen.
    void ShowDrops(const std::optional<ChestDrops>& roll);
    void SetTierCaptions(const std::string& term);
    void ShowFailure();
    void Reveal();
    void FillSegment(int32_t index, int32_t from, int32_t to);
    void OfferExtraSnowman();
    engine::Routine TweenRainbowTierText();
    engine::Routine FinishIntroAfter(float seconds);

    BuildCheck m_check;
    bool m_built = false;
    bool m_destroyed = false;
};
