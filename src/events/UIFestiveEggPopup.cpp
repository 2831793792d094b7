/*
 * Runs the popup in which a player cracks one egg of a bundle of three, or opens all three after a
 * video. A new bundle either opens the screen or is added to the pending count when the screen is
 * already up. A tap or a finished video pays out at once, and the animator then calls back into
 * the popup to show what was paid. The last burst shown schedules the cleanup, and the destroyed
 * popup either returns an unused bundle to the pending count or has the next one looked for.
 * Statics reach the open popup through a single instance handle.
 */
#include "events/UIFestiveEggPopup.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/Common.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "events/EventArt.h"
#include "fx/EffectArt.h"
#include "mining/BlockCatalog.h"
#include "progression/RecordsController.h"
#include "state/GameDataChests.h"
#include "state/GameDataEvents.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"
#include "store/EliteSubController.h"
#include "ui/InputController.h"
#include "ui/PopupLook.h"
#include "ui/ScreenTemplates.h"
#include "ui/UITextInfoModal.h"

using namespace engine;

// ---- index ----
//  opening a bundle      CreateFestiveEgg, CreateFestiveEggFromUI, Start
//  cracking              EggSelected, CarrotBurst, TweenOutItem, Cleanup
//  the video             AdOptionClicked and its callbacks
//  template              the basket, the eggs and the animator's states

namespace {

constexpr float kItemScale = 1.5f;

// Calls an animation event once as a state's normalised time passes it.
struct AnimationEvents {
    std::vector<std::pair<float, std::function<void()>>> at;
    // Starting at -1 lets an event placed at time 0 fire as well.
    float last = -1;
    // Fires what lies after the last time and up to the current one, so a slow frame skips
    // nothing: going from 0.15 to 0.45 calls the events at 0.2 and at 0.4.
    void operator()(float t) {
        if (t < last) last = -1;  // the state was entered again
        for (auto& [when, call] : at)
            if (last < when && when <= t) call();
        last = t;
    }
};

// The subscriber state as the other video rewards read it: subscribed now or at the last save.
bool IsSubscriber() { return EliteSubController::SubscriberState(); }

// The work after a popup is gone outlives it: the game's root hosts it, else the screens.
void AfterSeconds(float seconds, std::function<void()> call) {
    // With neither host present the call is dropped.
    if (GameLogic* root = GameLogic::Instance()) {
        root->StartCoroutineWithDelay(std::move(call), seconds);
        return;
    }
    if (UIScreenManager* screens = UIScreenManager::Instance.get()) {
        // The delay and the call are passed as parameters because a coroutine keeps its parameters
        // in its own frame, while captures would die with this temporary lambda.
        screens->StartCoroutine([](float s, std::function<void()> c) -> Routine {
            co_await WaitForSeconds{s};
            c();
        }(seconds, std::move(call)));
    }
}

} // namespace

// ---- opening a bundle ----

void UIFestiveEggPopup::CreateFestiveEgg() {
    // There are three outcomes: the screen is not up and opens, the popup on screen is spent and
    // makes way for the new bundle, or the popup is still in use and the bundle just adds to the
    // pending count.
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (screens && !screens->ScreenExistsInStack(kName)) {
        screens->Show(kName);
        return;
    }
    UIScreen* shown = screens ? screens->LoadedScreen(kName) : nullptr;
    auto* popup = shown ? shown->GetComponent<UIFestiveEggPopup>() : nullptr;
    // LastEggBroken is set with the final burst, so during the remaining flight of the items a new
    // bundle replaces the popup instead of waiting for the cleanup.
    if (popup && popup->LastEggBroken) {
        // The new bundle waits with the pending ones until the spent one has gone at the end of
        // the frame, so a save (or the game's end) meanwhile keeps it.
        GameData::eggBundlesPending = engine::legacy::SaturateToInt32(static_cast<int64_t>(GameData::eggBundlesPending) + 1);
        popup->RemoveSelf();
        // The screen manager hosts this routine, because one started on the popup would go with
        // it.
        screens->StartCoroutine([]() -> Routine {
            co_await WaitForEndOfFrame{};
            GameData::CheckForPendingEggBundlesToShow();
        }());
        return;
    }
    // A bundle still to crack is on screen: this one waits with the pending bundles, which the
    // popup opens as it goes.
    GameData::eggBundlesPending = engine::legacy::SaturateToInt32(static_cast<int64_t>(GameData::eggBundlesPending) + 1);
}

