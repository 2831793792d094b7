/*
 * Runs the teaser as two chains of steps kept in std::function slots: Update runs State, while
 * OnGUI draws the picture and then runs GUIState, and a step moves the show on by replacing its
 * slot. The dimming step leads to a coroutine that waits and then starts the GUI chain, which
 * slides the picture in, waits for a tap and slides it out. The slide tweens write to the shared
 * rectPos, which OnGUI reads.
 */
#include "fx/RezodivazTeaser.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Components.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

// When the eight flicker toggles fall, in seconds after the slide-in began; they end on the
// silhouette.
constexpr float kFlickerTimes[] = {0.35f, 0.4f, 0.45f, 0.5f, 2.35f, 2.4f, 2.45f, 2.5f};

} // namespace

void RezodivazTeaser::SetLight(float intensity) {
    if (engine::Light* light = ResourceManager::MainLight.get()) light->intensity = intensity;
}

// GUI y grows downward, so this is an eighth of a height past the bottom edge. On an 800 by 1600
// screen the picture is 600 by 1200 and waits at (100, 1800).
engine::Vector2 RezodivazTeaser::OffScreen() const { return {screen_.x * 0.125f, screen_.y + screen_.y * 0.125f}; }

void RezodivazTeaser::OnEnable() {
    GuiBehaviour::OnEnable();
    SetLight(1);
    State = [this] { DimLight(); };
    GUIState = nullptr;
    screen_ = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    cWidth = screen_.x * 0.75f;
    cHeight = cWidth * 2;
    const engine::Vector2 below = OffScreen();
    rectPos = std::make_shared<engine::TweenRect>(engine::TweenRect{{below.x, below.y, cWidth, cHeight}});
    restDes = {screen_.x * 0.125f, screen_.y * 0.3f};
    ActiveTexture = RezodivazBlackTexture;
}

void RezodivazTeaser::OnDisable() { SetLight(2); }

void RezodivazTeaser::OnDestroy() { SetLight(2); }

// A step may put the next one in its place, so the running one is a copy.
void RezodivazTeaser::Update() {
    if (std::function<void()> step = State) step();
}

void RezodivazTeaser::OnGUI() {
    engine::Gui::depth = kGuiDepth;
    if (rectPos) engine::Gui::DrawTexture(rectPos->rect, ActiveTexture);
    if (std::function<void()> step = GUIState) step();
}

void RezodivazTeaser::DimLight() {
    engine::Light* light = ResourceManager::MainLight.get();
    if (!light) return;
    // Closes a share of the remaining gap each frame, so it nears lowIntensity without a fixed
    // end; the kDimmedEnough test ends it, which needs lowIntensity below 0.2.
    light->intensity = engine::Mathf::Lerp(light->intensity, lowIntensity, fadeSpeed * engine::Time::deltaTime);
    if (light->intensity <= kDimmedEnough) State = [this] { ParticleIntro(); };
}

void RezodivazTeaser::ParticleIntro() {
    if (SFX_ParticleSystemEntrance) AudioManager::Play(SFX_ParticleSystemEntrance);
    // Emptied so that the sound and the coroutine start once, not every frame.
    State = nullptr;
    StartCoroutine(IntroAfterPause());
}

engine::Routine RezodivazTeaser::IntroAfterPause() {
    co_await engine::WaitForSeconds{kIntroPause};
    CharacterIntro();
}

void RezodivazTeaser::CharacterIntro() {
    if (SFX_RezodivazDramatic) AudioManager::Play(SFX_RezodivazDramatic, 0.25f);
    GUIState = [this] { SlideIn(); };
}

void RezodivazTeaser::SlideIn() {
    engine::Tween::Move(gameObject(), rectPos, restDes, 0.06f).setDelay(0.15f).setEase(engine::Ease::OutQuad);
    // Replaced in the same pass, so the tween and the flicker start only once.
    GUIState = [this] { TapButton(); };
    StartCoroutine(Flicker());
}

engine::Routine RezodivazTeaser::Flicker() {
    float at = 0;
    for (float next : kFlickerTimes) {
        // The table holds absolute times, so each wait is a difference: 0.35, then 0.05, and 1.85
        // between 0.5 and 2.35.
        co_await engine::WaitForSeconds{next - at};
        at = next;
        ToggleTexture();
    }
}

void RezodivazTeaser::ToggleTexture() {
    ActiveTexture = ActiveTexture == RezodivazBlackTexture ? RezodivazRegularTexture : RezodivazBlackTexture;
}

void RezodivazTeaser::TapButton() {
    if (engine::Gui::Button(rectPos->rect, "", engine::GUIStyle::none())) GUIState = [this] { SlideOut(); };
}

void RezodivazTeaser::SlideOut() {
    engine::Tween::Move(gameObject(), rectPos, OffScreen(), 0.25f).setDelay(0.15f).setEase(engine::Ease::OutQuad);
    GUIState = [this] { GUIState = nullptr; };
}

void RezodivazTeaser::RestoreAndThenDestroyThis() { Destroy(gameObject()); }
