// Sections: start and end of a scene | the taps | handing out cards | the particle set | the
// scene's template.
#include "chests/ChestAnimationNew.h"

#include <algorithm>

#include "chests/ChestArt.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ui/ChestScreenText.h"
#include "chests/ui/UIChestRewardItem.h"
#include "core/AudioManager.h"
#include "core/PoolController.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ArtifactData.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockScriptableObject.h"
#include "pickaxes/PickaxePowerController.h"
#include "progression/RecordsController.h"
#include "state/GameDataChests.h"
#include "ui/ScreenTemplates.h"
#include "ui/widgets/UIGridLayout.h"

using namespace engine;
using M8::PoolController;

// ---- start and end of a scene ----

void ChestAnimationNew::AddToCallback(std::function<void()> action) {
    // With no callback yet the action is stored as it is. Otherwise both are wrapped in one
    // closure, so a third action wraps the pair again and they still run in the order they were
    // added.
    if (!Callback) {
        Callback = std::move(action);
        return;
    }
    // Moving the old callback into the new closure leaves Callback free to be assigned in the same
    // statement. Both parts are called without a test, so an added action must be callable: an
    // empty std::function throws when invoked.
    Callback = [first = std::move(Callback), then = std::move(action)] {
        first();
        then();
    };
}

// Copies the drops into the scene's own object, because NextCard empties it card by card and the
// caller's copy must not shrink with it. Start already reads the size and the blocks, so this has
// to be called before Start runs.
void ChestAnimationNew::SetupWithChestData(const ChestDrops& drops) { m_drops = std::make_shared<ChestDrops>(drops); }

// The flag alone does not prove that the pool still exists, so both are tested; when the group is
// gone it is created again and the card types are added anew.
void ChestAnimationNew::InitPools() {
    PoolController* pool = PoolController::GetPool(kPoolGroup);
    if (s_initPools && pool) return;
    if (!pool) pool = PoolController::CreatePool(kPoolGroup);
    if (!pool) return;
    // A type is added only while the pool has no capacity under its name. Templates are told apart
    // by name here and in Spawn, so the card and the place need different names.
    for (const auto& t : {chestItemPrefab, layoutDummyPrefab})
        if (t && pool->CapacityCount(t->name) == 0) pool->AddType(t, 10, 25);
    s_initPools = true;
}

// Dresses the chest, starts the intro and the sounds, fills the pools and sets up the particles.
// The drops are still complete at this point; the first tap that opens the chest begins to use
// them up.
void ChestAnimationNew::Start() {
    if (Image* chest = ChestBaseMaterial.get()) {
        // Alternative pictures win over the one for the chest's size. A chest that shows one of
        // them keeps it when opened, since openChest swaps the sprite only while it equals the
        // size's own path.
        if (!AlternativeChestTextures.empty())
            chest->sprite = AlternativeChestTextures[static_cast<size_t>(
                Random::Range(0, static_cast<int32_t>(AlternativeChestTextures.size())))];
        else if (m_drops)
            chest->sprite = ChestScreenText::SpritePath(m_drops->size);
    }
    if (Text* name = chestNameText.get(); name && m_drops)
        name->text = LocalizationManager::GetTranslation(ChestScreenText::Term("CHEST_OPEN/CHEST_", m_drops->size));
    if (Animation* intro = ChestIntroAnimation.get()) intro->Play();
    if (ChestFallAudio) AudioManager::Play(ChestFallAudio, 0.3f);
    // The source is borrowed from AudioManager for the looping ambiance; OnDestroy hands it back,
    // so m_ambiance must keep pointing at it until then.
    m_ambiance = AudioManager::GetInterruptableAudioSource();
    if (m_ambiance && ChestAmbianceAudio) {
        m_ambiance->set_clip(ChestAmbianceAudio);
        m_ambiance->set_loop(true);
        m_ambiance->Play();
    }
    // Stays set for the whole run of queued chests: EndChestAnimation clears it only when the
    // queue is empty.
    PickaxePowerController::ProgressDisabledOverride = true;
    // A snapshot of the spawn point's world position. EmitDrop uses it when use3dSpawnPointPos is
    // off, so in that mode later movement of the chest does not shift where cards start.
    if (RectTransform* spawn = chestItemSpawnPoint.get()) chestItemSpawnPointScreenSpace = spawn->WorldPivot();
    InitPools();
    if (psChest* particles = psChest::Instance(); particles && m_drops) {
        // Must come before the first card: NextCard erases entries from generatedBlocks, and the
        // particles take their pictures from the front of that list.
        particles->SetBlockParticleSystems(m_drops->generatedBlocks);
        particles->adjustEmissionRate(m_drops->size);
        particles->play();
    }
    // The first openings say where to tap (the grant has counted this one already).
    if (RecordsController::GetIntRecord(Record::ChestsOpened) <= 4 && canvasRoot)
        if (auto hint = Resources::Load<Template>(kTapHintTemplate)) {
            // A recorded count of 1 to 4 shows the hint, so the fifth opening is the first without
            // it.
            GameObject* go = Object::Instantiate(*hint, canvasRoot.get());
            if (RectTransform* r = go ? RectOf(go) : nullptr) {
                // Anchors at opposite corners with a zero sizeDelta stretch the hint over the
                // whole canvas, so its label is placed relative to the full screen.
                r->SetAnchors({0, 0}, {1, 1});
                r->sizeDelta = {0, 0};
                r->anchoredPosition = {0, 0};
            }
            tapOpenTut = go;
        }
}