// Counts the bundle on screen as long as no egg of it was taken; from then on it is spent.
int32_t UIFestiveEggPopup::BundlesOnScreen() {
    const UIFestiveEggPopup* popup = _instance.get();
    return popup && popup->m_holdsBundle && !popup->Taken() ? 1 : 0;
}

void UIFestiveEggPopup::ForgetBundleOnScreen() {
    // With the flag cleared, BundlesOnScreen reports 0 and OnDestroy no longer returns the bundle
    // to the pending count.
    if (UIFestiveEggPopup* popup = _instance.get()) popup->m_holdsBundle = false;
}

void UIFestiveEggPopup::CreateFestiveEggFromUI(Struts::EasterEggUILocations uiLoc) {
    const auto i = static_cast<size_t>(uiLoc);
    // The location is set as found before the progress text is made, so the message already counts
    // this egg. An index outside the list marks nothing, yet the bundle still opens.
    if (i < GameData::easterUIEggsCollected.size()) GameData::easterUIEggsCollected[i] = true;
    AudioManager::Play(ResourceManager::AudioLabel::CheeseFinding);
    CreateFestiveEgg();
    UITextInfoModal::CreateModal(HiddenEggsCollectedProgress() + " " + LocalizationManager::GetTranslation("UI_POPUP/EGGBUNDLE_PROGRESS"));
}

// Three set flags in a list of five read as "3/5".
std::string UIFestiveEggPopup::HiddenEggsCollectedProgress() {
    int32_t found = 0;
    for (bool f : GameData::easterUIEggsCollected) found += f ? 1 : 0;
    return std::to_string(found) + "/" + std::to_string(GameData::easterUIEggsCollected.size());
}

void UIFestiveEggPopup::Awake() {
    UIScreen::Awake();
    // The static functions and the animator's EggSelected step find the open popup through this
    // handle.
    _instance = this;
}

void UIFestiveEggPopup::Start() {
    UIScreen::Start();
    EggsShown = true;
    // In landscape the basket moves so that its right edge ends at 0.3 of the screen's width from
    // the anchor: at a width of 1280 and a basket of 420, x = 384 - 210 = 174.
    if (RectTransform* basket = BundlePosition.get(); basket && UIScreenManager::IsLandscape())
        basket->anchoredPosition.x = static_cast<float>(Screen::width) * 0.6f * 0.5f - basket->rect().width * 0.5f;
    // Shuffling and then taking textures from the front gives the eggs different pictures; the
    // template supplies four for three eggs, so one stays unused.
    Brelvox::Common::Shuffle(EggTextures);
    for (size_t i = 0; i < EggImages.size() && i < EggTextures.size(); ++i)
        if (Image* egg = EggImages[i].get()) egg->sprite = EggTextures[i];
    // A player's first two eggs come plain and without the video.
    if (RecordsController::GetIntRecord(Record::FestiveEggs) < 2) return;

    // The double roll comes first, and the single one is made only when it fails, so a bundle
    // holds none, one or two golden eggs. For a double the roll picks the egg that stays plain: 1
    // leaves gold at 0 and 2.
    if (ResourceManager::RollForChance(DOUBLEGOLD_EGG_CHANCE)) {
        const int32_t plain = ResourceManager::rand.Next(0, 3);
        for (int32_t i = 0; i < 3; ++i)
            if (i != plain) goldPositions.push_back(i);
    } else if (ResourceManager::RollForChance(GOLD_EGG_CHANCE)) {
        goldPositions.push_back(ResourceManager::rand.Next(0, 3));
    }
    // This has to follow the texture loop above, which would otherwise paint over the golden
    // pictures.
    ShowGoldenEggs();

    if (IsSubscriber()) {
        // A subscriber gets the offer whether or not a video is ready, because AdOptionClicked
        // pays without showing one.
        AdEnabled = true;
        if (GameObject* elite = EliteAdImage.get()) elite->SetActive(true);
    } else {
        AdEnabled = AdsController::IsAdReady(AdsController::AdPlacements::EggPlacement);
    }
    if (AdEnabled) {
        if (CanvasGroup* a = AdArea1.get()) a->alpha = 1;
        if (CanvasGroup* a = AdAreaInteractable.get()) {
            a->alpha = 1;
            a->interactable = true;
            a->blocksRaycasts = true;
        }
    }
}

