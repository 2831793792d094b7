#pragma once
// "UIFestiveEggPopup", a festive egg bundle: three eggs in a basket, one of which the player
// cracks (or all three after a rewarded video); each egg pays carrots and, by chance, the rabbit's
// foot and the bunny ears. From a player's third egg on a bundle may hold golden eggs that pay
// more. Every source of bundles opens them through CreateFestiveEgg; the hidden eggs of the Easter
// event through CreateFestiveEggFromUI. The egg animations are the popup's animator, whose
// states call back into it. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "state/Struts.h"
#include "store/AdsController.h"
#include "ui/UIScreenManager.h"

namespace engine {
class Animator;
class AudioClip;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

class UIFestiveEggPopup : public UIScreenManager::UIScreen {
public:
    static constexpr const char* kName = "UIFestiveEggPopup";

    static constexpr double GOLD_EGG_CHANCE = 0.33;
    static constexpr double DOUBLEGOLD_EGG_CHANCE = 0.05;
    static constexpr int32_t EGG_CARROT_LOW = 4, EGG_CARROT_HIGH = 9;
    static constexpr int32_t EGG_CARROT_GOLD_LOW = 15, EGG_CARROT_GOLD_HIGH = 25;
    static constexpr double EGG_STACKABLE_CHANCE = 0.3;
    static constexpr double EGG_RAREITEM_CHANCE = 0.01;

    static inline engine::Handle<UIFestiveEggPopup> _instance{};
    // A bundle is on screen (other features wait for it).
    static inline bool EggsShown = false;
    static inline std::optional<int32_t> ChosenEggIndex{};

    engine::Handle<engine::RectTransform> CarrotParent;
    std::string CarrotImage;  // the flying carrot's sprite
    engine::Handle<engine::GameObject> ClickBlocker;
    std::vector<engine::Handle<engine::Image>> EggImages;
    std::vector<engine::Handle<engine::GameObject>> GoldEggEffects;
    engine::Handle<engine::RectTransform> BundlePosition;
    engine::Handle<engine::Animator> EggAnimator;
    engine::Handle<engine::CanvasGroup> EntirePopup;
    engine::Handle<engine::CanvasGroup> AdArea1, AdAreaInteractable;
    engine::Handle<engine::Button> AdButton;
    engine::Handle<engine::GameObject> EliteAdImage;
    std::vector<std::shared_ptr<engine::AudioClip>> EggCrackSFX;
    std::shared_ptr<engine::AudioClip> FindingGoldSFX;
    std::vector<std::string> EggTextures;
    std::string GoldenEggTexture;
    std::string StackableItem, RareItem;
    bool AdEnabled = false, AdOpened = false, AdSuccess = false;
    std::vector<int32_t> goldPositions;
    bool LastEggBroken = false;

    // Opens a bundle; while one still to crack is on screen it waits with the pending bundles.
    static void CreateFestiveEgg();
    // The bundle on screen that no egg has been taken from yet (0 or 1): a save keeps it with the
    // pending ones, so a game that ends under it finds it again.
    static int32_t BundlesOnScreen();
    // A new game owns nothing of the bundle on screen: it goes without waiting again.
    static void ForgetBundleOnScreen();
    // The hidden egg of that place was found: it is collected, a bundle opens and the count shows.
    static void CreateFestiveEggFromUI(Struts::EasterEggUILocations uiLoc);
    // Hidden eggs found of all there are, "3/20".
    static std::string HiddenEggsCollectedProgress();
    // The animator leaves the state of a tapped egg.
    static void EggSelected(int32_t eggIndexClicked);

    // Shows one egg's carrots and items flying out (paying it, when it was not paid when taken):
    // -1 the picked one, which is the bundle's last; 2 is the last of all three.
    void CarrotBurst(int32_t eggIndex);
    // The eggs of goldPositions wear the golden picture and their shine (the bundle's roll at its
    // start).
    void ShowGoldenEggs();
    void PlayEggHitAudio();
    void PlayGoldEffect();
    // A tap on an egg of the basket while none is picked.
    void EggTapped(int32_t eggIndex);

    void AdOptionClicked();
    void OnAdSuccess(AdsController::AdPlacements placement);
    void OnAdOpen();
    void OnAdClosed();

    void TweenOutItem(engine::GameObject* item, float delay);
    void Cleanup(float delay);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void RegisterTemplate();

private:
    void SubscribeAds(bool add);
    engine::GameObject* MakeFlyingImage(const std::string& sprite, float scale);
    engine::Routine WatchAd();
    engine::Routine RetryAfterClose();
    // The video's offer goes once the bundle is taken another way.
    void WithdrawVideo();
    // What one egg gave, rolled when it was paid and shown by its burst.
    struct EggPayout {
        int32_t carrots = 0;
        bool stackable = false, rare = false;
    };
    // Rolls and grants one egg, once. Eggs are paid the moment they are taken (the egg picked, or
    // all three by the video), so no save ever holds a bundle half paid: it is either still to
    // take (and kept with the pending ones) or paid whole.
    void PayEgg(int32_t egg);
    // A bundle pays once: the egg picked, or all three by the video, never both.
    bool Taken() const;
    bool m_picked = false;      // a tap is taken at the animator's next update
    bool m_allOpened = false;   // the video's opening of all three has begun
    bool m_holdsBundle = true;  // the bundle is this game's (a new game lets it go)
    bool m_eggPaid[3] = {false, false, false};
    bool m_eggShown[3] = {false, false, false};
    EggPayout m_payout[3];
};
