// Sections: the rules · the build · the bar and the reveal · taps and the extra snowman's video ·
// the scene's template.
#include "events/ViriDezuAnimation.h"

#include <algorithm>
#include <array>

#include "chests/ChestAnimationNew.h"
#include "chests/ChestController.h"
#include "chests/ChestDrops.h"
#include "chests/ItemCost.h"
#include "core/AudioManager.h"
#include "core/Localizer.h"
#include "core/ResourceManager.h"
#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SnomonDropData.h"
#include "events/SnowmanArt.h"
#include "events/UIViriDezuAnimation.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "progression/Achievements.h"
#include "services/Analytics.h"
#include "services/AnalyticsEvent.h"
#include "services/ScreenCapture.h"
#include "state/GameBalance.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "store/EliteSubController.h"
#include "ui/GUI_pointsHUD.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIScreenManager.h"
#include "ui/UISimplePopup.h"
#include "ui/widgets/UIPopColorAnimation.h"

using namespace engine;
using R = SnomonData::SnoMonRarity;
using B = BlockIndex;
using Placement = AdsController::AdPlacements;

namespace {

// Blocks worth the flat toy score in GetScoreForBlock. Four of them also have a rule of their own
// in ProcessSpecialCombinations.
constexpr B kToys[] = {B::TundraToy, B::CaveToy,   B::ForestToy,   B::VolcanoToy,  B::ShinyToy,
                       B::DurableToy, B::UltronToy, B::SnoMonToy, B::LegendaryToy};
// The GOOD snowman needs each of its three blocks from this set, repeats allowed: three Gold will
// do.
constexpr B kGoodBlocks[] = {B::Glass, B::Gravel, B::Gold, B::Glowstone, B::Granite};
// The bar's segments end at these shares of the Legendary tier's points; segment i shows at
// least (i + 1) times the floor, so a block of few points still shows.
constexpr float kSegmentCap[] = {0.6f, 0.8f, 1.0f};
// With no points at all the segments still end at 0.05, 0.10 and 0.15 of the bar, so each landing
// moves it.
constexpr float kSegmentFloor = 0.05f;

bool IsToyOrCandy(B b) { return b == B::WinterCandy || std::find(std::begin(kToys), std::end(kToys), b) != std::end(kToys); }

// A block without catalogue data counts as one of the Plain biome, so scoring has a home for it in
// any case.
Biomes BlockHome(B b) {
    const BlockData* d = BlockCatalog::GetBlockData(b);
    return d ? d->BiomeAffinity : Biomes::Plain;
}

// Held at both ends: a score past the Legendary tier's points fills the bar to 1 and no further.
float LerpClamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Color LerpClampedColor(Color a, Color b, float t) { return {LerpClamped(a.r, b.r, t), LerpClamped(a.g, b.g, t), LerpClamped(a.b, b.b, t), LerpClamped(a.a, b.a, t)}; }

// The scale of the whole bar. It is 0 when there is no SnomonData, and FillSegment then draws
// nothing, as it divides by this value.
float LegendaryPoints() {
    const SnomonData* data = SnomonData::instance();
    return data ? data->MinPoints(R::Legendary) : 0.0f;
}

// The tier by points alone. A special snowman changes m_rarityOfSnoMon and not this result, so the
// bar and the effects follow the points.
R SnowmanTier(int32_t score) {
    const SnomonData* data = SnomonData::instance();
    return data ? data->GetRarityForScore(score) : R::Cute;
}

UIScreenManager* SceneScreens() { return UIScreenManager::Instance.get(); }

// The subscriber state as the video rewards read it.
bool SubscriberNow() { return EliteSubController::SubscriberState(); }

void SetTextAlpha(Text* t, float a) {
    if (t) t->color.a = a;
}

} // namespace

// ---- the rules ----

float ViriDezuAnimation::GetBaseBlockMultiplier() const { return static_cast<float>(EnumToInt(BlockHome(BottomBlock)) + 1); }

// Points of one block. The multiplier is the enum value of the bottom block's home biome plus one
// and applies to all three blocks, so BottomBlock must be set before the call. With a biome value
// of 2 it is 3; a base rarity of 0.25 gives a factor of 4 and a rare block a factor of 5, so 3 * 4
// * 5 = 60. A toy on the same bottom block gives 450.
int32_t ViriDezuAnimation::GetScoreForBlock(B bIndex, bool isBonusBlock) const {
    const float m = GetBaseBlockMultiplier();
    // Toys and the candy are worth a flat 150 a biome, cut toward zero.
    if (IsToyOrCandy(bIndex)) return legacy::TruncToInt32(m * 150.0f);
    const Biomes home = BlockHome(bIndex);
    float rarity = 0;
    auto& biomes = BiomeController::BiomeCollection();
    if (auto it = biomes.find(home); it != biomes.end()) rarity = it->second.GetBlockBaseRarityForBiome(bIndex);
    // The scarcer the block, the higher the factor. A rarity of 0, which also stands when the home
    // biome has no entry, cannot be divided by and takes a fixed 10 instead.
    const float rarityFactor = rarity > 0 ? 1.0f / rarity : 10.0f;
    const BlockData* d = BlockCatalog::GetBlockData(bIndex);
    float score = m * rarityFactor * static_cast<float>(d && d->isRareBlock ? 5 : 1);
    // SnowmanScore passes true for the bottom block only, whose home also sets m, so its biome
    // counts twice: a biome value of 2 gives 3 * 3 = 9 before the other factors. Toys and the
    // candy have returned above and get no bonus.
    if (isBonusBlock) {
        const SnomonData* data = SnomonData::instance();
        score *= static_cast<float>(EnumToInt(home) + 1) * (data ? data->biomeHeadMultiplier : 1.0f);
    }
    // Single precision, then to the nearest whole point with halves to even, as the tiers expect.
    return legacy::RoundToInt32(score);
}

// Adds in wrapping 32-bit arithmetic, so an oversized total wraps round instead of being
// undefined, as plain signed overflow is in C++.
int32_t ViriDezuAnimation::SnowmanScore() const {
    int32_t score = legacy::WrappingAdd(legacy::WrappingAdd(GetScoreForBlock(BottomBlock, true), GetScoreForBlock(MiddleBlock, false)),
                                        GetScoreForBlock(TopBlock, false));
    // The candy multiplies the whole sum and not just its own points, and only as the top block:
    // 30 + 20 + 150 = 200 becomes 4000.
    if (TopBlock == B::WinterCandy) score = legacy::WrappingMul(score, 20);
    return score;
}