// Each index is checked against both lists on its own, so a missing picture or shine leaves the
// other one working.
void UIFestiveEggPopup::ShowGoldenEggs() {
    for (int32_t g : goldPositions) {
        if (static_cast<size_t>(g) < EggImages.size())
            if (Image* egg = EggImages[static_cast<size_t>(g)].get()) egg->sprite = GoldenEggTexture;
        if (static_cast<size_t>(g) < GoldEggEffects.size())
            if (GameObject* shine = GoldEggEffects[static_cast<size_t>(g)].get()) shine->SetActive(true);
    }
}

void UIFestiveEggPopup::OnDestroy() {
    UIScreen::OnDestroy();
    EggsShown = false;
    // The ad events are static, so the popup must leave them before it is gone.
    SubscribeAds(false);
    // An unused bundle goes back to the pending count and the function ends there; otherwise the
    // check for the next pending bundle follows shortly after.
    if (m_holdsBundle && !Taken()) {
        // Closed before an egg was taken (the back key, a return to the main screen, the game's
        // end): the bundle waits with the pending ones for the next one to open, not at once
        // over what the player went back to.
        GameData::eggBundlesPending = engine::legacy::SaturateToInt32(static_cast<int64_t>(GameData::eggBundlesPending) + 1);
        return;
    }
    // The delayed check is hosted outside this popup, whose own routines end with it.
    AfterSeconds(0.25f, [] { GameData::CheckForPendingEggBundlesToShow(); });
}

// ---- cracking ----

void UIFestiveEggPopup::EggTapped(int32_t eggIndex) {
    Animator* animator = EggAnimator.get();
    // A tap counts just while the eggs are idle, none was taken and no video was asked for. The
    // animator state alone would not do, since it stays "Idle" while the video is awaited.
    if (!animator || Taken() || animator->currentStateName() != "Idle" || animator->GetBool("AdClicked")) return;
    if (eggIndex < 0 || eggIndex > 2) return;
    m_picked = true;
    // The reward is credited before the animation, so closing the popup during the crack loses
    // nothing. CarrotBurst later only shows it.
    PayEgg(eggIndex);
    WithdrawVideo();
    // Trigger "Egg1" leads to the state "EggClicked1", whose exit calls EggSelected(1) before the
    // crack plays.
    animator->SetTrigger("Egg" + std::to_string(eggIndex));
}

void UIFestiveEggPopup::EggSelected(int32_t n) {
    // The index is stored even when the function returns early, because CarrotBurst(-1) reads it
    // later. For egg 0 nothing else is needed: the first picture and its shine are already its
    // own.
    ChosenEggIndex = n;
    UIFestiveEggPopup* popup = _instance.get();
    if (!popup || n < 1 || static_cast<size_t>(n) >= popup->EggImages.size() || popup->EggImages.empty()) return;
    // The crack plays on the first egg's picture.
    Image* first = popup->EggImages[0].get();
    if (Image* picked = popup->EggImages[static_cast<size_t>(n)].get(); first && picked) first->sprite = picked->sprite;
    // The crack plays in the first egg's place, so the shine there must match the picked egg: it
    // goes on for a golden pick and off for a plain one.
    const bool golden = std::find(popup->goldPositions.begin(), popup->goldPositions.end(), n) != popup->goldPositions.end();
    if (!popup->GoldEggEffects.empty())
        if (GameObject* shine = popup->GoldEggEffects[0].get()) shine->SetActive(golden);
}

// Items start at the basket's position. Without a parent there is no item, and TweenOutItem
// accepts the null.
GameObject* UIFestiveEggPopup::MakeFlyingImage(const std::string& sprite, float scale) {
    RectTransform* parent = CarrotParent.get();
    if (!parent) return nullptr;
    GameObject* go = CreateUIObject("Flying", parent);
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->raycastTarget = false;
    go->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    RectTransform* rt = RectOf(go);
    rt->sizeDelta = {40 * scale, 40 * scale};
    if (RectTransform* basket = BundlePosition.get()) rt->anchoredPosition = basket->anchoredPosition;
    return go;
}