// Gives the borrowed source back even when the scene is destroyed without passing through
// EndChestAnimation.
void ChestAnimationNew::OnDestroy() {
    if (m_ambiance) AudioManager::ReturnInterruptableAudioSource(m_ambiance);
    m_ambiance = nullptr;
}

// Closes this scene and either finishes the run or opens the next queued chest. The callback
// travels along the queue: with two chests waiting, it runs after the third scene ends, not after
// the first.
void ChestAnimationNew::EndChestAnimation() {
    // Further taps can call this again once the drops are finished. Without the guard a second
    // call would pop another chest from the queue or report the return twice.
    if (m_ended) return;
    m_ended = true;
    // Cards and places hang under this scene's canvas, so they go back to the pool before the
    // scene is destroyed; otherwise they would be destroyed along with it.
    for (const auto& go : m_spawnedPoolObjects)
        if (go) PoolController::ReleaseAuto(go->transform());
    m_spawnedPoolObjects.clear();
    // The callback is taken out of the member first, so that whatever it triggers cannot find it
    // there and run it again. A moved-from std::function has no specified content, hence the
    // explicit reset.
    std::function<void()> callback = std::move(Callback);
    Callback = nullptr;
    if (GameData::chestPendingOpenQueue.empty()) {
        if (callback) callback();
        PickaxePowerController::ProgressDisabledOverride = false;
        GameData::ReturningFromChestAnimation();
    } else {
        // The size is read and removed before the next scene starts, so that scene finds only the
        // chests after it in the queue.
        const ChestSize next = GameData::chestPendingOpenQueue.front();
        GameData::chestPendingOpenQueue.pop_front();
        ChestController* chests = ChestController::instance();
        ChestAnimationNew* scene = chests ? chests->StartChestOpen(next, true, false) : nullptr;
        if (scene && callback) scene->AddToCallback(std::move(callback));
    }
    Object::Destroy(gameObject());
}

// ---- the taps ----

void ChestAnimationNew::OpenChest() {
    // The hint goes with the first tap, and clearing the handle keeps later taps from destroying
    // it twice.
    if (GameObject* hint = tapOpenTut.get()) Object::Destroy(hint);
    tapOpenTut = nullptr;
    StartCoroutine(openChest());
}

// Runs once per tap, and the flags decide what the tap means. With three drops, the first tap
// opens the chest and brings card one, the next two taps bring cards two and three, and a tap
// after the closing fade ends the scene. Taps before IntroComplete do nothing.
Routine ChestAnimationNew::openChest() {
    if (!IntroComplete) co_return;
    if (!DropStarted) {
        // The opening waits below, and a tap during that wait starts another copy of this routine
        // while DropStarted is still false. This check stops it from opening the chest and laying
        // out the grid a second time.
        if (OpeningInProgress) co_return;
        OpeningInProgress = true;
        if (Animation* open = ChestOpenAnimation.get()) {
            if (ChestOpenOverrideAnimation) {
                // The override also becomes the default clip, because Play() below is called
                // without a name.
                open->AddClip(ChestOpenOverrideAnimation, "Override");
                open->clip = ChestOpenOverrideAnimation;
            }
            open->Play();
        }
        // The chest's own picture gives way to its open one (a picture the scene was given stays).
        if (Image* chest = ChestBaseMaterial.get(); chest && m_drops && chest->sprite == ChestScreenText::SpritePath(m_drops->size))
            if (const std::string opened = ChestArt::OpenSpritePath(m_drops->size); Resources::Load<Sprite>(opened)) chest->sprite = opened;
        if (ChestOpenAudio) AudioManager::Play(ChestOpenAudio);
        co_await WaitForSeconds{DELAY_BEFORE_START_OPEN_CHEST};
        // Counted before any card is taken, so the grid has a place for the whole set from the
        // start and rows do not shift as cards arrive.
        const int32_t places = m_drops ? m_drops->numGenereatedItems() : 0;
        if (UIGridLayout* grid = layout.get(); grid && layoutDummyPrefab) {
            for (int32_t i = 0; i < places; ++i) {
                Transform* place = PoolController::Spawn(kPoolGroup, layoutDummyPrefab->name, layoutDummyPrefab->name, grid->transform());
                // With fewer places than cards the scene still works: EmitDrop leaves a card
                // without a place at the spot where it was shown.
                if (!place) break;
                grid->AddObject(RectOf(place->gameObject()), false);
                m_spawnedPoolObjects.emplace_back(place->gameObject());
            }
            grid->BalanceRows();
        }
        // Set before DoSpawnDrops starts, which uses it as the delay of the closing fade and to
        // decide whether the ordinary card sound plays.
        m_currDelayBetweenItems = DELAY_BETWEEN_ITEMS;
        StartCoroutine(DoSpawnDrops());
        DropStarted = true;
        OpeningInProgress = false;
    } else if (ShouldContinueToPulse && !IsHighlightDrop) {
        // Later taps come here, one card each. A highlighted card blocks them until HighlightWait
        // is over, and the last card blocks them for good by clearing ShouldContinueToPulse.
        if (Animation* intro = ChestIntroAnimation.get(); intro && ChestOpenPulse) {
            // The pulse clip is added on first use and then found by name, so repeated taps do not
            // add it again.
            if (!intro->GetClip("Pulse")) intro->AddClip(ChestOpenPulse, "Pulse");
            intro->Play("Pulse");
        }
        StartCoroutine(DoSpawnDrops());
    }
    // m_dropFinished is set when the closing fade completes, so the tap that brought the last card
    // does not end the scene; it takes one more tap after the fade.
    if (m_dropFinished) EndChestAnimation();
}