// Indexed by the enum value, with a bounds check. A tier outside the table reads as not yet built,
// and UnlockSnoMonEvent leaves it so.
bool ViriDezuAnimation::HasUnlockedSnoMonEvent(R r) {
    const size_t i = static_cast<size_t>(EnumToInt(r));
    return i < SnomonData::snomonUnlocked.size() && SnomonData::snomonUnlocked[i];
}

void ViriDezuAnimation::UnlockSnoMonEvent(R r) {
    const size_t i = static_cast<size_t>(EnumToInt(r));
    if (i < SnomonData::snomonUnlocked.size()) SnomonData::snomonUnlocked[i] = true;
}

// Joins the three names from top to bottom, as in Top:Pumpkin:Middle:Glass:Bottom:Gold.
std::string ViriDezuAnimation::AnalyticsType(B top, B middle, B bottom) {
    return "Top:" + std::string(EnumName(top)) + ":Middle:" + std::string(EnumName(middle)) + ":Bottom:" + std::string(EnumName(bottom));
}

// Looks only and changes nothing. It gathers all that is lacking instead of stopping at the first
// find, and ShowFailure picks which to tell. Of several missing blocks the lowest in the snowman
// is kept, as the loop runs from the bottom up.
ViriDezuAnimation::BuildCheck ViriDezuAnimation::CheckBuild() const {
    BuildCheck check;
    const SnomonData* data = SnomonData::instance();
    check.builderClosed = !data || !data->HasEveryTier();
    for (B b : {BottomBlock, MiddleBlock, TopBlock})
        if (!check.missingBlock && GameData::GetBlockCount(b) <= 0) check.missingBlock = b;
    check.missingBadges = GameData::GetBlockCount(kBadge) < ItemCost(kBadge, kBadgeCost).cost;
    return check;
}

// Scores the snowman, takes the badges, picks the tier and pays the drops. An empty result means
// no drops were paid, with the reason in m_check; the score and its tier are stored even then. The
// three blocks must be set first, and the order of the steps matters: check, spend, tier, roll,
// pay.
std::optional<ChestDrops> ViriDezuAnimation::ProcessSpecialCombinations() {
    m_snomonScore = SnowmanScore();
    const R tier = SnowmanTier(m_snomonScore);
    m_rarityOfSnoMon = tier;
    m_check = CheckBuild();
    // Nothing is spent, set or paid before the build is known to be sound.
    if (!m_check.ok()) return std::nullopt;
    // The spend can still refuse after CheckBuild has counted the badges. That is reported as
    // missing badges, so ShowFailure has a reason to show.
    if (!GameData::AttemptToSpendCurrency(ItemCost(kBadge, kBadgeCost), "BuildSnomonBadge")) {
        m_check.missingBadges = true;
        return std::nullopt;
    }
    // Judged by points, before a special tier can take over below, so a special snowman with
    // enough points earns this as well.
    if (tier == R::Legendary) Achievements::GetAchievement(Achievements::AcIds::SnoMonBuilder, false);

    const auto anywhere = [this](B b) { return AnyBlockPresent(b); };
    const std::array<B, 3> blocks{TopBlock, MiddleBlock, BottomBlock};
    const auto allAmong = [&blocks](const auto& set) {
        return std::all_of(blocks.begin(), blocks.end(),
                           [&set](B b) { return std::find(std::begin(set), std::end(set), b) != std::end(set); });
    };
    struct Rule {
        bool holds;
        R rarity;
    };
    // Order is priority. The first rule wants its blocks in exact places, GOOD wants all three
    // from its set, and the others accept their block in any place. Take cheese, the cursed book
    // and a third block that meets no rule, with none of the specials built yet: the first such
    // build gives CheddaringCheesemonger, the second AccursedBookkeeper, and the third keeps the
    // tier of its points.
    const Rule rules[] = {
        {TopBlock == B::DuskStone && MiddleBlock == B::DawnStone && BottomBlock == B::Pearl, R::Pearlscent},
        {anywhere(B::Cheese), R::CheddaringCheesemonger},
        {anywhere(B::CursedBook), R::AccursedBookkeeper},
        {allAmong(kGoodBlocks), R::GOOD},
        {anywhere(B::ShinyToy), R::Shiny},
        {anywhere(B::UltronToy), R::Ultra},
        {anywhere(B::LegendaryToy), R::Ender},
        {anywhere(B::DurableToy), R::Strong},
    };
    // The first rule whose special snowman is still to be built takes the tier's place.
    for (const Rule& rule : rules) {
        if (!rule.holds || HasUnlockedSnoMonEvent(rule.rarity)) continue;
        UnlockSnoMonEvent(rule.rarity);
        if (rule.rarity == R::Pearlscent) Achievements::GetAchievement(Achievements::AcIds::RememberPearl, false);
        m_rarityOfSnoMon = rule.rarity;
        // One unlock for each build: without the break, a snowman that meets two rules would use
        // up both at once.
        break;
    }

    // Rolled like a free chest with the snowman's table in place of the chest's; the table is
    // taken away again at once, so the next chest pays its own.
    ChestDrops& roller = GameBalance::gameBalance->ChestDef;
    roller.overrideDropData = SnomonData::GetDropDataForSnowmonRarity(m_rarityOfSnoMon);
    roller.CalculateRolls(ChestSize::free);
    roller.overrideDropData.reset();
    // A copy, so the payout and ShowDrops work from this result and not from the shared ChestDef,
    // which roller refers to.
    std::optional<ChestDrops> roll = roller;

    std::string upper(EnumName(m_rarityOfSnoMon));
    // toupper is defined only for values an unsigned char can hold (and EOF), hence the
    // parameter's type and not plain char.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetTierCaptions(kRarityTermPrefix + upper);
    GameData::handleChestDrops(*roll);
    // The visit cooldown starts only for a build that went through. The extra snowman later sets
    // this timer back to 0.
    GameData::snowmonVisitTimer = GameBalance::gameBalance->papaKlausVisitCooldown;
    return roll;
}

// ---- the build ----