// True from the first sign that the bundle is used: a pick, the opening of all, a paid egg or the
// final burst. Taps, the video and the return to the pending count all depend on it, so a bundle
// cannot be used twice.
bool UIFestiveEggPopup::Taken() const {
    return m_picked || m_allOpened || LastEggBroken || m_eggPaid[0] || m_eggPaid[1] || m_eggPaid[2];
}

// Rolls and credits one egg, at most once, and keeps the result in m_payout for CarrotBurst to
// show. Both the tap path and the video path pay here before their animation starts.
void UIFestiveEggPopup::PayEgg(int32_t egg) {
    if (egg < 0 || egg > 2 || m_eggPaid[egg]) return;
    m_eggPaid[egg] = true;
    EggPayout& paid = m_payout[egg];
    paid.carrots = ResourceManager::rand.Next(EGG_CARROT_LOW, EGG_CARROT_HIGH);
    RecordsController::IncrementRecord(Record::FestiveEggs);
    paid.stackable = ResourceManager::RollForChance(EGG_STACKABLE_CHANCE);
    const size_t ears = static_cast<size_t>(SeasonalTreasure::BunnyEars);
    // Ownership is read afresh for each egg, so when all three open, ears won by one egg stop the
    // next from rolling for them.
    const bool ownsEars = ears < GameData::seasonalTreasures.size() && GameData::seasonalTreasures[ears];
    // The record already includes this egg, so without the ears the rare item is certain from the
    // 201st egg on.
    if (!ownsEars)
        paid.rare = ResourceManager::RollForChance(EGG_RAREITEM_CHANCE) || RecordsController::GetIntRecord(Record::FestiveEggs) > 200;
    if (std::find(goldPositions.begin(), goldPositions.end(), egg) != goldPositions.end()) {
        RecordsController::IncrementRecord(Record::GoldFestiveEggs);
        // A golden egg replaces the plain carrot count instead of adding to it, and gives the
        // stackable item a second roll if the first one failed.
        paid.carrots = ResourceManager::rand.Next(EGG_CARROT_GOLD_LOW, EGG_CARROT_GOLD_HIGH);
        if (!paid.stackable) paid.stackable = ResourceManager::RollForChance(EGG_STACKABLE_CHANCE);
    }
    GameData::AddBlockToInventory(BlockIndex::Carrot, paid.carrots, false, 0);
    if (paid.stackable) GameData::AwardUnlockableSeasonalItem(SeasonalItem::RabbitsFoot);
    // When the treasure list is too short to hold the ears, the prize is dropped here, which also
    // protects the write below.
    paid.rare = paid.rare && ears < GameData::seasonalTreasures.size();
    if (paid.rare) {
        GameData::seasonalTreasures[ears] = true;
        GameData::updatePPS();  // a treasure raises the picks per second
    }
}

void UIFestiveEggPopup::CarrotBurst(int32_t eggIndex) {
    // In the opening of all eggs the third burst ends the bundle. An index of -1 stands for the
    // picked egg, which is always the last because a pick opens just one.
    bool last = eggIndex == 2;
    if (eggIndex == -1) {
        eggIndex = ChosenEggIndex.value_or(0);
        last = true;
    }
    // An egg is shown once, and nothing more once the bundle is spent.
    if (LastEggBroken || eggIndex < 0 || eggIndex > 2 || m_eggShown[eggIndex]) return;
    m_eggShown[eggIndex] = true;
    PayEgg(eggIndex);
    const EggPayout& paid = m_payout[eggIndex];

    // From 13 carrots on the spacing is halved to keep the show short: 12 carrots end at 1.5 + 11
    // * 0.2 = 3.7 s, and 20 end at 1.5 + 19 * 0.1 = 3.4 s.
    const float spacing = paid.carrots < 13 ? 0.2f : 0.1f;
    float lastDelay = 0;
    for (int32_t i = 0; i < paid.carrots; ++i) {
        lastDelay = 1.5f + static_cast<float>(i) * spacing;
        TweenOutItem(MakeFlyingImage(CarrotImage, 1), lastDelay);
    }
    // Prizes leave one second after the last carrot. With 12 carrots that is 4.7 s, and the
    // cleanup follows at 5.2 s.
    const float itemDelay = paid.carrots == 0 ? 2.5f : lastDelay + 1.0f;
    if (paid.stackable) {
        TweenOutItem(MakeFlyingImage(StackableItem, kItemScale), itemDelay);
        AudioManager::Play(ResourceManager::AudioLabel::ChestItem, itemDelay);
    }
    if (paid.rare) {
        TweenOutItem(MakeFlyingImage(RareItem, kItemScale), itemDelay);
        AudioManager::Play(ResourceManager::AudioLabel::ChestItemSpecial, itemDelay);
    }
    if (last) {
        // Set before the cleanup wait, so a bundle arriving during the flights sees this popup as
        // spent.
        LastEggBroken = true;
        Cleanup(itemDelay + 0.5f);
    }
}

