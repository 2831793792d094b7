// The first-subscription celebration and the player button's VIP shield.
#include "store/EliteAnimationScript.h"

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "fx/MasterLightScript.h"
#include "state/GameDataPickaxes.h"
#include "store/IAPController.h"
#include "ui/ScreenTemplates.h"
#include "ui/UIHUDController.h"

using namespace engine;

namespace {
constexpr int kEliteCelebrationSortingOrder = 60;  // over the screens, the HUD and a chest opening
constexpr float kEliteYeahAfterSeconds = 0.1f;
// The level Play fades the lights to; EndEmote brings them back through ResetLightIntensity.
constexpr float kEliteDimmedLight = 0.35f;
constexpr Color kEliteShieldColor{1.0f, 0.82f, 0.3f, 1};
const char* const kEliteShieldSprite = "Textures/GUI/Icons/StarFilled";
} // namespace

// ---- the celebration ----

void EliteAnimationScript::Start() {
    StartCoroutine(Play());
}

// Dims the lights and starts music and cheers at once, then waits `delay` before the spotlight and
// the lit emote. The shout follows 0.1 seconds later, and the celebration ends itself after
// kEmoteSeconds more.
Routine EliteAnimationScript::Play() {
    if (MasterLightScript* lights = MasterLightScript::Instance.get()) lights->FadeLightIntensity(1.0f, kEliteDimmedLight, false);
    AudioManager::Play(CelebrateMusic);
    AudioManager::Play(Cheers);
    co_await WaitForSeconds{delay};
    // The objects are looked up through their handles after the wait, since they may have gone in
    // the meantime.
    if (GameObject* light = spotlight.get()) light->SetActive(true);
    if (Image* emote = EmoteRenderer.get()) emote->color = UnlitMaterialEmote;
    AudioManager::Play(SpotLightTurnOn);
    co_await WaitForSeconds{kEliteYeahAfterSeconds};
    AudioManager::Play(YeahSFX);
    co_await WaitForSeconds{kEmoteSeconds};
    // Does nothing if a tap or the back key has already ended the celebration.
    EndEmote();
}

void EliteAnimationScript::Update() {
    // The back key skips to the end, as a tap on the celebration does.
    if (!ended_ && Input::GetKeyUp(KeyCode::Escape)) EndEmote();
}

// The single way out, shared by the timer, the tap and the back key. The flag lets only the first
// of them through, so the hand-over to the button, the pickaxe animation and the destruction
// happen once.
void EliteAnimationScript::EndEmote() {
    if (ended_) return;
    ended_ = true;
    if (MasterLightScript* lights = MasterLightScript::Instance.get()) lights->ResetLightIntensity();
    if (GameObject* light = spotlight.get()) light->SetActive(false);
    AudioManager::Play(SpotLightTurnOn);
    if (GameObject* canvas = eliteCanvas.get()) {
        // The outro: the celebration fades and stops taking taps.
        if (auto* group = canvas->GetComponent<CanvasGroup>()) group->blocksRaycasts = false;
        Tween::Alpha(canvas, 0.0f, kOutroSeconds);
    }
    // The button takes over while the overlay is still fading: its enlarged shield begins to
    // shrink to badge size. Without a button the celebration still ends normally.
    if (EliteAnimationButtonScript* button = EliteAnimationButtonScript::Instance.get()) button->FirstTimeSubscriber();
    GameData::PickaxeSpinInAnimation(Pickaxe::Runic);
    // The fade runs on this same object, so kLingerSeconds must not be shorter than kOutroSeconds,
    // or the outro would be cut off.
    Destroy(gameObject(), kLingerSeconds);
}