void ViriDezuAnimation::SetBlocks(B topBlock, B middleBlock, B bottomBlock) {
    // A scene that makes way for the one already shown builds nothing.
    if (m_destroyed) return;
    // Stored before anything else, as the looks, the score and the later steps of the bar read
    // these three fields.
    TopBlock = topBlock;
    MiddleBlock = middleBlock;
    BottomBlock = bottomBlock;
    ApplyLooks();
    const std::optional<ChestDrops> roll = ProcessSpecialCombinations();
    m_built = roll.has_value();
    ShowDrops(roll);
    // The blocks fall for a refused build too, whose reason shows at the third landing. This comes
    // after the scoring because the landings read m_built and m_snomonScore.
    StartSnomonDrop();
    if (m_built)
        Analytics::LogEvent(TunnelwightAnalyticsEvent::SeasonalEvent,
                            {{"content", std::string("SnoMonBuilt")}, {"type", AnalyticsType(TopBlock, MiddleBlock, BottomBlock)}});
    else
        Debug::Log("Snowman not built: " +
                   std::string(m_check.missingBlock ? "no " + std::string(EnumName(*m_check.missingBlock)) + " held"
                               : m_check.builderClosed ? "the builder has no tiers"
                                                       : "too few badges"));
}

// Draws from the rows of all biome tables put together, so a block listed in two biomes is twice
// as likely as one listed once. Before that the top has a 1 in 4 chance of being a pumpkin, as
// Next gives 0 to 3 here. With empty tables nothing is built.
void ViriDezuAnimation::SetRandomBlocks() {
    std::vector<B> all;
    for (const auto& [biome, table] : GameBalance::gameBalance->BiomeDef)
        for (const auto& [block, row] : table) all.push_back(block);
    if (all.empty()) return;
    auto& rand = ResourceManager::rand;
    const auto any = [&] { return all[static_cast<size_t>(rand.Next(0, static_cast<int32_t>(all.size())))]; };
    const B top = rand.Next(0, 4) == 1 ? B::Pumpkin : any();
    const B middle = any();
    const B bottom = any();
    SetBlocks(top, middle, bottom);
}

// The array's order matters: its index is the segment number that SegmentPath takes, 0 for the
// bottom. A pumpkin on top wears a random pumpkin face and any other block the googly eyes, so one
// goes off as the other comes on, also when the scene gets new blocks.
void ViriDezuAnimation::ApplyLooks() {
    const std::array<std::pair<Image*, B>, 3> cubes{{{BottomCubeRenderer.get(), BottomBlock},
                                                     {MiddleCubeRenderer.get(), MiddleBlock},
                                                     {TopCubeRenderer.get(), TopBlock}}};
    for (int i = 0; i < 3; ++i)
        if (Image* cube = cubes[static_cast<size_t>(i)].first) cube->sprite = SnowmanArt::SegmentPath(i, cubes[static_cast<size_t>(i)].second);
    const bool pumpkin = TopBlock == B::Pumpkin;
    if (Image* face = FaceRenderer.get()) {
        if (pumpkin && !PumpkinFaceVariations.empty())
            face->sprite = PumpkinFaceVariations[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(PumpkinFaceVariations.size())))];
        if (face->gameObject()->activeSelf() != pumpkin) face->gameObject()->SetActive(pumpkin);
    }
    if (GameObject* eyes = GooglyEyes.get(); eyes && eyes->activeSelf() == pumpkin) eyes->SetActive(!pumpkin);
}

// Hands the drops over to be shown; ProcessSpecialCombinations has already paid them. The chest
// controller is told of a refused build too, since that scene also stays up until a tap.
void ViriDezuAnimation::ShowDrops(const std::optional<ChestDrops>& roll) {
    ChestAnimationNew* chest = chestAnimation.get();
    if (!chest) return;
    if (roll) chest->SetupWithChestData(*roll);
    // Chests granted meanwhile wait behind this opening and open when it ends.
    if (ChestController* chests = ChestController::instance()) chests->ChestOpenInstance = gameObject();
}

// Puts one term on the scene's caption and on the polaroid's. The template makes both transparent,
// so the tier is not given away before Reveal.
void ViriDezuAnimation::SetTierCaptions(const std::string& term) {
    for (const Handle<Text>& caption : {tierText, tierTextPolaroid})
        if (Text* t = caption.get())
            if (auto* loc = t->gameObject()->GetComponent<Localize>()) loc->SetTerm(term);
}

// ---- the bar and the reveal ----

void ViriDezuAnimation::StartSnomonDrop() {
    const Color cute = GetColorForSnomonRarity(R::Cute);
    for (const Handle<Image>& segment : scoreFillbar)
        if (Image* s = segment.get()) {
            s->fillAmount = 0;
            s->color = cute;
        }
    // Points left over from an earlier fall would otherwise lengthen the new middle segment.
    m_barBuffer = 0;
    if (Animation* drop = snowmonDropAnimation.get()) drop->Play();
}

// Gives the points at which a segment starts and ends. Calls must come in the order 0, 1, 2, as
// m_barBuffer hands the bottom's surplus to the middle. With 1000 points for Legendary the caps
// are 600, 800 and 1000: a bottom of 700 gives {0, 600} and carries 100, a middle of 50 then gives
// {600, 750}, and the top starts at 750.
std::pair<int32_t, int32_t> ViriDezuAnimation::SegmentRange(int32_t index) {
    const float top = LegendaryPoints();
    const int32_t bottom = GetScoreForBlock(BottomBlock, true), middle = GetScoreForBlock(MiddleBlock, false);
    const auto cap = [top](int i) { return kSegmentCap[i] * top; };
    const auto clampTo = [](float v, float hi) { return std::clamp(v, 0.0f, hi); };
    switch (index) {
    case 0: {
        int32_t e = bottom;
        if (static_cast<float>(e) > cap(0)) {
            m_barBuffer = static_cast<float>(e) - cap(0);
            e = legacy::TruncToInt32(cap(0));
        }
        return {0, e};
    }
    case 1: {
        // Starts where segment 0 ended: the bottom block's points, held to the same cap.
        const int32_t s = legacy::RoundToInt32(clampTo(static_cast<float>(bottom), cap(0)));
        int32_t e = s + middle + legacy::RoundToInt32(m_barBuffer);
        // What does not fit is carried on to the top segment; what fits is spent.
        m_barBuffer = 0;
        if (static_cast<float>(e) > cap(1)) {
            m_barBuffer = static_cast<float>(e) - cap(1);
            e = legacy::TruncToInt32(cap(1));
        }
        return {s, e};
    }
    case 2: {
        // The top segment ends at the snowman's own score (the candy's factor included), so the
        // bar's last colour is the tier the reveal shows.
        const int32_t s = legacy::RoundToInt32(clampTo(static_cast<float>(bottom + middle), cap(1)));
        const int32_t e = legacy::RoundToInt32(clampTo(static_cast<float>(m_snomonScore), cap(2)));
        // A score that wrapped below zero is clamped to 0 above; the max then keeps the segment
        // from running backwards.
        return {s, std::max(s, e)};
    }
    default: return {0, 0};
    }
}