// The item flies out, turns for half a second and then rests; the delay holds back just its
// growing, fading and sound. Differing delays thus make the items leave one after another.
void UIFestiveEggPopup::TweenOutItem(GameObject* item, float delay) {
    if (!item) return;
    const float w = BundlePosition ? BundlePosition->rect().width : 200.0f;
    const Vector2 centre = BundlePosition ? BundlePosition->anchoredPosition : Vector2{};
    // The distance is a random 10 to 35 percent of the basket's width, so for 420 it lies between
    // 42 and 147 units, in any direction.
    const float distance = w * (0.1f + 0.25f * Random::value());
    const float angle = Random::value() * 6.2831853f;
    const Vector2 to{centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)};
    // The update callback holds a handle and not a pointer, since the item may be destroyed while
    // the tween still runs.
    Handle<RectTransform> rt(RectOf(item));
    const Vector2 from = rt->anchoredPosition;
    Tween::Value(item, Vector3{from.x, from.y, 0}, Vector3{to.x, to.y, 0}, 0.5f).setEase(Ease::OutCirc).setOnUpdateVector([rt](Vector3 v) {
        if (RectTransform* r = rt.get()) r->anchoredPosition = {v.x, v.y};
    });
    const float turn = 60.0f + 165.0f * Random::value();
    Tween::RotateZ(item, Random::value() < 0.5f ? turn : -turn, 0.5f).setEase(Ease::OutCirc);
    const Vector3 scale = item->transform()->localScale;
    Tween::Scale(item, {scale.x * 1.2f, scale.y * 1.2f, scale.z}, 0.5f).setDelay(delay);
    Tween::Alpha(item, 0, 0.5f).setDelay(delay);
    AudioManager::Play(ResourceManager::AudioLabel::ItemToInventory, delay + 0.3f);
}

void UIFestiveEggPopup::Cleanup(float delay) {
    Handle<UIFestiveEggPopup> self(this);
    // After the first second the blocker goes and the popup lets taps through, so the player can
    // carry on while the items still fly. The popup itself is removed after the whole delay: 5.2 s
    // splits into 1 and 4.2. A delay of one second or less skips the first step.
    StartCoroutine([](Handle<UIFestiveEggPopup> h, float d) -> Routine {
        if (d > 1) {
            co_await WaitForSeconds{1};
            if (UIFestiveEggPopup* p = h.get()) {
                if (GameObject* blocker = p->ClickBlocker.get()) blocker->SetActive(false);
                if (CanvasGroup* all = p->EntirePopup.get()) all->blocksRaycasts = false;
            }
            d -= 1;
        }
        co_await WaitForSeconds{d};
        if (UIFestiveEggPopup* p = h.get()) p->RemoveSelf();
    }(self, delay));
}

void UIFestiveEggPopup::PlayEggHitAudio() {
    // An empty list would leave no valid index to draw.
    if (EggCrackSFX.empty()) return;
    AudioManager::Play(EggCrackSFX[static_cast<size_t>(Random::Range(0, static_cast<int32_t>(EggCrackSFX.size())))]);
}

void UIFestiveEggPopup::PlayGoldEffect() {
    if (!goldPositions.empty()) AudioManager::Play(FindingGoldSFX);
}

// ---- the video ----

void UIFestiveEggPopup::SubscribeAds(bool add) {
    const Delegate<void(AdsController::AdPlacements)> success(this, &UIFestiveEggPopup::OnAdSuccess);
    const Action opened(this, &UIFestiveEggPopup::OnAdOpen), closed(this, &UIFestiveEggPopup::OnAdClosed);
    // Removing all three first makes a repeated subscription harmless: each handler is attached
    // once at most.
    AdsController::AdCompletedEvent.Remove(success);
    AdsController::AdOpenedEvent.Remove(opened);
    AdsController::AdClosedEvent.Remove(closed);
    if (!add) return;
    AdsController::AdCompletedEvent.Add(success);
    AdsController::AdOpenedEvent.Add(opened);
    AdsController::AdClosedEvent.Add(closed);
}