namespace {

// Builds the celebration in code and fills the handles, colour and clips that Play and EndEmote
// use. A part renamed or moved here needs no change there, as long as its handle is still set.
GameObject* BuildEliteCelebration(Transform* parent) {
    GameObject* root = CreateUIObject("EliteEmoteCelebration", parent);
    RectOf(root)->StretchToParent();
    root->AddComponent<Canvas>()->sortingOrder = kEliteCelebrationSortingOrder;
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<GraphicRaycaster>();
    // EndEmote looks this group up to let taps through during the fade; without it the overlay
    // would go on catching them until destroyed.
    root->AddComponent<CanvasGroup>();
    auto* script = root->AddComponent<EliteAnimationScript>();
    script->eliteCanvas = root;

    // The zero position and size are only placeholders, replaced at once by StretchToParent here
    // and by Place for the parts below.
    GameObject* shade = ScreenTemplates::Panel(root->transform(), "Shade", 0, 0, 0, 0);
    RectOf(shade)->StretchToParent();
    shade->GetComponent<Image>()->color = {0.02f, 0.01f, 0.06f, 0.7f};
    // The shade covers the whole screen and is the only part meant to take taps. The parts added
    // after it switch raycastTarget off, so a tap on the emote or the text also reaches this
    // button.
    shade->AddComponent<Button>()->onClick.Add(Action(script, &EliteAnimationScript::EndEmote));

    // The spotlight: a pale cone from the top down onto the emote.
    GameObject* light = ScreenTemplates::Panel(root->transform(), "Spotlight", 0, 0, 0, 0);
    ScreenTemplates::Place(light, {0.5f, 1}, {0, -330}, {300, 660});
    light->GetComponent<Image>()->color = {1, 0.95f, 0.75f, 0.18f};
    light->GetComponent<Image>()->raycastTarget = false;
    // A child of the spotlight, so it appears and disappears with it.
    GameObject* pool = ScreenTemplates::Panel(light->transform(), "Pool", 0, 0, 0, 0);
    ScreenTemplates::Place(pool, {0.5f, 0}, {0, 10}, {340, 60});
    pool->GetComponent<Image>()->color = {1, 0.95f, 0.75f, 0.25f};
    pool->GetComponent<Image>()->raycastTarget = false;
    light->SetActive(false);
    script->spotlight = light;

    // The emote: the VIP shield, dark until the light is on it, with its cheer under it.
    GameObject* emote = ScreenTemplates::Panel(root->transform(), "Emote", 0, 0, 0, 0);
    ScreenTemplates::Place(emote, {0.5f, 0.5f}, {0, 40}, {200, 200});
    auto* emoteImage = emote->GetComponent<Image>();
    emoteImage->sprite = kEliteShieldSprite;
    emoteImage->color = {0.15f, 0.12f, 0.2f, 1};
    emoteImage->raycastTarget = false;
    script->EmoteRenderer = emoteImage;
    // Despite its name this is a plain colour, and the lit one: Play writes it over the dark tint
    // when the spotlight comes on.
    script->UnlitMaterialEmote = kEliteShieldColor;
    // Attached to the root and not to the spotlight, so the text shows from the start.
    GameObject* cheer = ScreenTemplates::FitToOneLine(ScreenTemplates::Label(root->transform(), "Cheer", "UI_POPUP/ELITE_WELCOME", 40));
    ScreenTemplates::Place(cheer, {0.5f, 0.5f}, {0, -110}, {480, 60});
    cheer->GetComponent<Text>()->color = kEliteShieldColor;
    cheer->GetComponent<Text>()->raycastTarget = false;

    script->SpotLightTurnOn = Resources::Load<AudioClip>("Audio/Elite/SpotLightTurnOn");
    script->Cheers = Resources::Load<AudioClip>("Audio/Elite/Cheers");
    script->YeahSFX = Resources::Load<AudioClip>("Audio/Elite/Yeah");
    script->CelebrateMusic = Resources::Load<AudioClip>("Audio/Elite/CelebrateMusic");
    return root;
}

} // namespace

void EliteAnimationScript::RegisterTemplate() { Resources::RegisterTemplate(kTemplatePath, BuildEliteCelebration); }

// ---- the player button's shield ----

void EliteAnimationButtonScript::Awake() {
    Instance = this;
    // Removing first keeps ShowBadge on the event once, even if it was already subscribed.
    IAPController::SubscriberStatusChanged.Remove(Action(this, &EliteAnimationButtonScript::ShowBadge));
    IAPController::SubscriberStatusChanged.Add(Action(this, &EliteAnimationButtonScript::ShowBadge));
}

void EliteAnimationButtonScript::OnDestroy() {
    // The event belongs to IAPController and can outlive this button, so a handler left on it
    // would call into a destroyed object.
    IAPController::SubscriberStatusChanged.Remove(Action(this, &EliteAnimationButtonScript::ShowBadge));
    // Another button may have become Instance since; only the current one clears it.
    if (Instance == this) Instance.reset();
}