// ---- handing out cards ----

Routine ChestAnimationNew::DoSpawnDrops() {
    if (!m_drops) co_return;
    // Evaluated before NextCard takes anything out, so one remaining item means this is the last
    // card. Zero counts as last too, which lets a chest without drops fade and be closed.
    const bool last = m_drops->numGenereatedItems() < 2;
    if (last) {
        ShouldContinueToPulse = false;
        // The fade also marks the end when the template has no fade image.
        Handle<ChestAnimationNew> self(this);
        // Fades from the current alpha to 0.8 in one second, after the delay between items. The
        // callbacks hold a handle rather than a bare pointer, so they do nothing if the scene is
        // gone by then.
        Tween::Value(gameObject(), fadeGUIImage ? fadeGUIImage->color.a : 0.0f, 0.8f, 1.0f)
            .setEase(Ease::InCubic)
            .setDelay(m_currDelayBetweenItems)
            .setOnUpdate([self](float a) {
                if (self && self->fadeGUIImage) self->fadeGUIImage->color.a = a;
            })
            .setOnComplete([self] {
                if (self) self->m_dropFinished = true;
            });
    }
    co_await WaitForEndOfFrame{};
    // The card before this one is still enlarged in the middle. It shrinks and flies to its grid
    // place, delayed by ANIM_SPEED, the time the new card needs to fly in. This has to precede
    // NextCard, whose EmitDrop overwrites the m_prev fields.
    if (GameObject* prev = m_prevEmit.get()) {
        Tween::Scale(prev, m_prevEmitScale, ANIM_SPEED * 0.25f).setEase(Ease::OutCubic).setDelay(ANIM_SPEED);
        Tween::Move(prev, {m_prevLayoutPositionTarget.x, m_prevLayoutPositionTarget.y, 0}, ANIM_SPEED)
            .setEase(Ease::OutExpo)
            .setDelay(ANIM_SPEED);
        m_prevEmit = nullptr;
    }
    UIChestRewardItem* card = NextCard(last);
    // The ordinary ChestItem sound is dropped when there is no delay between items; a card with
    // any other label is heard regardless.
    if (card && (m_currDelayBetweenItems > 0 || card->audioLabel != ResourceManager::AudioLabel::ChestItem))
        AudioManager::Play(card->audioLabel);
}