void UIFestiveEggPopup::AdOptionClicked() {
    if (Taken()) return;
    if (IsSubscriber()) {
        // A subscriber takes the same path as a finished video, so the payout and the animation
        // are identical.
        OnAdSuccess(AdsController::AdPlacements::EggPlacement);
        return;
    }
    if (!AdEnabled) return;
    if (CanvasGroup* a = AdAreaInteractable.get()) a->interactable = false;
    AudioManager::Play(ResourceManager::AudioLabel::TabClick);
    // This flag makes EggTapped refuse taps while the video is pending. WatchAd and
    // RetryAfterClose clear it again when no reward came.
    if (Animator* animator = EggAnimator.get()) animator->SetBool("AdClicked", true);
    // The handlers are attached before the video is requested, so a callback raised during that
    // call is not missed.
    SubscribeAds(true);
    AdsController::ShowAdForPlacement(AdsController::AdPlacements::EggPlacement);
    StartCoroutine(WatchAd());
}

// Gives the video half a second to open unnoticed, then shows the activity indicator for up to
// five more. If it still has not opened, the offer fades out and the eggs can be tapped again.
Routine UIFestiveEggPopup::WatchAd() {
    co_await WaitForSeconds{0.5f};
    if (AdOpened) co_return;
    InputController::StartActivityIndicatorWithTimeout(5);
    co_await WaitForSeconds{5};
    if (AdOpened) co_return;
    AudioManager::Play(ResourceManager::AudioLabel::GenericError);
    if (CanvasGroup* a = AdArea1.get()) Tween::Alpha(a->gameObject(), 0, 0.5f);
    if (CanvasGroup* a = AdAreaInteractable.get()) Tween::Alpha(a->gameObject(), 0, 0.5f);
    if (Animator* animator = EggAnimator.get()) animator->SetBool("AdClicked", false);
}

void UIFestiveEggPopup::OnAdOpen() { AdOpened = true; }

void UIFestiveEggPopup::OnAdSuccess(AdsController::AdPlacements placement) {
    // Set first, so that a close reported afterwards starts no retry.
    AdSuccess = true;
    InputController::StopActivityIndicator();
    if (placement != AdsController::AdPlacements::EggPlacement || Taken()) return;
    // All three eggs are paid before the animation plays, and Taken holds from here on, so a
    // repeated success callback pays nothing more.
    m_allOpened = true;
    for (int32_t egg = 0; egg < 3; ++egg) PayEgg(egg);
    WithdrawVideo();
    if (Animator* animator = EggAnimator.get()) animator->Play("OpenAllEggs");
}

void UIFestiveEggPopup::WithdrawVideo() {
    if (CanvasGroup* a = AdAreaInteractable.get()) {
        // Taps are cut at once, because the button stays on screen while it fades.
        a->interactable = false;
        a->blocksRaycasts = false;
    }
    CanvasGroup* area = AdArea1.get();
    CanvasGroup* button = AdAreaInteractable.get();
    if (area && area->alpha > 0) Tween::Alpha(area->gameObject(), 0, 0.3f);
    // The template uses one group for both handles, and the comparison keeps that group from
    // getting two fades.
    if (button && button != area && button->alpha > 0) Tween::Alpha(button->gameObject(), 0, 0.3f);
}

void UIFestiveEggPopup::OnAdClosed() {
    // Nothing to do when the reward has come or the video never opened; WatchAd covers the latter.
    if (AdSuccess || !AdOpened) return;
    InputController::StartActivityIndicatorWithTimeout(4);
    StartCoroutine(RetryAfterClose());
}

Routine UIFestiveEggPopup::RetryAfterClose() {
    // The success callback may come after the close, so it gets two seconds before the offer
    // returns.
    co_await WaitForSeconds{2};
    if (AdSuccess || Taken()) co_return;
    // Must be reset for the next attempt, or WatchAd would take that video for opened and never
    // report a failure.
    AdOpened = false;
    if (CanvasGroup* a = AdArea1.get()) Tween::Alpha(a->gameObject(), 1, 0.5f);
    if (CanvasGroup* a = AdAreaInteractable.get()) {
        Tween::Alpha(a->gameObject(), 1, 0.5f);
        a->interactable = true;
    }
    if (Animator* animator = EggAnimator.get()) animator->SetBool("AdClicked", false);
}