void EliteAnimationButtonScript::ShowBadge() {
    // A status change during the celebration must not hide the enlarged shield. Nothing is lost,
    // because EndAnimationCallback calls ShowBadge again with the status of that moment.
    if (celebrating_) return;
    if (Image* shield = ThisShieldImage.get()) shield->gameObject()->SetActive(IAPController::IsSubscribed());
}

// Hides the button's face and shows the shield in its place. This state lasts until
// EndAnimationCallback, so each call needs a later FirstTimeSubscriber, or the face stays off and
// the badge ignores status changes.
void EliteAnimationButtonScript::SetupFirstTimeAnimation() {
    celebrating_ = true;
    HUDButtonHighlight* highlight = playerButtonDefaultInstance.get();
    if (Image* face = highlight ? highlight->buttonImage.get() : nullptr) face->set_enabled(false);
    if (Image* shield = ThisShieldImage.get()) {
        shield->gameObject()->SetActive(true);
        // In the button's place, as big as the button, until the transition.
        RectTransform* rt = RectOf(shield->gameObject());
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->anchoredPosition = {0, 8};
        // The shield is 30 units wide in Attach, so this shows it at 72.
        rt->localScale = {2.4f, 2.4f, 1};
    }
}

// Shrinks the shield to normal size where it stands; the move to the corner follows in one step,
// when the tween completes.
void EliteAnimationButtonScript::FirstTimeSubscriber() {
    Image* shield = ThisShieldImage.get();
    if (!shield) {
        // With no shield there is no tween to report back, so the end is called directly to bring
        // the face back.
        EndAnimationCallback();
        return;
    }
    // The button may be destroyed while the tween runs, so the callback holds a handle and checks
    // it.
    const Handle<EliteAnimationButtonScript> self(this);
    GameObject* go = shield->gameObject();
    Tween::Scale(go, {1, 1, 1}, kTransitionSeconds).setEase(Ease::OutBack).setOnComplete([self] {
        if (EliteAnimationButtonScript* s = self.get()) s->EndAnimationCallback();
    });
}

void EliteAnimationButtonScript::UpdateImage(const std::string& sprite) {
    if (Image* shield = ThisShieldImage.get()) shield->sprite = sprite;
}

void EliteAnimationButtonScript::EndAnimationCallback() {
    // Must be cleared before ShowBadge below, which returns early while it is set.
    celebrating_ = false;
    HUDButtonHighlight* highlight = playerButtonDefaultInstance.get();
    if (Image* face = highlight ? highlight->buttonImage.get() : nullptr) face->set_enabled(true);
    if (Image* shield = ThisShieldImage.get()) {
        RectTransform* rt = RectOf(shield->gameObject());
        // The same corner and offset as in Attach; change both together, or the badge will sit
        // elsewhere after a celebration.
        rt->SetAnchors({0, 1}, {0, 1});
        rt->anchoredPosition = {16, -16};
        rt->localScale = {1, 1, 1};
    }
    // Hides the shield again if the player is not subscribed by now.
    ShowBadge();
}

EliteAnimationButtonScript* EliteAnimationButtonScript::Attach(GameObject* button, HUDButtonHighlight* highlight) {
    GameObject* shield = ScreenTemplates::Panel(button->transform(), "EliteShield", 0, 0, 0, 0);
    // In the top-left corner: the top-right one is the notice dot's.
    ScreenTemplates::Place(shield, {0, 1}, {16, -16}, {30, 30});
    auto* image = shield->GetComponent<Image>();
    image->sprite = kEliteShieldSprite;
    image->color = kEliteShieldColor;
    image->raycastTarget = false;
    // Hidden until ShowBadge or SetupFirstTimeAnimation runs; Attach itself does not check the
    // subscription.
    shield->SetActive(false);
    // The script sits on the button and not on the shield, so switching the shield off leaves the
    // script's own object active.
    auto* script = button->AddComponent<EliteAnimationButtonScript>();
    script->ThisShieldImage = image;
    script->playerButtonDefaultInstance = highlight;
    return script;
}
