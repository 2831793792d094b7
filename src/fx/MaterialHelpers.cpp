/*
 * Drives the looks of materials, sprites and graphics from Start, Update and coroutines. Start
 * records the values that OnDestroy writes back for the texture, colour and number helpers, so it
 * has to run before anything changes the material. Timed swaps and flashes run as coroutines that
 * write, wait and write back, with isChanging marking one under way. The cyclers and blenders keep
 * an index, deadline or timer in their fields and advance it in Update. Targets are looked up
 * again at each use, and one that is gone is skipped.
 */
#include "fx/MaterialHelpers.h"

#include "core/ResourceManager.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "fx/MaterialColorHelper.h"

void MaterialOffsetHelper::Update() {
    // Adds to whatever offset the material already holds, so two helpers on the same material add
    // up their rates.
    if (engine::Material* m = MaterialToUse.get()) m->mainTextureOffset = m->mainTextureOffset + OffsetRate;
}

engine::Material* MaterialTextureHelper::Target() { return MaterialToChangeTexture.get(); }

void MaterialTextureHelper::Start() {
    // InstanceMaterial mode discards any material set by hand. Without a colour helper the target
    // stays null, and the later texture changes do nothing.
    if (CurrentMode == Mode::InstanceMaterial) {
        MaterialToChangeTexture = nullptr;
        if (MaterialColorHelper* colors = MaterialColorHelperInstance.get()) {
            colors->GetMaterialUsed();  // makes the renderer's instance its standard material when it has one
            MaterialToChangeTexture = colors->StandardMaterial;
        }
    }
    if (engine::Material* m = Target()) originalTextureToUseEditor = m->mainTexture;
}

void MaterialTextureHelper::OnDestroy() {
    if (engine::Material* m = Target()) m->mainTexture = originalTextureToUseEditor;
}

// Precondition: TexturesToUse is not empty. Both callers check this first, as there is no element
// to return a reference to otherwise.
const std::string& MaterialTextureHelper::RandomTexture() {
    return TexturesToUse[static_cast<size_t>(ResourceManager::rand.Next(0, static_cast<int32_t>(TexturesToUse.size())))];
}

void MaterialTextureHelper::ChangeTextureOfMaterial(const std::string& texture) {
    if (isChanging) {
        // A running ShowFor would otherwise wake later and put its own earlier texture over the
        // one set below.
        StopAllCoroutines();
        // The stopped change will never clear its flag, and later flashes would be refused for good.
        isChanging = false;
    }
    if (engine::Material* m = Target()) m->mainTexture = texture;
}

void MaterialTextureHelper::ChangeTextureOfMaterialRandom() {
    if (!TexturesToUse.empty()) ChangeTextureOfMaterial(RandomTexture());
}

void MaterialTextureHelper::ChangeTextureOfMaterialForDefinedSeconds(const std::string& texture) {
    // A request made during a running change is dropped, not queued.
    if (!isChanging) StartCoroutine(ShowFor(texture, DelayInSeconds));
}

void MaterialTextureHelper::ChangeTextureOfMaterialForFrame(const std::string& texture) {
    if (!isChanging) StartCoroutine(ShowFor(texture, HitWaitForSeconds));
}

void MaterialTextureHelper::ChangeTextureOfMaterialForSecondsRandom(float) {
    if (!TexturesToUse.empty()) StartCoroutine(ShowFor(RandomTexture(), DelayInSeconds));
}

// The texture is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle across the wait. Without a target it ends before raising isChanging, so a
// material set later can still be changed.
engine::Routine MaterialTextureHelper::ShowFor(std::string texture, float seconds) {
    engine::Material* m = Target();
    if (!m) co_return;
    isChanging = true;
    // Goes back to the texture shown just before, which may be one set by ChangeTextureOfMaterial
    // and not the original from Start.
    const std::string before = m->mainTexture;
    m->mainTexture = texture;
    co_await engine::WaitForSeconds{seconds};
    // The material may have been replaced or cleared during the wait, so the pointer from before
    // it is not reused.
    if ((m = Target())) m->mainTexture = before;
    isChanging = false;
}

void SpriteColorHelper::ChangeColorForFrame() {
    if (isChanging) return;
    isChanging = true;
    StartCoroutine(Flash());
}

engine::Routine SpriteColorHelper::Flash() {
    // Without a renderer there is nothing to flash; the flag clears so one set later can flash.
    if (engine::SpriteRenderer* r = SpriteRendererToChange.get()) {
        r->color = NewColor;
        co_await engine::WaitForSeconds{HitWaitForSeconds};
        // Ends on DefaultColor, not on the colour the sprite had before the flash, so DefaultColor
        // has to match the sprite's normal look.
        if ((r = SpriteRendererToChange.get())) r->color = DefaultColor;
    }
    isChanging = false;
}

// Needs a non-empty SpriteArray. The position is wrapped before the read, so it may rest one past
// the end between calls: with three sprites, position 3 becomes 0, sprite 0 is returned and 1 is
// stored.
const std::string& SpriteCycleHelper::NextSprite() {
    if (arrayPosition >= static_cast<int>(SpriteArray.size())) arrayPosition = 0;
    return SpriteArray[static_cast<size_t>(arrayPosition++)];
}

void SpriteCycleHelper::Update() {
    if (SpriteArray.empty() || engine::Time::time <= nextActionTime) return;
    // Counted from now and not from the missed deadline, so a long frame delays the cycle instead
    // of causing a burst of catch-up steps.
    nextActionTime = engine::Time::time + RateOfCycle;
    if (engine::SpriteRenderer* r = SpriteRendererToUse.get()) r->sprite = NextSprite();
    // The second call takes the following sprite: with four sprites the renderer shows 0 and the
    // image 1, then 2 and 3.
    if (engine::Image* image = ImageToUse.get()) image->sprite = NextSprite();
}