// Takes one reward out of m_drops and shows it as a card. The order of the blocks below is the
// order in which the player sees the rewards, from blocks to the runic drop. Each entry is removed
// before its card is made, so it is not shown twice. The caller must have checked m_drops.
UIChestRewardItem* ChestAnimationNew::NextCard(bool lastCard) {
    ChestDrops& d = *m_drops;
    // Blocks and abilities come from the front of their parallel lists; empty entries go silently.
    while (!d.generatedBlocks.empty()) {
        const BlockIndex block = d.generatedBlocks.front();
        // A missing quantity counts as zero. Both lists lose their front together so the pairs
        // stay aligned: with quantities 0 and 3, the first block is dropped without a card and the
        // second becomes a card for 3.
        const int32_t count = d.blockQuantity.empty() ? 0 : d.blockQuantity.front();
        d.generatedBlocks.erase(d.generatedBlocks.begin());
        if (!d.blockQuantity.empty()) d.blockQuantity.erase(d.blockQuantity.begin());
        if (count <= 0) continue;
        UIChestRewardItem* card = EmitDrop(false, lastCard);
        if (card) card->SetForBlockId(block, count, false);
        return card;
    }
    // Emits the card and fills it only if the pool delivered one. The fill functions below capture
    // copies, since the source entry has already been reset or erased when they run.
    auto take = [&](bool highlight, auto&& fill) {
        UIChestRewardItem* card = EmitDrop(highlight, lastCard);
        if (card) fill(*card);
        return card;
    };
    if (d.genPPScompanion) {
        const auto c = *d.genPPScompanion;
        d.genPPScompanion.reset();
        return take(false, [c](UIChestRewardItem& r) { r.SetCompanion(c); });
    }
    if (d.genSeasonalItem) {
        const auto i = *d.genSeasonalItem;
        d.genSeasonalItem.reset();
        return take(false, [i](UIChestRewardItem& r) { r.SetItem(i); });
    }
    if (!d.specificSeasonalGearDrops.empty()) {
        const ChestSeasonalGearDropData row = d.specificSeasonalGearDrops.front();
        d.specificSeasonalGearDrops.erase(d.specificSeasonalGearDrops.begin());
        return take(false, [row](UIChestRewardItem& r) {
            // isItem tells which of the row's two enums applies.
            if (row.isItem) r.SetItem(row.itemEnum);
            else r.SetSeasonTreasure(row.treasureEnum);
        });
    }
    if (d.genChestTreasure) {
        const auto t = *d.genChestTreasure;
        d.genChestTreasure.reset();
        return take(false, [t](UIChestRewardItem& r) { r.SetTreasure(t); });
    }
    if (d.genSeasonalTreasure) {
        const auto t = *d.genSeasonalTreasure;
        d.genSeasonalTreasure.reset();
        return take(false, [t](UIChestRewardItem& r) { r.SetSeasonTreasure(t); });
    }
    if (d.genEggBundleCount > 0) {
        // The whole egg count goes onto a single card, and zeroing it marks the bundle as handed
        // out.
        const int32_t n = d.genEggBundleCount;
        d.genEggBundleCount = 0;
        return take(false, [n](UIChestRewardItem& r) { r.SetEggBundle(n); });
    }
    if (d.genPickaxe) {
        const Pickaxe p = *d.genPickaxe;
        d.genPickaxe.reset();
        // A pickaxe is always highlighted: larger, with confetti, and with a pause before the next
        // tap counts.
        return take(true, [p](UIChestRewardItem& r) { r.SetPickaxe(p); });
    }
    if (!d.genArtifacts.empty()) {
        // Copying the shared pointer keeps the artifact alive after its list entry is erased.
        const std::shared_ptr<ArtifactData> a = d.genArtifacts.front();
        d.genArtifacts.erase(d.genArtifacts.begin());
        return take(false, [a](UIChestRewardItem& r) {
            if (a) r.SetArtifact(*a);
        });
    }
    while (!d.generatedAbilities.empty()) {
        const AbilityType ability = d.generatedAbilities.front();
        const int32_t count = d.abilityQuantity.empty() ? 0 : d.abilityQuantity.front();
        d.generatedAbilities.erase(d.generatedAbilities.begin());
        if (!d.abilityQuantity.empty()) d.abilityQuantity.erase(d.abilityQuantity.begin());
        if (count <= 0) continue;
        // An ability is highlighted only if IsNewAbility says so for this count; otherwise it
        // appears like an ordinary card.
        return take(UIChestRewardItem::IsNewAbility(ability, count),
                    [ability, count](UIChestRewardItem& r) { r.SetAbility(ability, count); });
    }
    if (d.skillPointsDrop) {
        const int32_t n = *d.skillPointsDrop;
        d.skillPointsDrop.reset();
        return take(false, [n](UIChestRewardItem& r) { r.SetForSkillPoint(n); });
    }
    if (d.enderPearlDrop) {
        const int32_t n = *d.enderPearlDrop;
        d.enderPearlDrop.reset();
        return take(false, [n](UIChestRewardItem& r) { r.SetForEnderPearl(n); });
    }
    if (d.resetPapaKlawzTimer) {
        d.resetPapaKlawzTimer = false;
        return take(false, [](UIChestRewardItem& r) { r.SetForPapaKlawz(); });
    }
    if (d.runicDrop) {
        const int32_t n = *d.runicDrop;
        d.runicDrop.reset();
        return take(false, [n](UIChestRewardItem& r) { r.SetForBlockId(BlockIndex::Runic, n, true); });
    }
    // Nothing left to show. DoSpawnDrops then plays no sound.
    return nullptr;
}

// Turns a world position into canvas units measured from the root's pivot. With a canvas scale of
// 2, a target 300 world units to the right gives x = 150. An axis with zero scale is left
// undivided to avoid a division by zero.
Vector2 ChestAnimationNew::InCanvasRoot(const RectTransform& target) const {
    const RectTransform* root = canvasRoot.get();
    if (!root) return {};
    const Vector2 scale = root->WorldScale();
    const Vector2 d = target.WorldPivot() - root->WorldPivot();
    return {scale.x != 0 ? d.x / scale.x : d.x, scale.y != 0 ? d.y / scale.y : d.y};
}