// Called by the drop clip's events with 0, 1 and 2. A refused build leaves the bar empty and waits
// for the last block to tell why; the face moves on either way.
void ViriDezuAnimation::SnomonBlockLanded(int32_t index) {
    if (m_built) {
        const auto [s, e] = SegmentRange(index);
        FillSegment(index, s, e);
    } else if (index == 2) {
        ShowFailure();
    }
    if (UIViriDezuAnimation* overlay = UIViridezuScript.get()) overlay->ProgressPapaEmote();
}

void ViriDezuAnimation::FillSegment(int32_t index, int32_t s, int32_t e) {
    if (index < 0 || index >= static_cast<int32_t>(scoreFillbar.size())) return;
    Image* segment = scoreFillbar[static_cast<size_t>(index)].get();
    const float top = LegendaryPoints();
    if (!segment || top <= 0) return;
    const float i = static_cast<float>(index);
    // A start uses the same floor as the previous segment's end, so the segments join. With 1000
    // points for Legendary and {600, 750} for the middle, it goes from 0.05 + 0.95 * 0.6 = 0.62,
    // where the bottom segment ended, to 0.1 + 0.9 * 0.75 = 0.775.
    const float from = LerpClamped(i * kSegmentFloor, 1.0f, static_cast<float>(s) / top);
    const float to = LerpClamped((i + 1) * kSegmentFloor, 1.0f, static_cast<float>(e) / top);
    AudioSource* tone = fillToneSource.get();
    // One looping tone serves all three fills, so it starts only when silent. Its pitch climbs
    // from 1 to 3 with the fill, and Reveal stops it.
    if (tone && !tone->isPlaying()) tone->Play();
    const Handle<Image> fill(segment);
    const Handle<AudioSource> toneHandle(tone);
    const Handle<ViriDezuAnimation> self(this);
    auto& tween = Tween::Value(gameObject(), from, to, scoreFillDelay).setEase(Ease::OutQuint).setOnUpdate([fill, toneHandle](float v) {
        if (Image* f = fill.get()) f->fillAmount = v;
        if (AudioSource* t = toneHandle.get()) t->set_pitch(LerpClamped(1, 3, v));
    });
    // Only the top segment leads on, and only when its fill has ended, so the tier shows after the
    // bar has come to rest.
    if (index == 2)
        tween.setOnComplete([self] {
            if (self) self->Reveal();
        });

    // A new tier recolours the whole bar.
    const R before = SnowmanTier(s), after = SnowmanTier(e);
    // Compares the tiers at the two ends. A fill that stays within one tier keeps the colour, and
    // one that passes several goes straight to the colour of the last.
    if (before == after) return;
    const Color a = GetColorForSnomonRarity(before), b = GetColorForSnomonRarity(after);
    // The tween keeps its own copy of the handles and so needs nothing from this object while it
    // runs.
    std::vector<Handle<Image>> segments = scoreFillbar;
    Tween::Value(gameObject(), 0.0f, 1.0f, scoreFillDelay).setEase(Ease::OutQuint).setOnUpdate([segments, a, b](float t) {
        for (const Handle<Image>& h : segments)
            if (Image* img = h.get()) img->color = LerpClampedColor(a, b, t);
    });
    if (tierUpClip) AudioManager::Play(tierUpClip);
}

// Special tiers have no colour here and fall to white, as Cute does. Reveal passes the tier of the
// points instead, so a special snowman begins in that colour before the rainbow takes over.
Color ViriDezuAnimation::GetColorForSnomonRarity(R r) {
    switch (r) {
    case R::Rare: return ResourceManager::qualityRare;
    case R::Epic: return ResourceManager::qualityEpic;
    case R::Legendary: return ResourceManager::qualityLegendary;
    default: return Color::White();
    }
}

// Colour and effects come from the points, while the captions already name m_rarityOfSnoMon: a
// special snowman with Epic points shows its own name in front of the Epic glow.
void ViriDezuAnimation::Reveal() {
    if (UIViriDezuAnimation* overlay = UIViridezuScript.get()) overlay->ShowPolaroidShareAfterDelay(2.0f);
    if (AudioSource* tone = fillToneSource.get()) tone->Stop();
    Text* caption = tierText.get();
    if (caption) caption->transform()->localScale = {0.5f, 0.5f, 1};
    const R t = SnowmanTier(m_snomonScore);
    const Color c = GetColorForSnomonRarity(t);
    // Alpha starts at 0 and belongs to the tween below. The rainbow changes the colour but keeps
    // the alpha it finds, so both can work on the same text.
    for (const Handle<Text>& h : {tierText, tierTextPolaroid})
        if (Text* text = h.get()) text->color = {c.r, c.g, c.b, 0};
    // Special tiers are told apart by enum value alone, so this needs each of them at Pearlscent
    // or above and the ordinary ones below it.
    if (EnumToInt(m_rarityOfSnoMon) >= EnumToInt(R::Pearlscent)) StartCoroutine(TweenRainbowTierText());
    const Handle<Text> scene(tierText), photo(tierTextPolaroid);
    Tween::Value(gameObject(), 0.0f, 1.0f, 0.5f).setEase(Ease::OutQuint).setOnUpdate([scene, photo](float a) {
        SetTextAlpha(scene.get(), a);
        SetTextAlpha(photo.get(), a);
    });
    if (caption) {
        Tween::Scale(caption->gameObject(), {1.1f, 1.1f, 1}, 0.5f).setEase(Ease::OutQuint).setOnComplete([scene] {
            if (Text* t = scene.get()) Tween::Scale(t->gameObject(), {1, 1, 1}, 0.1f).setEase(Ease::OutQuint);
        });
    }
    const std::vector<Handle<GameObject>> effects = t == R::Legendary ? std::vector<Handle<GameObject>>{LegendaryEffect, LegendaryEffectFire}
                                                    : t == R::Epic    ? std::vector<Handle<GameObject>>{EpicEffect}
                                                    : t == R::Rare    ? std::vector<Handle<GameObject>>{RareEffect, Sunglasses}
                                                                      : std::vector<Handle<GameObject>>{CuteEffect};
    for (const Handle<GameObject>& fx : effects)
        if (fx) fx->SetActive(true);
    // Taps do nothing until this has run, which leaves the tier on show for a second before the
    // drops can open.
    StartCoroutine(FinishIntroAfter(1.0f));
}

