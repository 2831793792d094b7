#pragma once
// The HUD's slide-out progress panel: the blocks counted toward the next chest, the boss summon's
// progress or its wait with the paid skips, and the tracked seasonal boss quest. It slides in when
// the state loads and when a chest is found (then the found chest flies into the HUD), and slides
// out a little later; its arrow tab toggles it. One copy for portrait and one for landscape, each
// registering itself while it lives. Main thread only; delays are routines of the copy, so a copy
// that goes inactive drops them.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

struct BossProgressView;
class UIBarFill;
class UIPopColorAnimation;
class UIQuestRowSeasonalBoss;
enum class BossType : int32_t;
enum class ChestSize : int32_t;
enum class SkillType : int32_t;
namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class UIChestDiscover : public engine::Component {
public:
    static inline engine::Handle<UIChestDiscover> instance{};           // the copy made last
    static inline std::vector<engine::Handle<UIChestDiscover>> s_instances{};  // in creation order

    // ---- given with the template ----
    engine::Handle<engine::GameObject> questTabButton, chestDiscoverRoot;
    engine::Handle<engine::Text> countText;
    engine::Handle<UIBarFill> progressBar;
    std::vector<engine::Handle<UIPopColorAnimation>> latestBiomeAnimations;
    engine::Handle<engine::GameObject> spinArrow;
    engine::Handle<engine::RectTransform> backgroundTransform;  // the sliding panel
    engine::Handle<engine::GameObject> BossDiscoverRoot;
    engine::Handle<engine::Text> bossCountText;
    engine::Handle<UIBarFill> bossProgressBar;
    engine::Handle<engine::GameObject> ResetBossTimerRoot, ResetBossTimerRootPicks, ResetBossTimerRootSeasonal;
    engine::Handle<engine::GameObject> SummonBossButton;
    engine::Handle<engine::Image> BossIcon;
    engine::Handle<engine::GameObject> bossProgressIcon;
    engine::Handle<engine::GameObject> seasonalBossQuestRoot;
    engine::Handle<UIQuestRowSeasonalBoss> seasonalBossQuest;

    bool IsLandscapeVersion = false;
    float tweenTime = 1.0f;
    float stallBeforeHide = 2.0f;
    bool doTweens = true;

    bool m_shown = false;
    engine::Vector3 initalPosition{};  // the hidden place, taken when the copy starts

    // The first copy active in the scene, else the copy made last.
    static UIChestDiscover* Instance();
    static UIChestDiscover* GetInstance(bool landscape);
    // The copy for the current orientation comes on, with its canvas.
    static void EnableChestDiscovery();

    // Hidden behind the boss gate; otherwise the copy for the orientation is on.
    void CheckFTE();
    void UpdateView();
    void Show();
    void Hide();
    void ToggleShowing();
    void OpenQuestTab();
    void SummonBoss();
    void PromptBossTimerReset();
    void PromptBossTimerResetPicks();
    void PromptBossTimerResetCarrots();
    void ResetBossTimer();
    void PulseLatestBiome();
    void DoAwardAnimation(ChestSize size);
    void _debugDiscover();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ChestDiscovered(ChestSize size);
    void StateLoaded();
    void BossCompleted(BossType boss, bool success);
    void SkillChanged(SkillType skill);
    void Subscribe(bool add);
    engine::Routine SubscribeNextFrame();
    engine::Routine HideAfter(float seconds);
    engine::Routine AwardAfter(float seconds, ChestSize size);
    void UpdateChestPart();
    void UpdateBossPart();
    void UpdateSeasonalPart();
    BossProgressView BossView() const;
};