// Flies a pooled card from the chest to the show point, and records where it belongs so the next
// DoSpawnDrops can send it to the grid.
UIChestRewardItem* ChestAnimationNew::EmitDrop(bool highlight, bool lastCard) {
    if (!chestItemPrefab || !canvasRoot) return nullptr;
    Transform* t = PoolController::Spawn(kPoolGroup, chestItemPrefab->name, chestItemPrefab->name, canvasRoot.get());
    if (!t) return nullptr;
    GameObject* go = t->gameObject();
    t->SetAsLastSibling();  // over the grid and the fade
    RectTransform* rt = RectOf(go);
    // Pooled cards keep the state of their last use, so alpha and scale are reset here. The scale
    // reset must come before `normal` is read, or the growth below would multiply an already
    // enlarged card.
    if (auto* group = go->GetComponent<CanvasGroup>()) group->alpha = 0;
    go->transform()->localScale = Vector3::One();
    const Vector3 normal = go->transform()->localScale;

    Vector2 show = chestItemTweenDestination ? InCanvasRoot(*chestItemTweenDestination) : Vector2{};
    // A highlighted card is shown lower by half its height: 40 units for a card 80 high.
    if (highlight) show.y -= 0.5f * rt->rect().height;
    RectTransform* place = layout ? layout->GetTransformForIndex(m_dropIndex) : nullptr;
    // The places were spawned at runtime, so the layout is rebuilt now; without it the position
    // read on the next line could predate the arrangement of the rows.
    if (place) LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(layout->gameObject()));
    const Vector2 final = place ? InCanvasRoot(*place) : show;
    Vector2 start;
    if (use3dSpawnPointPos && chestItemSpawnPoint) {
        start = InCanvasRoot(*chestItemSpawnPoint);
    } else {
        // The same conversion as InCanvasRoot, applied to the stored point because there is no
        // transform to pass.
        const Vector2 scale = canvasRoot->WorldScale();
        const Vector2 d = chestItemSpawnPointScreenSpace - canvasRoot->WorldPivot();
        start = {scale.x != 0 ? d.x / scale.x : d.x, scale.y != 0 ? d.y / scale.y : d.y};
    }
    rt->anchoredPosition = start;

    const float s = highlight ? ANIM_STALL_SPEED : ANIM_SPEED;
    Tween::Move(go, {show.x, show.y, 0}, ANIM_SPEED).setEase(Ease::InExpo);
    Tween::Alpha(go, 1.0f, ANIM_SPEED * 0.5f).setEase(Ease::InExpo);
    // Cards grow to 3 times their normal scale, highlighted ones to 4.5 times, so a card 80 high
    // appears 240 or 360 high. The tween is kept by reference so that the last card can attach its
    // completion step.
    auto& grow = Tween::Scale(go, normal * (highlight ? 4.5f : 3.0f), s * 0.8f).setEase(Ease::InExpo);
    if (lastCard) {
        // The last card settles into the grid by itself.
        grow.setOnComplete([card = Handle<GameObject>(go), normal, final, s, speed = ANIM_SPEED] {
            // No further tap will move this card, so it leaves by itself once grown. The handle
            // guards against a card destroyed while the tween was running.
            if (!card) return;
            Tween::Scale(card.get(), normal, s * 0.25f).setEase(Ease::OutCubic).setDelay(speed);
            Tween::Move(card.get(), {final.x, final.y, 0}, s).setEase(Ease::OutExpo).setDelay(speed);
        });
    }
    m_prevEmit = go;
    m_prevLayoutPositionTarget = final;
    m_prevEmitScale = normal;
    // Advances only when a card was really emitted, so skipped entries with a zero count leave no
    // gap in the grid.
    ++m_dropIndex;
    m_spawnedPoolObjects.emplace_back(go);

    if (highlight) {
        if (FindRareItemEffect) AudioManager::Play(FindRareItemEffect, 0.5f);
        if (auto confetti = Resources::Load<Template>(kConfettiTemplate)) Object::Instantiate(*confetti, canvasRoot.get());
        StartCoroutine(HighlightWait());
    }
    return go->GetComponent<UIChestRewardItem>();
}

// While the flag is up, openChest ignores taps for the next card, which gives a rare find its
// moment on screen.
Routine ChestAnimationNew::HighlightWait() {
    IsHighlightDrop = true;
    co_await WaitForSeconds{ANIM_HIGHLIGHT_WAIT};
    IsHighlightDrop = false;
}

// ---- the particle set ----

void psChest::Awake() {
    // The first living set keeps the role of instance; a later one removes only its own component
    // and leaves its object standing.
    if (s_instance && s_instance.get() != this) {
        Object::Destroy(this);
        return;
    }
    s_instance = this;
}