// A build that did not go names what it lacked, in red, where the tier would have been.
void ViriDezuAnimation::ShowFailure() {
    Text* caption = tierText.get();
    if (!caption) return;
    auto* loc = caption->gameObject()->GetComponent<Localize>();
    auto* params = caption->gameObject()->GetComponent<LocalizationParamsManager>();
    // The block's name goes in before the term is set, so the sentence has it when the text is
    // made.
    if (m_check.missingBlock && params) params->SetParameterValue(Localizer::ITEM_KEY, Localizer::GetLocalString(*m_check.missingBlock), false);
    // One reason is told, in this order: a closed builder, a missing block, too few badges. A
    // player short of both a block and badges reads of the block.
    const char* term = m_check.builderClosed  ? "SEASONAL_WINTER/BUILDER_CLOSED"
                       : m_check.missingBlock ? "SEASONAL_WINTER/SNOMON_MISSING_BLOCK"
                                              : "SEASONAL_WINTER/SNOMON_MISSING_BADGES";
    if (loc) loc->SetTerm(term);
    caption->color = {1, 0.42f, 0.38f, 1};
    if (CanvasGroup* bar = fillbarFadeGroup.get()) bar->alpha = 0;
    // Needed here as well: OnTap ignores taps until m_introFinished is set, and after a refused
    // build a tap is what closes the scene.
    StartCoroutine(FinishIntroAfter(1.0f));
}

// Has no end of its own and writes the colour on each frame, keeping the alpha, which Reveal fades
// in. With a points HUD it takes the colour from the HUD's cycle; without one it steps through
// rainbowColorWheel by its own index, back to 0 after the last entry.
Routine ViriDezuAnimation::TweenRainbowTierText() {
    size_t own = 0;
    while (true) {
        Color c;
        if (GUI_pointsHUD* hud = GUI_pointsHUD::Instance.get()) {
            c = hud->rainbowColorCycle();
        } else {
            c = GUI_pointsHUD::rainbowColorWheel[own];
            own = (own + 1) % GUI_pointsHUD::rainbowColorWheel.size();
        }
        for (const Handle<Text>& h : {tierText, tierTextPolaroid})
            if (Text* t = h.get()) t->color = {c.r, c.g, c.b, t->color.a};
        co_await NextFrame{};
    }
}

Routine ViriDezuAnimation::FinishIntroAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    m_introFinished = true;
    if (GameObject* hint = tapHint.get()) hint->SetActive(true);
}

// ---- taps and the extra snowman's video ----

void ViriDezuAnimation::OnTap() {
    if (!m_introFinished) return;
    ChestAnimationNew* chest = chestAnimation.get();
    if (!chest) return;
    if (GameObject* hint = tapHint.get(); hint && hint->activeSelf()) hint->SetActive(false);
    // A build that did not go has no drops: the tap closes the scene.
    if (!m_built) {
        chest->EndChestAnimation();
        return;
    }
    // Read before OpenChest can change it: the tap that brings the drops out must not count as the
    // one that follows them. Only a tap made with the drops already shown reaches the offer.
    const bool dropsShown = chest->DropFinished();
    chest->ChestIntroComplete();
    chest->OpenChest();
    // The test on alpha keeps taps made after the fade from starting another one.
    if (CanvasGroup* bar = fillbarFadeGroup.get(); bar && bar->alpha > 0) Tween::Alpha(bar->gameObject(), 0.0f, 0.5f);
    if (!dropsShown) return;
    OfferExtraSnowman();
}

// Offers only while canWatchSnowAd is set, and then only to a subscriber or when a video is ready.
// The flag is cleared before the popup opens, so further taps cannot stack a second offer.
void ViriDezuAnimation::OfferExtraSnowman() {
    const bool subscriber = SubscriberNow();
    if (!SnomonDropData::canWatchSnowAd || !(subscriber || AdsController::IsAdReady(Placement::SnomonExtra))) return;
    SnomonDropData::canWatchSnowAd = false;
    if (subscriber)
        UISimplePopup::CreatePopup("SEASONAL_WINTER/SNOMON_AD_BOOST_TITLE", "SEASONAL_WINTER/SNOMON_AD_BOOST_SUB", false,
                                   &ViriDezuAnimation::ShowAdForExtraSnomon);
    else
        UISimplePopup::CreatePopup_TwoButton("SEASONAL_WINTER/SNOMON_AD_BOOST_TITLE", "SEASONAL_WINTER/SNOMON_AD_BOOST_BODY", false,
                                             &ViriDezuAnimation::ShowAdForExtraSnomon, [] {}, "UI_POPUP/RESPONSE_YES",
                                             "UI_POPUP/RESPONSE_NOTHANKS", true, false);
    // The scene ends while the popup is still open, so the popup's answer is a function that needs
    // no scene object.
    if (ChestAnimationNew* chest = chestAnimation.get()) chest->EndChestAnimation();
}

// Reads the subscription again, since this runs at the player's answer and not when the offer was
// made. A subscriber goes straight to the build screen; setting the visit timer to 0 lifts the
// cooldown that the last build started.
void ViriDezuAnimation::ShowAdForExtraSnomon() {
    if (SubscriberNow()) {
        GameData::snowmonVisitTimer = 0;
        ShowSnomonBuildScreen();
        return;
    }
    // Clicks are blocked from here until the video is over. Both ways out take the block down:
    // OnAdClose itself, and OnAdSuccess by way of AdCleanup.
    if (UIScreenManager* screens = SceneScreens()) screens->RegisterClickBlockSource(kAdBlocker);
    AdsController::Listen(true, Delegate<void(Placement)>(&ViriDezuAnimation::OnAdSuccess), Action(&ViriDezuAnimation::OnAdClose),
                          Action(&ViriDezuAnimation::AdCleanup));
    AdsController::ShowAdForPlacement(Placement::SnomonExtra);
}

// A video watched for another placement grants nothing here. AdCleanup comes first, so this has
// stopped listening before the timer is cleared and the build screen opens.
void ViriDezuAnimation::OnAdSuccess(Placement placement) {
    if (placement != Placement::SnomonExtra) return;
    AdCleanup();
    GameData::snowmonVisitTimer = 0;
    ShowSnomonBuildScreen();
}

void ViriDezuAnimation::OnAdClose() {
    if (UIScreenManager* screens = SceneScreens()) screens->UnregisterClickBlockSource(kAdBlocker);
}

// Names the same three callbacks as the call in ShowAdForExtraSnomon, so that what was added there
// is what gets removed. It ends with OnAdClose to lift the click block too.
void ViriDezuAnimation::AdCleanup() {
    AdsController::Listen(false, Delegate<void(Placement)>(&ViriDezuAnimation::OnAdSuccess), Action(&ViriDezuAnimation::OnAdClose),
                          Action(&ViriDezuAnimation::AdCleanup));
    OnAdClose();
}

