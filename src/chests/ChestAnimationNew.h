#pragma once
// The chest opening scene: the chest drops in, waits for a tap, opens and hands out one card per
// drop, one card per tap, until the drops are used up; a further tap closes the scene. The drops
// were granted before the scene starts: the scene only shows them, consuming its own copy of the
// roll, so an opening that rolls meanwhile cannot change what it still has to show. Chests waiting
// in GameData::chestPendingOpenQueue open one after another as each scene closes, and the
// caller's Callback runs after the last one. psChest is the scene's particle set in the looks of
// the rolled blocks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ChestDrops;
class UIChestRewardItem;
class UIGridLayout;
enum class BlockIndex : int32_t;
enum class ChestSize : int32_t;
namespace engine {
class Animation;
class AnimationClip;
class AudioClip;
class AudioSource;
class Image;
class ParticleEmitter;
class ParticleRenderer;
class RectTransform;
class Template;
class Text;
} // namespace engine

class ChestAnimationNew : public engine::Component {
public:
    static constexpr const char* kPoolGroup = "3dChestDrop";
    static constexpr const char* kTapHintTemplate = "Prefabs/TapToOpenChestTut";
    static constexpr const char* kConfettiTemplate = "Chests/Effects/Confetti_02";
    static constexpr float ANIM_HIGHLIGHT_WAIT = 1.0f;

    // ---- timings (a template may set others) ----
    float DELAY_BETWEEN_ITEMS = 0.5f;
    float ANIM_SPEED = 0.5f;
    float ANIM_STALL_SPEED = 1.5f;
    float DELAY_BEFORE_START_OPEN_CHEST = 0.5f;

    // ---- given with the template ----
    engine::Handle<engine::Animation> ChestIntroAnimation, ChestOpenAnimation;
    std::shared_ptr<engine::AnimationClip> ChestOpenPulse, ChestOpenOverrideAnimation;
    std::shared_ptr<engine::Template> chestItemPrefab, layoutDummyPrefab;
    engine::Handle<UIGridLayout> layout;
    engine::Handle<engine::RectTransform> canvasRoot;
    engine::Handle<engine::Image> fadeGUIImage;
    std::vector<std::string> AlternativeChestTextures;
    engine::Handle<engine::Image> ChestBaseMaterial;
    engine::Handle<engine::Text> chestNameText;
    std::shared_ptr<engine::AudioClip> ChestOpenAudio, ChestFallAudio, ChestAmbianceAudio, FindRareItemEffect;
    bool use3dSpawnPointPos = true;
    engine::Handle<engine::RectTransform> chestItemSpawnPoint, chestItemTweenDestination;

    // ---- state ----
    bool IntroComplete = false;
    bool DropStarted = false;
    bool ShouldContinueToPulse = true;
    bool IsHighlightDrop = false;
    bool OpeningInProgress = false;
    // Runs when the last chained opening ends.
    std::function<void()> Callback;
    // The roll being shown: the scene's own copy, consumed card by card.
    std::shared_ptr<ChestDrops> m_drops;
    float m_currDelayBetweenItems = 0;
    int32_t m_dropIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedPoolObjects;
    engine::Handle<engine::GameObject> m_prevEmit;
    engine::Vector2 m_prevLayoutPositionTarget;
    engine::Vector3 m_prevEmitScale{1, 1, 1};
    engine::Vector2 chestItemSpawnPointScreenSpace;
    engine::Handle<engine::GameObject> tapOpenTut;

    static inline bool s_initPools = false;

    bool DropFinished() const { return m_dropFinished; }
    // Closed by its last tap: what it chains to has been started, and it goes at the frame's end.
    bool Ended() const { return m_ended; }

    // Adds an action after those already waiting.
    void AddToCallback(std::function<void()> action);
    // Shows a roll made elsewhere (the snowman's).
    void SetupWithChestData(const ChestDrops& drops);
    void ChestIntroComplete() { IntroComplete = true; }
    // The tap on the chest.
    void OpenChest();
    // Closes the scene: the next waiting chest opens (taking over the callback), or the callback
    // and what follows the last opening run.
    void EndChestAnimation();

    void Start() override;
    void OnDestroy() override;

    // The scene every kind opens in unless it has one of its own: a chest in its display colour
    // over a dark backdrop, the card grid and the tap hint.
    static std::shared_ptr<engine::Template> DefaultTemplate();
    // What a scene hands its cards out with, built under its root: the fade, the point the cards
    // are shown at (from the root's centre), the grid they settle into (its lowest row gridBottom
    // above the root's bottom edge), the card templates and the sounds. The snowman's scene uses
    // them too.
    static void BuildCardParts(ChestAnimationNew& scene, engine::GameObject* root, engine::Vector2 showAt, float gridBottom);
    static void RegisterTemplates();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine openChest();
    engine::Routine DoSpawnDrops();
    engine::Routine HighlightWait();
    UIChestRewardItem* EmitDrop(bool highlight, bool lastCard);
    // One card for the first category that still holds something; null when nothing is left.
    UIChestRewardItem* NextCard(bool lastCard);
    engine::Vector2 InCanvasRoot(const engine::RectTransform& target) const;
    void InitPools();

    bool m_dropFinished = false;
    bool m_ended = false;
    engine::AudioSource* m_ambiance = nullptr;
};

// The opening scene's particles, in the looks of the rolled blocks. One per scene.
class psChest : public engine::Component {
public:
    std::vector<engine::Handle<engine::ParticleEmitter>> ChestParticleSystems;
    std::vector<engine::Handle<engine::ParticleRenderer>> ChestParticleRenderers;

    static psChest* Instance() { return s_instance.get(); }

    // Renderer i takes the picture of block i's break material, as far as both lists reach.
    void SetBlockParticleSystems(const std::vector<BlockIndex>& blocks);
    // A silver chest sparkles three times as much.
    void adjustEmissionRate(ChestSize size);
    void emissionRate(int32_t rate);
    void play();
    void stop();
    void clear();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Handle<psChest> s_instance{};
};