void psChest::OnDestroy() {
    // Only the registered instance clears the pointer. A duplicate removed in Awake also gets here
    // and must not unregister the one that stayed.
    if (s_instance.get() == this) s_instance = nullptr;
}

void psChest::SetBlockParticleSystems(const std::vector<BlockIndex>& blocks) {
    // Block i feeds renderer i, and the shorter list sets the limit: with five blocks and two
    // renderers, only the first two blocks are seen. A block without a resource or break material
    // leaves its renderer's picture unchanged.
    for (size_t i = 0; i < blocks.size() && i < ChestParticleRenderers.size(); ++i) {
        const auto resource = BlockCatalog::GetBlockResource(blocks[i]);
        ParticleRenderer* renderer = ChestParticleRenderers[i].get();
        if (!resource || !renderer) continue;
        if (!resource->BlockBreakMaterial.empty()) renderer->sprite = resource->BlockBreakMaterial.front().texture;
    }
}

// Silver chests get 15 particles per system, every other size 5.
void psChest::adjustEmissionRate(ChestSize size) { emissionRate(size == ChestSize::silver ? 15 : 5); }

void psChest::emissionRate(int32_t rate) {
    for (const auto& p : ChestParticleSystems)
        if (p) p->particleCount = rate;
}

void psChest::play() {
    for (const auto& p : ChestParticleSystems)
        if (p) p->emit = true;
}

void psChest::stop() {
    for (const auto& p : ChestParticleSystems)
        if (p) p->emit = false;
}

void psChest::clear() {
    for (const auto& p : ChestParticleSystems)
        if (p) p->Emit(0);
}

// ---- the scene's template ----

namespace {

// Cards, places and grid rows share this size, so a card at normal scale fits the place it flies
// to.
constexpr float kCardW = 64, kCardH = 80;
constexpr float kIntroSeconds = 0.7f, kOpenSeconds = 0.35f, kPulseSeconds = 0.25f;
constexpr float kChestY = 150, kDropHeight = 520;

// `sample` receives the animated object and the time in seconds, not a fraction, so the clips
// below divide by their own length.
std::shared_ptr<AnimationClip> Clip(float length, std::function<void(GameObject*, float)> sample) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->sample = std::move(sample);
    return clip;
}

void SetScale(GameObject* go, float s) { go->transform()->localScale = {s, s, 1}; }

// One card: its glow behind, the picture, the count over it, the name under it, the "new" mark.
GameObject* BuildCard(Transform* parent) {
    GameObject* card = ScreenTemplates::Panel(parent, "ChestDropCard", 0, 0, kCardW, kCardH);
    card->GetComponent<Image>()->color = {0.18f, 0.2f, 0.28f, 1};
    card->GetComponent<Image>()->raycastTarget = false;
    // Neither the group nor the images take taps: cards lie above the backdrop, and a tap on one
    // has to reach the button there. The group is also what EmitDrop makes transparent at the
    // start of a flight.
    card->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* item = card->AddComponent<UIChestRewardItem>();
    item->viewRoot = card;
    GameObject* glow = ScreenTemplates::Panel(card->transform(), "Glow", 0, 0, kCardW + 10, kCardH + 10);
    glow->GetComponent<Image>()->color = {1, 0.85f, 0.3f, 0.55f};
    glow->GetComponent<Image>()->raycastTarget = false;
    glow->SetActive(false);
    item->glowRoot = glow;
    GameObject* icon = ScreenTemplates::Panel(card->transform(), "Icon", 0, 8, 44, 44);
    icon->GetComponent<Image>()->raycastTarget = false;
    item->icon = icon->GetComponent<Image>();
    GameObject* count = ScreenTemplates::Label(card->transform(), "Count", "", 14);
    ScreenTemplates::Place(count, {1, 1}, {-14, -9}, {30, 16});
    item->countText = count->GetComponent<Text>();
    GameObject* name = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(card->transform(), "Name", "", 11), 6);
    ScreenTemplates::Place(name, {0.5f, 0}, {0, 9}, {kCardW - 4, 14});
    item->nameText = name->GetComponent<Text>();
    item->nameTextLoc = name->GetComponent<Localize>();
    item->nameTextLocParams = name->AddComponent<LocalizationParamsManager>();
    GameObject* isNew = ScreenTemplates::Label(card->transform(), "New", "CHEST_OPEN/NEW", 11);
    ScreenTemplates::Place(isNew, {0, 1}, {14, -8}, {28, 14});
    isNew->GetComponent<Text>()->color = {0.3f, 1, 0.4f, 1};
    isNew->SetActive(false);
    item->isNewRoot = isNew;
    return card;
}

// An empty slot that only reserves room in a row. The card does not become its child; EmitDrop
// just reads the slot's position, so slots and cards are released separately.
GameObject* BuildPlace(Transform* parent) {
    GameObject* place = ScreenTemplates::Panel(parent, "ChestDropPlace", 0, 0, kCardW, kCardH, false);
    auto* element = place->AddComponent<LayoutElement>();
    element->preferredWidth = kCardW;
    element->preferredHeight = kCardH;
    return place;
}