void SpriteRendererCycleHelper::Start() {
    _playing = ShouldContinuouslyCycle;
    // 10 frames per second gives 0.1 seconds per sprite. A rate of zero or less gives 0, which
    // makes each Update due.
    secsPerFrame = FramesPerSecond > 0 ? 1 / FramesPerSecond : 0;
    nextFrameTime = engine::Time::time + secsPerFrame;
}

void SpriteRendererCycleHelper::Update() {
    engine::SpriteRenderer* r = SpriteRendererToUse.get();
    if (!_playing || !r || SpriteArray.empty() || engine::Time::time < nextFrameTime) return;
    // Advances before showing, so a cycle starting at index 0 shows sprite 1 at its first step.
    if (++currentIndex >= static_cast<int>(SpriteArray.size())) {
        if (!ShouldContinuouslyCycle) {
            _playing = false;
            currentIndex = static_cast<int>(SpriteArray.size()) - 1;
            return;
        }
        currentIndex = 0;
    }
    r->sprite = SpriteArray[static_cast<size_t>(currentIndex)];
    // Added to the old deadline, so the average rate holds; after a long frame the following
    // Updates each step one sprite until the deadline has caught up.
    nextFrameTime += secsPerFrame;
}

void SpriteRendererCycleHelper::IncrementSprite() {
    // Also ends a run without ShouldCycle: three sprites are shown at 0, 1 and 2, the index rests
    // at 3, and further calls do nothing.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(SpriteArray.size())) return;
    if (engine::SpriteRenderer* r = SpriteRendererToUse.get()) r->sprite = SpriteArray[static_cast<size_t>(currentIndex)];
    // Wraps once it has passed the last sprite, so a cycle shows every sprite.
    if (++currentIndex >= static_cast<int>(SpriteArray.size()) && ShouldCycle) currentIndex = 0;
}

void ColorOverTimeMaterial::Start() {
    const int n = static_cast<int>(ColorsToTweenThrough.size());
    if (n > 0) nextIndex = (currentIndex + 1) % n;
    if (engine::Material* m = MaterialInstance.get()) initialColor = m->GetColor(MaterialColorString);
}

void ColorOverTimeMaterial::Update() {
    const int n = static_cast<int>(ColorsToTweenThrough.size());
    engine::Material* m = MaterialInstance.get();
    if (n == 0 || !m) return;
    timer += engine::Time::deltaTime;
    if (timer > ColorChangeRate) {
        currentIndex = (currentIndex + 1) % n;
        // The modulo leads the last colour back to the first: with three colours, index 2 blends
        // toward 0. A single colour blends with itself.
        nextIndex = (currentIndex + 1) % n;
        timer = 0;
    }
    // At a ColorChangeRate of 2 and a timer of 0.5 the blend is a quarter of the way. The reset
    // above keeps the share from passing 1.
    m->SetColor(MaterialColorString, engine::Lerp(ColorsToTweenThrough[static_cast<size_t>(currentIndex)],
                                                  ColorsToTweenThrough[static_cast<size_t>(nextIndex)],
                                                  timer / ColorChangeRate));
}

void ColorOverTimeMaterial::ResetColorMaterial() {
    if (engine::Material* m = MaterialInstance.get()) m->SetColor(MaterialColorString, initialColor);
}

void ValueOverTimeMaterial::Start() {
    if (engine::Material* m = MaterialToModify.get()) initialFloat = m->GetFloat(MaterialPropertyString);
}

void ValueOverTimeMaterial::Update() {
    engine::Material* m = MaterialToModify.get();
    if (!m) return;
    m->SetFloat(MaterialPropertyString, engine::Mathf::Lerp(MaterialMinMax.x, MaterialMinMax.y, t));
    t += MaterialPropertyRateOfChange * engine::Time::deltaTime;
    if (t > 1) {
        // Swapping the ends turns the direction round while t still runs upward. The next Update
        // writes the new x at t = 0, which is the end just approached, so that end is hit exactly.
        // A rate of 0.5 takes about two seconds each way.
        MaterialMinMax = {MaterialMinMax.y, MaterialMinMax.x};
        t = 0;
    }
}

void ValueOverTimeMaterial::OnDestroy() {
    if (engine::Material* m = MaterialToModify.get()) m->SetFloat(MaterialPropertyString, initialFloat);
}

void FadeSpriteHelper::Start() {
    // The object's look is its renderer's or its graphic's colour; both fade together.
    engine::Handle<engine::Renderer> renderer = GetComponent<engine::Renderer>();
    engine::Handle<engine::Graphic> graphic = GetComponent<engine::Graphic>();
    // The renderer's opacity wins when both exist, and the graphic then takes on the same value.
    const float from = renderer ? renderer->color.a : graphic ? graphic->color.a : 1.0f;
    engine::Tween::Value(gameObject(), from, 0.6f, 1.0f)
        .setOnUpdate([renderer, graphic](float a) {
            if (engine::Renderer* r = renderer.get()) r->color.a = a;
            if (engine::Graphic* g = graphic.get()) g->color.a = a;
        })
        .setLoopPingPong();
}

// The ping-pong loop has no end of its own, so it is stopped here.
void FadeSpriteHelper::OnDestroy() { engine::Tween::Cancel(gameObject()); }