void ViriDezuAnimation::ShowSnomonBuildScreen() {
    if (UIScreenManager* screens = SceneScreens()) screens->Show(kBuildScreen);
}

// ---- lifecycle ----

void ViriDezuAnimation::Awake() {
    // One scene at a time: a second one marks itself and goes. Start and SetBlocks test the mark,
    // as both may still be called on this object after Awake; without it the second scene would
    // take badges and pay drops as well.
    if (thisInstance && thisInstance.get() != this) {
        m_destroyed = true;
        Object::Destroy(gameObject());
        return;
    }
    thisInstance = this;
    if (CanvasGroup* polaroid = polaroidButton.get()) polaroid->alpha = 0;
}

void ViriDezuAnimation::Start() {
    if (m_destroyed) return;
    // Next leaves out its upper bound, so the figure shows in one scene out of nine on average.
    if (GameObject* figure = EasterEggRezodivaz.get()) figure->SetActive(ResourceManager::rand.Next(1, 10) == 1);
    // The scene says where to tap itself, once taps open the drops.
    if (ChestAnimationNew* chest = chestAnimation.get())
        if (GameObject* hint = chest->tapOpenTut.get()) Object::Destroy(hint);
}

void ViriDezuAnimation::OnDestroy() {
    // A second scene that makes way must not clear the entry of the one still shown.
    if (thisInstance.get() == this) thisInstance = nullptr;
}

// ---- the scene's template ----