// The name is more than a label: the pool stores and spawns card types by it.
std::shared_ptr<Template> NamedTemplate(const char* name, std::function<GameObject*(Transform*)> build) {
    auto t = std::make_shared<Template>();
    t->name = name;
    t->build = std::move(build);
    return t;
}

GameObject* BuildTapHint(Transform* parent) {
    GameObject* hint = CreateUIObject("TapToOpenChestTut", parent);
    GameObject* text = ScreenTemplates::Label(hint->transform(), "Hint", "CHEST_OPEN/TAP_TO_OPEN", 28);
    // The height follows the chest: 150 - 170 puts the hint at -20, just below the middle of the
    // screen.
    ScreenTemplates::Place(text, {0.5f, 0.5f}, {0, kChestY - 170}, {460, 40});
    text->GetComponent<Text>()->color = {1, 0.92f, 0.5f, 1};
    return hint;
}

GameObject* BuildScene(Transform* parent) {
    GameObject* root = CreateUIObject("ChestAnimation", parent);
    // The scene stays inactive until all handles are wired and is switched on at the end, since
    // Start reads the chest picture, the name, the intro and the canvas.
    root->SetActive(false);
    RectOf(root)->StretchToParent();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 50;  // over the screens and the HUD
    CanvasScaler::AddFitting(root);
    root->AddComponent<GraphicRaycaster>();
    auto* scene = root->AddComponent<ChestAnimationNew>();
    scene->canvasRoot = RectOf(root);
    const Handle<ChestAnimationNew> self(scene);

    // The backdrop takes every tap.
    GameObject* backdrop = ScreenTemplates::Panel(root->transform(), "Backdrop", 0, 0, 0, 0);
    RectOf(backdrop)->StretchToParent();
    backdrop->GetComponent<Image>()->color = {0.02f, 0.02f, 0.06f, 0.9f};
    // This button is the scene's only tap input, which is why the chest, the fade and the cards
    // switch off their raycast targets.
    backdrop->AddComponent<Button>()->onClick.Add(Action(scene, &ChestAnimationNew::OpenChest));

    GameObject* sparkles = CreateUIObject("psChest", root->transform());
    auto* particles = sparkles->AddComponent<psChest>();
    for (int i = 0; i < 2; ++i) {
        GameObject* system = CreateUIObject("ChestParticles" + std::to_string(i), sparkles->transform());
        auto* emitter = system->AddComponent<ParticleEmitter>();
        auto* renderer = system->AddComponent<ParticleRenderer>();
        renderer->area = {120.0f + 160.0f * static_cast<float>(i), 160, 140, 200};
        system->AddComponent<ParticleAnimator>()->colorAnimation = {{1, 0.9f, 0.5f, 1}, {1, 1, 1, 0}};
        // Emitters and renderers are added in step; a renderer's index here decides which block's
        // picture it gets.
        particles->ChestParticleSystems.emplace_back(emitter);
        particles->ChestParticleRenderers.emplace_back(renderer);
    }

    GameObject* chest = ScreenTemplates::Panel(root->transform(), "Chest", 0, kChestY, 220, 220);
    chest->GetComponent<Image>()->raycastTarget = false;
    scene->ChestBaseMaterial = chest->GetComponent<Image>();
    GameObject* name = ScreenTemplates::Label(chest->transform(), "ChestName", "", 28);
    ScreenTemplates::Place(name, {0.5f, 0}, {0, -24}, {460, 40});
    name->GetComponent<Localize>()->SetTerm("");
    scene->chestNameText = name->GetComponent<Text>();
    // A child of the chest, so reading its position live gives the place where the chest currently
    // is.
    GameObject* spawn = CreateUIObject("ChestItemSpawnPoint", chest->transform());
    RectOf(spawn)->sizeDelta = {0, 0};
    scene->chestItemSpawnPoint = RectOf(spawn);

    // The chest falls in and bounces; a tap squashes it open; later taps pulse it.
    auto* animation = chest->AddComponent<Animation>();
    animation->playAutomatically = false;
    auto intro = Clip(kIntroSeconds, [](GameObject* go, float t) {
        const float k = Evaluate(Ease::OutBounce, std::clamp(t / kIntroSeconds, 0.0f, 1.0f));
        // Starts at 150 + 520 = 670 and lands at 150. OutBounce reaches 1 at the end, so the chest
        // comes to rest exactly at kChestY.
        RectOf(go)->anchoredPosition.y = kChestY + kDropHeight * (1 - k);
    });
    intro->AddEvent({kIntroSeconds, "ChestIntroComplete", [self] {
                         if (self) self->ChestIntroComplete();
                     }});
    animation->AddClip(intro, "Intro");
    animation->clip = intro;
    scene->ChestIntroAnimation = animation;
    // A second Animation on the same object, so the opening keeps its own default clip while the
    // intro's component also serves for the pulse.
    auto* opening = chest->AddComponent<Animation>();
    opening->playAutomatically = false;
    auto open = Clip(kOpenSeconds, [](GameObject* go, float t) {
        const float k = std::clamp(t / kOpenSeconds, 0.0f, 1.0f);
        // (1 - k) * k * 4 rises from 0 to 1 at half time and falls back to 0. The chest is
        // therefore 1.25 wide and 0.85 high in the middle, and back to normal at the end.
        go->transform()->localScale = {1 + 0.25f * (1 - k) * k * 4, 1 - 0.15f * (1 - k) * k * 4, 1};
    });
    opening->AddClip(open, "Open");
    opening->clip = open;
    scene->ChestOpenAnimation = opening;
    scene->ChestOpenPulse = Clip(kPulseSeconds, [](GameObject* go, float t) {
        const float k = std::clamp(t / kPulseSeconds, 0.0f, 1.0f);
        // Here the product is not multiplied by 4 and peaks at 0.25, so the chest swells to 1.08
        // at most.
        SetScale(go, 1 + 0.32f * (1 - k) * k);
    });

    // Comes after the chest so that the fade is a later sibling and darkens it; cards are moved to
    // the end when spawned and stay bright.
    ChestAnimationNew::BuildCardParts(*scene, root, {0, -60}, 150);

    root->SetActive(true);
    return root;
}

} // namespace

