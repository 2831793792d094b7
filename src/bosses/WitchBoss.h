#pragma once
// The Witch (and the Spooky Witch, the same fight): a memory game. Her targets light up in a
// sequence the player repeats; a correct sequence leaves her open to five hits for 5 s; a wrong tap,
// the end of those seconds or the fifth hit makes her flee to another unlocked biome, where the
// player follows her (by the biome menu or her portal). Each phase that ended with five hits makes
// the next sequence one step longer. Her waits are routines on the boss object, so they end with
// her; OnDestroy stops her listening to screen and biome changes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bosses/BossScript.h"
#include "engine/Math.h"
#include "mining/Biomes.h"

class RotateOverTime;
class WitchBoss;
struct BossTemplateParts;
namespace engine {
class AudioClip;
class CanvasGroup;
class Image;
class Renderer;
}

// One coloured target around the witch, lit in the sequence and tapped to repeat it.
class WitchBossMatchTarget : public engine::Component {
public:
    engine::Handle<WitchBoss> parentScript;
    int32_t targetId = 0;
    engine::Handle<engine::GameObject> visibleRoot;
    engine::Handle<engine::Renderer> meshRenderer;
    std::vector<engine::Color> colorByIndex;
    std::vector<std::shared_ptr<engine::AudioClip>> sfxByIndex;
    bool clickable = false;
    engine::SceneEvent<> OnCorrectTap, OnIncorrectTap, PulseCallback, OnShowCallback;

    void OnTap();
    void Pulse() { PulseCallback.Invoke(); }
    void UpdateView();
    engine::Color GetColorForId() const;
    void AssignColor(engine::Color color);
    void OnShow() { OnShowCallback.Invoke(); }
    void PlayCueForId() const;
    std::shared_ptr<engine::AudioClip> GetAudioCueForId() const;

protected:
    bool WantsUpdate() const override { return false; }
};

// A portal button to the biome the witch fled to; a tap brings her back without switching biome.
class WitchBossBiomeTarget : public engine::Component {
public:
    bool isClickable = false;
    Biomes targetBiome = Biomes::Plain;
    engine::Handle<WitchBoss> parentScript;
    engine::Handle<engine::CanvasGroup> fadeGroup;
    engine::Handle<engine::Image> portalImage;

    void OnTap();
    void Show();
    void Hide();
    void ShowWithDelay(float delay);
    void HideWithDelay(float delay);

protected:
    bool WantsUpdate() const override { return false; }
};

class WitchBoss : public BossScript {
public:
    static constexpr const char* kClickBlockSource = "Boss";
    static constexpr int32_t kHitsPerPhase = 5;

    std::vector<engine::Handle<WitchBossMatchTarget>> matchTargets;
    int32_t sequenceStartLength = 4;
    bool IsSpookyVersion = false;
    std::vector<engine::Handle<engine::Renderer>> wallRenderers;
    engine::SceneEvent<> OnIntroEvent, OnEnterMatchingPhase, OnExitMatchingPhase, OnEnterVulnerablePhase,
        OnEndVulnerablePhase, OnEnterEscapePhase, OnEscapePhase, OnReenterMatchingPhase, OnIncorrectHit,
        OnInvulnerableHit;
    engine::Handle<RotateOverTime> rotateOverTimeInstance;

    void StartBoss(std::shared_ptr<BossData> bData, float timerOverride) override;
    void EndBossFailure() override;
    void OnIntroFinish();
    void OnWitchTapped();
    bool OnTargetTapped(int32_t tapId);
    void OnBiomePortalTapped(Biomes targetBiome);

    void StartMatchingPhase();
    void SetTargetsClickable(bool clickable);
    void StartVulnerablePhase();
    void StartEscapePhase();
    void TweenTimerToPosition(bool matchMakingPhase);
    void SetupWallsForCurrentBiome();
    void CheckForHardDifficulty();
    void OnScreenChange(const std::string& screenName, bool isModal);
    void OnBiomeChange();
    void StopListeningForBiomeChange();

    void OnDestroy() override;

    // The state the fight's tests and its template look at.
    const std::vector<int32_t>& TargetOrder() const { return m_targetOrder; }
    int32_t TapIndex() const { return m_tapIndex; }
    bool IsVulnerable() const { return m_isVulnerable; }
    int32_t Phase() const { return m_phase; }
    int32_t HitsThisPhase() const { return m_numHitsThisPhase; }
    bool HasFled() const { return m_hiddenPhase; }
    Biomes TargetBiome() const { return m_targetBiome; }
    bool HasDefeated() const { return m_hasDefeated; }
    // "Witch" or "SpookyWitch" followed by the biome's name: her line for a flight there.
    std::string ChatKeyFor(Biomes biome) const;

private:
    engine::Routine ShowPattern();
    engine::Routine VulnerableExit();
    engine::Routine DelayedStartEscapePhase();
    void StopVulnerableTimer();
    void Listen(bool on);

    std::map<int32_t, engine::Handle<WitchBossMatchTarget>> m_targetDict;
    std::vector<int32_t> m_targetOrder;
    int32_t m_tapIndex = 0;
    bool m_isVulnerable = false;
    int32_t m_phase = 0;
    int32_t m_numHitsThisPhase = 0;
    uint64_t m_vulnerableExitRoutine = 0;
    Biomes m_targetBiome = Biomes::Plain;
    bool m_hiddenPhase = false;
    bool m_hasDefeated = false;
    bool m_fightLost = false;
};

// Adds the targets, the arena and its walls and the portal to the shared template and wires the fight.
void BuildWitchFight(const BossTemplateParts& parts, WitchBoss* witch);