namespace {

// Bottom to top: where each segment rests (from the scene's bottom edge) and its size.
constexpr float kSegmentY[3] = {540, 650, 748};
constexpr Vector2 kSegmentSize[3] = {{180, 144}, {152, 124}, {128, 108}};
// The blocks fall one after another from above the scene, each in kFallSeconds.
constexpr float kDropFrom = 1160, kFirstFall = 0.15f, kFallGap = 0.5f, kFallSeconds = 0.45f;
constexpr const char* kSnowFolder = SnowmanArt::kFolder;

// Places a picture from the bottom centre of its parent, in units of the 540 by 960 layout. It
// takes no taps itself, so they fall through to the backdrop's button.
GameObject* ScenePicture(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at, Vector2 size, Color tint = Color::White()) {
    GameObject* go = ScreenTemplates::Panel(parent, name, 0, 0, 0, 0);
    ScreenTemplates::Place(go, {0.5f, 0}, at, size);
    auto* image = go->GetComponent<Image>();
    image->sprite = sprite;
    image->color = tint;
    image->raycastTarget = false;
    return go;
}

GameObject* HiddenInScene(GameObject* go) {
    go->SetActive(false);
    return go;
}

std::string SnowArt(const std::string& name) { return std::string(kSnowFolder) + name; }

// The three segments drop in turn and bounce; each landing is an event of the clip.
void BuildSnowmanDrop(ViriDezuAnimation& scene, GameObject* body, const std::array<RectTransform*, 3>& segments) {
    auto* animation = body->AddComponent<Animation>();
    animation->playAutomatically = false;
    auto clip = std::make_shared<AnimationClip>();
    // Comes to 0.15 + 2 * 0.5 + 0.45 + 0.05 = 1.65 s. The last block is at rest at 1.6 s, and the
    // spare 0.05 s lets the clip still sample it there.
    clip->length = kFirstFall + 2 * kFallGap + kFallSeconds + 0.05f;
    std::array<Handle<RectTransform>, 3> handles{segments[0], segments[1], segments[2]};
    clip->sample = [handles](GameObject*, float time) {
        for (int i = 0; i < 3; ++i) {
            RectTransform* r = handles[static_cast<size_t>(i)].get();
            if (!r) continue;
            // Progress of this block's own fall, held at 0 before its turn and at 1 after it. The
            // middle block starts at 0.65 s and rests at 1.1 s. At 0 a block hangs at kDropFrom,
            // above the 960 units of the layout, and at 1 it sits at its kSegmentY.
            const float t = std::clamp((time - kFirstFall - kFallGap * static_cast<float>(i)) / kFallSeconds, 0.0f, 1.0f);
            r->anchoredPosition.y = kSegmentY[i] + (kDropFrom - kSegmentY[i]) * (1 - Evaluate(Ease::OutBounce, t));
        }
    };
    const Handle<ViriDezuAnimation> self(&scene);
    // An out-bounce curve first touches its end value at 1 / 2.75, about 0.364 of its time, so
    // events at 0.36 go with the first touch and not with the final rest. They come at about 0.31,
    // 0.81 and 1.31 s.
    for (int i = 0; i < 3; ++i)
        clip->AddEvent({kFirstFall + kFallGap * static_cast<float>(i) + kFallSeconds * 0.36f, "SnomonBlockLanded", [self, i] {
                            if (self) self->SnomonBlockLanded(i);
                        }});
    animation->AddClip(clip, "Drop");
    animation->clip = clip;
    scene.snowmonDropAnimation = animation;
}

// The score bar under the snowman: three segments over one track, the first drawn on top, with
// marks where the top segment ends for a snowman of exactly the Rare and Epic tiers.
void BuildSnowmanBar(ViriDezuAnimation& scene, Transform* root) {
    GameObject* bar = ScreenTemplates::Panel(root, "ScoreBar", 0, 0, 0, 0);
    ScreenTemplates::Place(bar, {0.5f, 0}, {0, 272}, {404, 30});
    bar->GetComponent<Image>()->color = {0.08f, 0.1f, 0.18f, 0.9f};
    bar->GetComponent<Image>()->raycastTarget = false;
    scene.fillbarFadeGroup = bar->AddComponent<CanvasGroup>();
    scene.fillbarFadeGroup->blocksRaycasts = false;
    std::array<Handle<Image>, 3> segments;
    // Built from 2 down to 0 because later children draw over earlier ones. All fills start at the
    // left edge, so the bottom block's fill lies on top and the longer ones show beyond its end.
    // The array still keeps index order, which FillSegment relies on.
    for (int i = 2; i >= 0; --i) {
        GameObject* s = ScreenTemplates::Panel(bar->transform(), "Segment" + std::to_string(i), 0, 0, 0, 0);
        RectOf(s)->StretchToParent();
        RectOf(s)->set_offsetMin({3, 3});
        RectOf(s)->set_offsetMax({-3, -3});
        auto* image = s->GetComponent<Image>();
        image->type = Image::Type::Filled;
        image->fillMethod = Image::FillMethod::Horizontal;
        image->fillAmount = 0;
        image->raycastTarget = false;
        segments[static_cast<size_t>(i)] = image;
    }
    scene.scoreFillbar.assign(segments.begin(), segments.end());
    if (const SnomonData* data = SnomonData::instance(); data && data->MinPoints(R::Legendary) > 0)
        for (R tier : {R::Rare, R::Epic}) {
            // The same mapping as FillSegment uses for the end of segment 2, so fill and mark
            // agree. A Rare tier at a fifth of the Legendary points would be marked at 0.15 + 0.85
            // * 0.2 = 0.32 of the width. The test above keeps the division from meeting a zero.
            const float at = LerpClamped(3 * kSegmentFloor, 1.0f, data->MinPoints(tier) / data->MinPoints(R::Legendary));
            GameObject* mark = ScreenTemplates::Panel(bar->transform(), std::string("Mark") + std::string(EnumName(tier)), 0, 0, 0, 0);
            ScreenTemplates::Place(mark, {at, 0.5f}, {0, 0}, {3, 40});
            mark->GetComponent<Image>()->color = ViriDezuAnimation::GetColorForSnomonRarity(tier);
            mark->GetComponent<Image>()->raycastTarget = false;
        }
}

// Papa Klawz, the flash and the share button, over everything.
void BuildSnowmanOverlay(ViriDezuAnimation& scene, Transform* root, GameObject* tapHint) {
    GameObject* overlayRoot = CreateUIObject("Overlay", root);
    RectOf(overlayRoot)->StretchToParent();
    auto* overlay = overlayRoot->AddComponent<UIViriDezuAnimation>();
    scene.UIViridezuScript = overlay;
    for (int i = 0; i < SnowmanArt::kPapaEmotes; ++i) overlay->PapaEmotes.push_back(SnowArt("Papa" + std::to_string(i)));
    // Emote 0 is on show before anything lands; the three landings then move on to 1, 2 and 3.
    GameObject* papa = ScenePicture(overlayRoot->transform(), "PapaKlawz", overlay->PapaEmotes.front(), {-198, 880}, {108, 108});
    overlay->PapaFaceRect = RectOf(papa);
    overlay->PapaFaceImg = papa->GetComponent<Image>();
    overlay->PapaPopAni = papa->AddComponent<UIPopColorAnimation>();

    GameObject* share = ScreenTemplates::ButtonWithLabel(overlayRoot->transform(), "ShareButton", "SEASONAL_WINTER/SNOMON_SHARE", 0, 0, 124, 46);
    ScreenTemplates::Place(share, {0.5f, 0}, {176, 322}, {124, 46});
    share->GetComponent<Image>()->color = {0.24f, 0.5f, 0.86f, 1};
    auto* shareGroup = share->AddComponent<CanvasGroup>();
    shareGroup->alpha = 0;
    // Transparency alone would not stop taps: the hidden button would catch those meant for the
    // backdrop. PolaroidAfter turns both flags on when the flash is full.
    shareGroup->interactable = shareGroup->blocksRaycasts = false;
    overlay->shareButton = shareGroup;
    overlay->shareButtonAni = share->AddComponent<UIPopColorAnimation>();

    // Added after the share button, so the white covers the button while it appears. It lets taps
    // through at any alpha.
    GameObject* flash = ScreenTemplates::Panel(overlayRoot->transform(), "Flash", 0, 0, 0, 0);
    RectOf(flash)->StretchToParent();
    flash->GetComponent<Image>()->raycastTarget = false;
    auto* flashGroup = flash->AddComponent<CanvasGroup>();
    flashGroup->alpha = 0;
    flashGroup->blocksRaycasts = false;
    overlay->flash = flashGroup;
    // Copies the handle as it stands now, so BuildSnowmanScene has to make the polaroid before it
    // calls this.
    overlay->polaroid = scene.polaroidButton;

    auto* capture = overlayRoot->AddComponent<ScreenCapture>();
    capture->shareText = "My snowman in Tunnelwight";
    capture->hideWhileCapturing = {share, tapHint};
    overlay->screenCapScript = capture;
    share->GetComponent<Button>()->onClick.Add(Action(capture, &ScreenCapture::Share));
    // The button's own label tells how the sharing went. The handle is tested in the callback
    // because the result may come after the scene has gone.
    const Handle<Localize> label(share->GetComponentInChildren<Localize>());
    capture->OnShared.Add(Delegate<void(bool)>::Anonymous([label](bool shared) {
        if (Localize* l = label.get()) l->SetTerm(shared ? "SEASONAL_WINTER/SNOMON_SHARED" : "SEASONAL_WINTER/SNOMON_SHARE_FAILED");
    }));
    overlay->polaroidSound = Resources::Load<AudioClip>("Audio/Seasonal/SnowmanPolaroid");
}

GameObject* BuildSnowmanScene(Transform* parent) {
    GameObject* root = CreateUIObject("SnowmanScene", parent);
    // Inactive while the parts are made and wired, so that nothing of a half-built scene shows.
    root->SetActive(false);
    RectOf(root)->StretchToParent();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 50;  // over the screens and the HUD, as a chest opening
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 1;  // laid out top to bottom: the whole height shows in any window
    root->AddComponent<GraphicRaycaster>();
    auto* chest = root->AddComponent<ChestAnimationNew>();
    chest->canvasRoot = RectOf(root);
    auto* scene = root->AddComponent<ViriDezuAnimation>();
    scene->chestAnimation = chest;
    Transform* t = root->transform();

    // The sky takes every tap that nothing above it takes.
    GameObject* backdrop = ScreenTemplates::Panel(t, "Backdrop", 0, 0, 0, 0);
    RectOf(backdrop)->StretchToParent();
    backdrop->GetComponent<Image>()->sprite = SnowArt("Backdrop");
    backdrop->AddComponent<Button>()->onClick.Add(Action(scene, &ViriDezuAnimation::OnTap));
    scene->EasterEggRezodivaz = HiddenInScene(ScenePicture(t, "Rezodivaz", SnowArt("Rezodivaz"), {-200, 420}, {60, 72}));

    // Behind the snowman: the glows and the fire.
    scene->LegendaryEffect = HiddenInScene(ScenePicture(t, "LegendaryGlow", SnowArt("Glow"), {0, 640}, {470, 470}, {1, 0.78f, 0.2f, 0.9f}));
    scene->EpicEffect = HiddenInScene(ScenePicture(t, "EpicGlow", SnowArt("Glow"), {0, 640}, {440, 440}, {0.72f, 0.36f, 1, 0.85f}));
    scene->LegendaryEffectFire = HiddenInScene(ScenePicture(t, "LegendaryFire", SnowArt("Flames"), {0, 520}, {420, 250}));

    GameObject* body = CreateUIObject("Snowman", t);
    RectOf(body)->StretchToParent();
    std::array<RectTransform*, 3> segments{};
    const char* names[3] = {"Bottom", "Middle", "Top"};
    for (int i = 0; i < 3; ++i) {
        GameObject* s = ScenePicture(body->transform(), names[i], "", {0, kDropFrom}, kSegmentSize[i]);
        segments[static_cast<size_t>(i)] = RectOf(s);
    }
    scene->BottomCubeRenderer = segments[0]->gameObject()->GetComponent<Image>();
    scene->MiddleCubeRenderer = segments[1]->gameObject()->GetComponent<Image>();
    scene->TopCubeRenderer = segments[2]->gameObject()->GetComponent<Image>();
    // The eyes, the pumpkin face and the sunglasses are children of the top segment, so they fall
    // and bounce with it.
    Transform* head = segments[2];
    GameObject* eyes = ScreenTemplates::Panel(head, "GooglyEyes", 0, 0, 0, 0);
    RectOf(eyes)->StretchToParent();
    eyes->GetComponent<Image>()->sprite = SnowArt("Face/Googly");
    eyes->GetComponent<Image>()->raycastTarget = false;
    scene->GooglyEyes = eyes;
    GameObject* face = ScreenTemplates::Panel(head, "PumpkinFace", 0, 0, 0, 0);
    RectOf(face)->StretchToParent();
    face->GetComponent<Image>()->raycastTarget = false;
    scene->FaceRenderer = face->GetComponent<Image>();
    face->SetActive(false);
    for (int i = 0; i < SnowmanArt::kPumpkinFaces; ++i) scene->PumpkinFaceVariations.push_back(SnowArt("Face/Pumpkin" + std::to_string(i)));
    GameObject* glasses = ScreenTemplates::Panel(head, "Sunglasses", 0, 14, 112, 40);
    glasses->GetComponent<Image>()->sprite = SnowArt("Sunglasses");
    glasses->GetComponent<Image>()->raycastTarget = false;
    scene->Sunglasses = HiddenInScene(glasses);
    BuildSnowmanDrop(*scene, body, segments);

    // The polaroid the flash leaves around the snowman, with the tier on its band.
    GameObject* polaroid = CreateUIObject("Polaroid", t);
    RectOf(polaroid)->StretchToParent();
    // Awake sets this group's alpha to 0, and the overlay shows it once the flash is full.
    scene->polaroidButton = polaroid->AddComponent<CanvasGroup>();
    scene->polaroidButton->blocksRaycasts = false;
    ScenePicture(polaroid->transform(), "Frame", SnowArt("Polaroid"), {0, 590}, {340, 480});
    GameObject* ribbon = ScenePicture(polaroid->transform(), "Ribbon", "", {0, 402}, {230, 42}, {0.14f, 0.16f, 0.26f, 1});
    GameObject* photoCaption = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(ribbon->transform(), "Tier", "", 24));
    RectOf(photoCaption)->StretchToParent();
    photoCaption->GetComponent<Text>()->raycastTarget = false;
    scene->tierTextPolaroid = photoCaption->GetComponent<Text>();
    photoCaption->GetComponent<Text>()->color.a = 0;  // until the reveal