// Adds the fade, the show point, the grid, the card templates and the sounds to a scene.
// canvasRoot is not set here, and EmitDrop makes no card without it, so the caller has to supply
// it.
void ChestAnimationNew::BuildCardParts(ChestAnimationNew& scene, GameObject* root, Vector2 showAt, float gridBottom) {
    GameObject* fade = ScreenTemplates::Panel(root->transform(), "Fade", 0, 0, 0, 0);
    RectOf(fade)->StretchToParent();
    fade->GetComponent<Image>()->color = {0, 0, 0, 0};
    // The fade covers the screen once the last card is out, yet the closing tap must still reach
    // the backdrop below it.
    fade->GetComponent<Image>()->raycastTarget = false;
    scene.fadeGUIImage = fade->GetComponent<Image>();

    GameObject* show = CreateUIObject("ChestItemTweenDestination", root->transform());
    ScreenTemplates::Place(show, {0.5f, 0.5f}, showAt, {0, 0});
    scene.chestItemTweenDestination = RectOf(show);

    // The grid the cards settle into: three rows, the lowest `gridBottom` above the bottom edge.
    GameObject* grid = ScreenTemplates::Panel(root->transform(), "Layout", 0, 0, 500, 3 * kCardH + 16, false);
    // Measured from the bottom edge: with gridBottom 150 the grid sits at 150 + 120 = 270. Its
    // height of 256 is three rows of 80 and two gaps of 8.
    ScreenTemplates::Place(grid, {0.5f, 0}, {0, gridBottom + 1.5f * kCardH}, {500, 3 * kCardH + 16});
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->spacing = 8;
    column->childControlWidth = true;
    auto* layout = grid->AddComponent<UIGridLayout>();
    // Three rows of six give 18 places. A full row needs 6 * 64 for cards, 5 * 14 for gaps and 26
    // for padding, 480 in all, which fits the width of 500.
    layout->numElementsPerLine = 6;
    for (int i = 0; i < 3; ++i) {
        GameObject* row = ScreenTemplates::Panel(grid->transform(), "Row" + std::to_string(i), 0, 0, 500, kCardH, false);
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->spacing = 14;
        h->padding = {26, 0, 0, 0};
        layout->layouts.emplace_back(h);
    }
    scene.layout = layout;

    scene.chestItemPrefab = NamedTemplate("ChestDropCard", BuildCard);
    scene.layoutDummyPrefab = NamedTemplate("ChestDropPlace", BuildPlace);
    // A sound that fails to load only leaves its moment silent, because each of these four is
    // tested before it is played.
    scene.ChestOpenAudio = Resources::Load<AudioClip>("Audio/Chests/ChestOpen");
    scene.ChestFallAudio = Resources::Load<AudioClip>("Audio/Chests/ChestFall");
    scene.ChestAmbianceAudio = Resources::Load<AudioClip>("Audio/Chests/ChestAmbiance");
    scene.FindRareItemEffect = Resources::Load<AudioClip>("Audio/Chests/FindRareItem");
}

std::shared_ptr<Template> ChestAnimationNew::DefaultTemplate() { return NamedTemplate("ChestAnimation", BuildScene); }

// Has to run before a scene starts: Start looks the hint up by this name and goes on without one
// if it is not found.
void ChestAnimationNew::RegisterTemplates() { Resources::RegisterTemplate(kTapHintTemplate, BuildTapHint); }