// ---- template ----

namespace {

constexpr Color kBasket{0.55f, 0.36f, 0.2f, 1};
constexpr Color kShine{1, 1, 1, 0.9f};  // the painted light carries its own gold

GameObject* BuildFestiveEggPopup(Transform* parent) {
    GameObject* root = ScreenTemplates::ScreenRoot(parent, UIFestiveEggPopup::kName, false);
    root->SetActive(false);  // wakes once wired
    auto* all = root->AddComponent<CanvasGroup>();
    GameObject* blocker = ScreenTemplates::Panel(root->transform(), "ClickBlocker", 0, 0, 0, 0);
    RectOf(blocker)->StretchToParent();
    blocker->GetComponent<Image>()->color = {0, 0, 0, 0.85f};  // the bundle often opens over another popup
    GameObject* title = ScreenTemplates::Label(root->transform(), "Title", "UI_POPUP/EGGBUNDLE_TITLE", 34);
    ScreenTemplates::Place(title, {0.5f, 0.5f}, {0, 250}, {460, 60});
    GameObject* basket = ScreenTemplates::Panel(root->transform(), "Basket", 0, 0, 0, 0);
    ScreenTemplates::Place(basket, {0.5f, 0.5f}, {0, 20}, {420, 220});
    basket->GetComponent<Image>()->color = kBasket;

    auto* popup = root->AddComponent<UIFestiveEggPopup>();
    popup->isModal = true;
    popup->useLandscapeModalRoot = true;
    popup->EntirePopup = all;
    popup->ClickBlocker = blocker;
    popup->BundlePosition = RectOf(basket);
    for (int i = 0; i < 4; ++i) popup->EggTextures.push_back(EventArt::EggPath(i));
    popup->GoldenEggTexture = EventArt::EggPath(-1);
    // The sprite names are set here once and used by CarrotBurst when it shows the prizes.
    popup->StackableItem = EventArt::kEggFolder + std::string("RabbitsFoot");
    popup->RareItem = EventArt::kEggFolder + std::string("BunnyEars");
    const BlockData* carrot = BlockCatalog::GetBlockData(BlockIndex::Carrot);
    popup->CarrotImage = carrot ? carrot->Icon : std::string();
    popup->EggCrackSFX = {Resources::Load<AudioClip>("Audio/gui/snap")};
    popup->FindingGoldSFX = Resources::Load<AudioClip>("Audio/Pickaxe/levelup");
    for (int i = 0; i < 3; ++i) {
        // The shine is made before its egg and so is drawn behind it. Both share an x of -130, 0
        // or 130 for the three places.
        GameObject* shine = ScreenTemplates::Panel(basket->transform(), "GoldShine" + std::to_string(i), 0, 0, 0, 0);
        ScreenTemplates::Place(shine, {0.5f, 0.5f}, {-130.0f + 130.0f * static_cast<float>(i), 30}, {130, 160});
        shine->GetComponent<Image>()->sprite = EffectArt::kGoldShine;
        shine->GetComponent<Image>()->color = kShine;
        shine->GetComponent<Image>()->raycastTarget = false;
        shine->SetActive(false);
        GameObject* egg = ScreenTemplates::Panel(basket->transform(), "Egg" + std::to_string(i), 0, 0, 0, 0);
        ScreenTemplates::Place(egg, {0.5f, 0.5f}, {-130.0f + 130.0f * static_cast<float>(i), 30}, {100, 130});
        egg->GetComponent<Image>()->color = Color::White();
        // Each egg gets its own key, 10 to 12, and passes its zero-based index to EggTapped.
        egg->AddComponent<Button>()->onClick.Add(Action::Keyed(popup, static_cast<uintptr_t>(10 + i), [popup, i] { popup->EggTapped(i); }));
        popup->EggImages.push_back(egg->GetComponent<Image>());
        popup->GoldEggEffects.push_back(shine);
    }
    // Made after the basket, so the flying items are drawn over it.
    GameObject* flights = CreateUIObject("Flights", root->transform());
    RectOf(flights)->StretchToParent();
    popup->CarrotParent = RectOf(flights);

    GameObject* ad = ScreenTemplates::ButtonWithLabel(root->transform(), "AdButton", "UI_POPUP/EGGBUNDLE_AD", 0, 0, 300, 64);
    ScreenTemplates::Place(ad, {0.5f, 0.5f}, {0, -170}, {300, 64});
    ad->GetComponent<Image>()->color = PopupLook::kOk;
    // The button starts invisible and inert; Start reveals it when the offer stands.
    auto* adGroup = ad->AddComponent<CanvasGroup>();
    adGroup->alpha = 0;
    adGroup->interactable = false;
    adGroup->blocksRaycasts = false;
    GameObject* elite = ScreenTemplates::Panel(ad->transform(), "EliteAdImage", 0, 0, 0, 0);
    ScreenTemplates::Place(elite, {0, 0.5f}, {30, 0}, {40, 40});
    elite->GetComponent<Image>()->color = {1, 0.84f, 0.2f, 1};
    elite->SetActive(false);
    popup->AdArea1 = adGroup;
    popup->AdAreaInteractable = adGroup;
    popup->AdButton = ad->GetComponent<Button>();
    popup->EliteAdImage = elite;
    ad->GetComponent<Button>()->onClick.Add(Action(popup, &UIFestiveEggPopup::AdOptionClicked));

    // The crack of a picked egg and the opening of all three, with their events.
    auto* animator = basket->AddComponent<Animator>();  // the screen's own animator would be its intro and outro
    const Handle<UIFestiveEggPopup> self(popup);
    // Both helpers wrap a popup step in a handle check, so an animation event that fires after the
    // popup is destroyed does nothing.
    auto call = [self](void (UIFestiveEggPopup::*step)()) {
        return [self, step] {
            if (UIFestiveEggPopup* p = self.get()) (p->*step)();
        };
    };
    auto burst = [self](int32_t egg) {
        return [self, egg] {
            if (UIFestiveEggPopup* p = self.get()) p->CarrotBurst(egg);
        };
    };
    animator->AddState({"Idle", 0, "", {}});
    for (int i = 0; i < 3; ++i) {
        const std::string state = "EggClicked" + std::to_string(i);
        // Each clicked state lasts 0.3 s and goes on to the shared "Crack" state. Three separate
        // states are needed because the state's name carries the picked index.
        animator->AddState({state, 0.3f, "Crack", {}});
        animator->AddTrigger("Egg" + std::to_string(i), state);
    }
    // Times are fractions of the state's length, here one second: the crack sounds at 0.2 s, the
    // gold sound comes at 0.4 s and the burst of the picked egg at 0.6 s.
    AnimationEvents crack{{{0.2f, call(&UIFestiveEggPopup::PlayEggHitAudio)},
                           {0.4f, call(&UIFestiveEggPopup::PlayGoldEffect)},
                           {0.6f, burst(-1)}}};
    animator->AddState({"Crack", 1.0f, "Done", crack});
    AnimationEvents all3;
    for (int i = 0; i < 3; ++i) {
        // Sound and burst come in pairs at 0.05 and 0.15, 0.35 and 0.45, 0.65 and 0.75 of two
        // seconds, so the bursts fall at 0.3, 0.9 and 1.5 s. Egg 2 has to stay last, since its
        // burst ends the bundle.
        all3.at.push_back({0.05f + 0.3f * static_cast<float>(i), call(&UIFestiveEggPopup::PlayEggHitAudio)});
        all3.at.push_back({0.15f + 0.3f * static_cast<float>(i), burst(i)});
    }
    animator->AddState({"OpenAllEggs", 2.0f, "Done", all3});
    animator->AddState({"Done", 0, "", {}});
    animator->onStateExit.Add(Delegate<void(const std::string&)>::Keyed(popup, 1, [](const std::string& state) {
        // The last character is the egg's digit, so "EggClicked2" gives 2; this works for single
        // digits only. The exit comes before "Crack" runs, so the index is stored by the time
        // burst(-1) asks for it.
        if (state.rfind("EggClicked", 0) == 0) UIFestiveEggPopup::EggSelected(state.back() - '0');
    }));
    popup->EggAnimator = animator;
    // Activated after all handles and states are in place, because the popup's start-up code reads
    // them.
    root->SetActive(true);
    return root;
}

} // namespace

void UIFestiveEggPopup::RegisterTemplate() { Resources::RegisterTemplate(ScreenNames::TemplatePath(kName), BuildFestiveEggPopup); }