    // In front of it and its polaroid: the sparkles and the hearts.
    scene->RareEffect = HiddenInScene(ScenePicture(t, "RareSparkles", SnowArt("Sparkles"), {0, 650}, {420, 420}));
    scene->CuteEffect = HiddenInScene(ScenePicture(t, "CuteHearts", SnowArt("Hearts"), {0, 770}, {330, 250}));

    BuildSnowmanBar(*scene, t);
    LocalizationParamsManager* params = nullptr;
    // A label with parameters, because ShowFailure puts the name of the missing block into this
    // text.
    GameObject* caption = ScreenTemplates::FitToOneLine(ScreenTemplates::ParamLabel(t, "Tier", "", 40, &params));
    ScreenTemplates::Place(caption, {0.5f, 0}, {20, 880}, {250, 58});
    caption->GetComponent<Text>()->raycastTarget = false;
    caption->GetComponent<Text>()->color.a = 0;
    scene->tierText = caption->GetComponent<Text>();
    GameObject* oneOff = HiddenInScene(ScreenTemplates::Label(t, "OneOff", "", 22));
    ScreenTemplates::Place(oneOff, {0.5f, 0}, {0, 830}, {440, 30});
    scene->oneOffText = oneOff->GetComponent<Text>();
    GameObject* hint = HiddenInScene(ScreenTemplates::FitToOneLine(ScreenTemplates::Label(t, "TapHint", "SEASONAL_WINTER/SNOMON_TAP", 24)));
    ScreenTemplates::Place(hint, {0.5f, 0}, {0, 214}, {440, 34});
    hint->GetComponent<Text>()->color = {1, 0.92f, 0.5f, 1};
    hint->GetComponent<Text>()->raycastTarget = false;
    scene->tapHint = hint;

    // The drops fly out of the snowman and settle in the grid below it.
    ChestAnimationNew::BuildCardParts(*chest, root, {0, 0}, 72);
    GameObject* spawn = CreateUIObject("ChestItemSpawnPoint", t);
    ScreenTemplates::Place(spawn, {0.5f, 0}, {0, kSegmentY[1]}, {0, 0});
    chest->chestItemSpawnPoint = RectOf(spawn);

    BuildSnowmanOverlay(*scene, t, hint);

    auto* tone = root->AddComponent<AudioSource>();
    tone->playOnAwake = false;
    tone->set_loop(true);
    tone->set_clip(Resources::Load<AudioClip>("Audio/Seasonal/SnowmanFill"));
    scene->fillToneSource = tone;
    scene->tierUpClip = Resources::Load<AudioClip>("Audio/Seasonal/SnowmanTierUp");

    // Switched on only now that the fields are filled: Awake needs polaroidButton, and Start needs
    // the hidden figure and the chest.
    root->SetActive(true);
    return root;
}

} // namespace

// Registers the building function and not a built scene, so the parts above are made when the
// template is used.
void ViriDezuAnimation::RegisterTemplates() {
    SnowmanArt::Register();
    Resources::RegisterTemplate(kTemplatePath, BuildSnowmanScene);
}
