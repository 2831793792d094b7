/*
 * Plays sounds through two pools of reusable audio sources that AudioManager::Start fills. A
 * one-off sound takes a free source, and a routine resets it and puts it back after the clip's
 * length; a sound that must be stoppable uses a source lent from the second pool, which the
 * borrower has to give back. The static calls go through the one registered manager and do nothing
 * without it. Sources in use follow events for pitch, ocean effect and pickaxe, and a Bitcrusher
 * can filter their output on the audio thread. The components at the end start sounds for scene
 * objects.
 */
#include "core/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "mining/OceanEffectScript.h"
#include "pickaxes/PickaxeController.h"
#include "state/GameDataSettings.h"

namespace {

constexpr const char* kRunicAddPath = "Audio/PrestigeAndRunic/RunicPopupAdd";
constexpr const char* kRunicRemovePaths[] = {"Audio/PrestigeAndRunic/RunicRemove1",
                                             "Audio/PrestigeAndRunic/RunicRemove2",
                                             "Audio/PrestigeAndRunic/RunicRemove3"};

std::shared_ptr<engine::AudioClip> LoadClip(const char* path) {
    if (auto clip = engine::Resources::Load<engine::AudioClip>(path)) return clip;
    // Nothing has registered the sounds yet (registering forgets every cached answer, so only then).
    engine::AudioClip::RegisterPlaceholderLoader();
    return engine::Resources::Load<engine::AudioClip>(path);
}

} // namespace

// ---- bit-crusher -------------------------------------------------------------------------------

engine::SingleInstance<Bitcrusher> Bitcrusher::bitCrusherInstance;

void Bitcrusher::RetroEffect(bool shouldEnable) {
    if (Bitcrusher* b = bitCrusherInstance.get()) b->retroEffect(shouldEnable);
}

void Bitcrusher::retroEffect(bool shouldEnable) {
    bitdepth = shouldEnable ? bitDepthRetro : bitDepthDefault;
    sampleRateReduction = shouldEnable ? sampleRateReductionRetro : sampleRateReductionDefault;
}

// Rounds one sample to a coarse step and repeats it for `reduction` frames. holdCount and the held
// values live in the component, so a hold runs on from one buffer into the next. sampleCount
// covers all channels together: a stereo buffer of 8 samples is 4 frames.
void Bitcrusher::OnAudioFilterRead(float* data, int sampleCount, int channels) {
    // Read once: a change from the main thread applies to whole buffers.
    const int32_t depth = bitdepth.load(std::memory_order_relaxed);
    const int32_t reduction = sampleRateReduction.load(std::memory_order_relaxed);
    const float vol = volume.load(std::memory_order_relaxed);
    const float wet = dryWet.load(std::memory_order_relaxed);
    // 1 << (depth - 1) on a 32-bit int: the shift count is taken modulo 32 and the top bit wraps
    // to a negative value, so any bit depth the scene data holds gives a defined sound.
    const auto shift = static_cast<uint32_t>(static_cast<int64_t>(depth) - 1) & 31u;
    // A depth of 8 gives shift 7 and scale 128: a sample of 0.3 becomes 38.4, is cut to 38 and
    // comes back as 38 / 128 = 0.296875. A depth of 32 gives a scale of -2^31, whose sign cancels
    // in the division.
    const auto scale = static_cast<float>(static_cast<int32_t>(1u << shift));
    // The old runtime's truncating cast, so the crushed sound is the same on every machine.
    auto hold = [scale](float sample) { return static_cast<float>(engine::legacy::TruncToInt32(scale * sample)) / scale; };

    if (channels == 2) {
        for (int i = 0; i + 1 < sampleCount; i += 2) {
            if (holdCount == 0) {
                holdCount = reduction;
                leftholdValue = hold(data[i]);
                rightholdValue = hold(data[i + 1]);
            }
            // A wet of 0 keeps the input and 1 gives the held value alone; vol scales the mix.
            data[i] = vol * (data[i] * (1.0f - wet) + wet * leftholdValue);
            data[i + 1] = vol * (data[i + 1] * (1.0f - wet) + wet * rightholdValue);
            --holdCount;
        }
        return;
    }
    for (int i = 0; i < sampleCount; ++i) {
        if (holdCount == 0) {
            holdCount = reduction;
            leftholdValue = hold(data[i]);
        }
        // Here dryWet weights the untouched sample, the reverse of the stereo form.
        data[i] = vol * (data[i] * wet + (1.0f - wet) * leftholdValue);
        --holdCount;
    }
}

void Bitcrusher::Start() { bitCrusherInstance.ClaimLast(this); }

void Bitcrusher::OnEnable() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    hooked_ = source;
    // The filter keeps a bare `this`, so it must come off before this component goes; hooked_
    // remembers which source to take it from.
    source->SetFilter([this](float* data, int count, int channels) { OnAudioFilterRead(data, count, channels); });
}

void Bitcrusher::OnDisable() {
    // Unhooked under the mixer's lock: once this returns, the audio thread no longer calls in.
    if (auto* source = hooked_.get()) source->SetFilter(nullptr);
    hooked_.reset();
}

// ---- pooled source behaviour -----------------------------------------------------------------

void AudioPoolChildScript::UpdatePitch(float pitch) {
    if (auto* s = ThisAudioSource.get()) s->set_pitch(pitch);
}

// delayedSetInactive puts the volume back to 1 when a source returns, so OnEnable has to apply the
// ocean state again at the next use.
void AudioPoolChildScript::ShouldEnableOceanAudioFilters(bool status) {
    if (auto* s = ThisAudioSource.get()) s->set_volume(status ? OceanVolume : 1.0f);
    ChildAudioLowPassFilterEnabled = status;
    ChildAudioDistortFilterEnabled = status;
}

void AudioPoolChildScript::CheckSpecialPickaxe() {
    if (auto* b = BitCrusherScript.get()) b->set_enabled(PickaxeController::ActivePickaxe == Pickaxe::Retro);
}

// Runs at each reuse of the source, so the ocean and pickaxe states are read afresh. The events
// are joined only once: a second Add for the same handler would not be matched in OnDestroy, which
// removes each a single time.
void AudioPoolChildScript::OnEnable() {
    if (!ThisAudioSource) ThisAudioSource = GetComponent<engine::AudioSource>();
    if (!BitCrusherScript) BitCrusherScript = GetComponent<Bitcrusher>();
    ShouldEnableOceanAudioFilters(OceanEffectScript::IsEnabled);
    CheckSpecialPickaxe();
    if (!subscribed_) {
        // From the first use on, also while free.
        subscribed_ = true;
        AudioManager::PitchChange.Add({this, &AudioPoolChildScript::UpdatePitch});
        OceanEffectScript::OceanEffectStatus.Add({this, &AudioPoolChildScript::ShouldEnableOceanAudioFilters});
        PickaxeController::PickaxeSwitched.Add({this, &AudioPoolChildScript::CheckSpecialPickaxe});
    }
}

// The events are static and hold `this`, so the handlers must go before the object does. A source
// that was never used has none to remove.
void AudioPoolChildScript::OnDestroy() {
    if (subscribed_) {
        AudioManager::PitchChange.Remove({this, &AudioPoolChildScript::UpdatePitch});
        OceanEffectScript::OceanEffectStatus.Remove({this, &AudioPoolChildScript::ShouldEnableOceanAudioFilters});
        PickaxeController::PickaxeSwitched.Remove({this, &AudioPoolChildScript::CheckSpecialPickaxe});
    }
    subscribed_ = false;
}

// ---- manager -----------------------------------------------------------------------------------

engine::SingleInstance<AudioManager> AudioManager::_instance;
engine::Event<float> AudioManager::PitchChange;
// Given to a source when playMain takes it and when it returns to its pool; PitchChange covers the
// time in between.
float AudioManager::m_globalPitchSetting = 1.0f;

// Handlers run while m_globalPitchSetting still holds the old value, so they must use the argument
// they are given.
void AudioManager::set_GlobalPitchSetting(float value) {
    PitchChange.Invoke(value);
    m_globalPitchSetting = value;
}

std::shared_ptr<engine::Template> AudioManager::DefaultPooledSourceTemplate() {
    auto t = std::make_shared<engine::Template>();
    t->name = "PooledAudioSource";
    t->build = [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("PooledAudioSource", parent);
        // Made inactive: its behaviour wakes (and starts following the global pitch) at first use.
        go->SetActive(false);
        go->AddComponent<engine::AudioSource>()->playOnAwake = false;
        // Off at first: CheckSpecialPickaxe turns it on when the source wakes with the Retro
        // pickaxe active.
        go->AddComponent<Bitcrusher>()->set_enabled(false);
        go->AddComponent<AudioPoolChildScript>();
        return go;
    };
    return t;
}

void AudioManager::Awake() {
    _instance.ClaimFirst(this);
}

// Sounds asked for between Awake and Start find empty pools and are dropped. A template set
// beforehand replaces the default; its copies need an AudioSource, since TakeFree discards entries
// without one.
void AudioManager::Start() {
    if (!pooledSourceTemplate) pooledSourceTemplate = DefaultPooledSourceTemplate();
    auto fill = [this](std::deque<engine::Handle<engine::AudioSource>>& pool, int32_t count) {
        for (int32_t i = 0; i < count; ++i) {
            engine::GameObject* copy = engine::Object::Instantiate(*pooledSourceTemplate, transform());
            if (!copy) return;
            pool.emplace_back(copy->GetComponent<engine::AudioSource>());
            copy->SetActive(false);
        }
    };
    fill(AudioSourcePool, AUDIO_SOURCE_POOL_COUNT);
    fill(InterruptableAudioSourcePool, INTERRUPTABLE_AUDIO_SOURCE_POOL_COUNT);
}

void AudioManager::OnDestroy() {
    _instance.Release(this);
}

// Takes from the front while returned sources join the back, so the one idle longest goes first. A
// source taken is in no pool until delayedSetInactive puts it back.
engine::AudioSource* AudioManager::TakeFree(std::deque<engine::Handle<engine::AudioSource>>& pool) {
    while (!pool.empty()) {
        engine::AudioSource* source = pool.front().get();
        pool.pop_front();
        if (!source) continue;  // destroyed by someone else: no longer part of the pool
        source->gameObject()->SetActive(true);
        return source;
    }
    return nullptr;
}

void AudioManager::Play(ResourceManager::AudioLabel aSelection, float delay) {
    ResourceManager::Init();
    auto it = ResourceManager::audioClips.find(aSelection);
    // An unknown label becomes a null clip, which playMain ignores.
    Play(it == ResourceManager::audioClips.end() ? nullptr : it->second, delay);
}

// A delay of 0 or less plays within this call. With a longer one, GameData::audioEnabled is looked
// at when the sound falls due, not when it is asked for.
void AudioManager::Play(std::shared_ptr<engine::AudioClip> aClip, float delay) {
    AudioManager* self = _instance.get();
    if (!self) return;
    if (delay > 0.0f) {
        self->StartCoroutine(self->playDelayed(std::move(aClip), delay));
    } else {
        self->playMain(std::move(aClip));
    }
}

void AudioManager::PlayRepeated(std::shared_ptr<engine::AudioClip> audioClip, int32_t iterations) {
    // Asking for 5 gives 3 plays, due 0.1, 0.2 and 0.3 s after the call; 0 or a negative count
    // gives none.
    const int32_t n = std::clamp(iterations, 0, 3);
    AudioManager* self = _instance.get();
    if (n == 0 || !self) return;
    // One routine makes the plays that n delayed plays would make, at the same moments and in the
    // same order: every break starts two of these, and a routine each cost more than the sounds.
    auto plays = [](AudioManager* manager, std::shared_ptr<engine::AudioClip> clip, int32_t count) -> engine::Routine {
        // Each delay is the single-precision sum of the steps before it (0.1, 0.2, 0.3), the
        // delays the multi-break sounds are timed to, counted from the call as a delayed play's.
        const double start = engine::Time::timeAsDouble;
        float delay = 0.0f;
        for (int32_t k = 1; k <= count; ++k) {
            delay += 0.1f;
            // With frames 0.25 s apart, plays 1 and 2 (due at 0.1 and 0.2) both happen in the
            // first frame after the call and play 3 (0.3) in the second, at 0.5.
            const double due = start + static_cast<double>(delay);
            // A play that fell due in the frame of the one before follows it at once, as its own
            // routine, next in the list, would have.
            if (k == 1 || engine::Time::timeAsDouble < due)
                co_await engine::WaitUntil{[due] { return engine::Time::timeAsDouble >= due; }};
            manager->playMain(clip);
        }
    };
    // The lambda captures nothing and gets all it needs as arguments: the routine outlives this
    // function, and captures would die with the closure.
    self->StartCoroutine(plays(self, std::move(audioClip), n));
}

// The caller keeps the source until it passes it to ReturnInterruptableAudioSource. The result is
// null when no source is free or no manager exists, so it must be tested.
engine::AudioSource* AudioManager::GetInterruptableAudioSource() {
    AudioManager* self = _instance.get();
    if (!self) return nullptr;
    engine::AudioSource* source = TakeFree(self->InterruptableAudioSourcePool);
    if (source) self->lent_.push_back(source);
    return source;
}

void AudioManager::ReturnInterruptableAudioSource(engine::AudioSource* audioSourceToDisable) {
    AudioManager* self = _instance.get();
    if (!self || !audioSourceToDisable) return;
    // Only a lent source comes back, and only once: a second give-back would put it in the pool
    // twice and hand it to two borrowers.
    auto it = std::find(self->lent_.begin(), self->lent_.end(), audioSourceToDisable);
    if (it == self->lent_.end()) return;
    self->lent_.erase(it);
    // Runs on the manager, so the borrower may be destroyed right after. The source joins the pool
    // a frame later and cannot be lent again before that.
    self->StartCoroutine(self->delayedSetInactive(audioSourceToDisable, 0.0f, true));
}

void AudioManager::PlayRunicAdd() {
    AudioManager* self = _instance.get();
    if (!self) return;
    if (!self->RunicAdd) self->RunicAdd = LoadClip(kRunicAddPath);
    Play(self->RunicAdd, 0.0f);
}

void AudioManager::PlayRunicRemove() {
    AudioManager* self = _instance.get();
    if (!self) return;
    // All three entries are stored even when a load gives none, so the index below stays in range;
    // the bound in Range must match the number of paths.
    if (self->RunicRemove.empty())
        for (const char* path : kRunicRemovePaths) self->RunicRemove.push_back(LoadClip(path));
    Play(self->RunicRemove[static_cast<size_t>(engine::Random::Range(0, 3))], 0.0f);
}

void AudioManager::playMain(std::shared_ptr<engine::AudioClip> clip) {
    // Tested before a source is taken, so a muted or missing sound uses up none; the clip is also
    // dereferenced below for its length.
    if (!GameData::audioEnabled || !clip) return;
    // All 100 busy: the sound is dropped and nothing playing is cut short.
    engine::AudioSource* source = TakeFree(AudioSourcePool);
    if (!source) return;
    // PitchChange does not reach a source before its first use, so the pitch is set here.
    source->set_pitch(m_globalPitchSetting);
    source->set_clip(clip);
    StartCoroutine(delayedSetInactive(source, clip->length(), false));
    source->Play();
}

engine::Routine AudioManager::playDelayed(std::shared_ptr<engine::AudioClip> clip, float delay) {
    co_await engine::WaitForSeconds{delay};
    playMain(std::move(clip));
}

// The source is kept as a handle because it may be destroyed during the wait; it then drops out of
// the pool for good.
engine::Routine AudioManager::delayedSetInactive(engine::Handle<engine::AudioSource> source, float seconds,
                                                 bool interruptable) {
    if (!source) co_return;
    auto& pool = interruptable ? InterruptableAudioSourcePool : AudioSourcePool;
    // A wait of nothing still lasts until the next frame.
    if (seconds > 0.0f) {
        co_await engine::WaitForSeconds{seconds};
    } else {
        co_await engine::NextFrame{};
    }
    engine::AudioSource* s = source.get();
    if (!s) co_return;
    // Undoes what a borrower may have changed, such as looping, so the next user starts from the
    // defaults. Joining the pool comes last, when the source is stopped and inactive.
    s->Stop();
    s->set_pitch(m_globalPitchSetting);
    s->set_loop(false);
    s->set_volume(1.0f);
    s->dopplerLevel = 1.0f;
    s->gameObject()->SetActive(false);
    pool.emplace_back(s);
}

void AudioManager::ResetForTests() {
    m_globalPitchSetting = 1.0f;
    PitchChange.Clear();
    _instance.Reset();
    Bitcrusher::bitCrusherInstance.Reset();
    OceanEffectScript::ResetForTests();
}

// ---- scene components --------------------------------------------------------------------------

void AudioDelayPlay::Start() {
    if (!AudioClipToPlay) return;
    if (!IsInterruptableAudioSource) {
        // The manager runs this delay, so the sound comes even if this component is gone by then.
        AudioManager::Play(AudioClipToPlay, DelayToPlayAudioClip);
        return;
    }
    // Borrowed before the delay and kept until OnDestroy, so the sound need not find a free source
    // when it falls due; with none free now, nothing plays.
    audioSourceToUse = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* s = audioSourceToUse.get()) {
        s->set_clip(AudioClipToPlay);
        s->set_loop(IsLoop);
        StartCoroutine(DelayedStart(DelayToPlayAudioClip));
    }
}

engine::Routine AudioDelayPlay::DelayedStart(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::AudioSource* s = audioSourceToUse.get()) s->Play();
}

// Two loans can be open at once, one from Start and one from BorrowAndPlay. Each has its own
// handle and is given back separately.
void AudioDelayPlay::OnDestroy() {
    if (IsInterruptableAudioSource && audioSourceToUse) AudioManager::ReturnInterruptableAudioSource(audioSourceToUse.get());
    audioSourceToUse.reset();
    if (interruptableAudioSourceInstance)
        AudioManager::ReturnInterruptableAudioSource(interruptableAudioSourceInstance.get());
    interruptableAudioSourceInstance.reset();
}

void AudioDelayPlay::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (clip) AudioManager::Play(std::move(clip), 0.0f);
}

void AudioDelayPlay::BorrowAndPlay(std::shared_ptr<engine::AudioClip> clip, bool loop) {
    // Holding only the newest source would strand the older one outside the pool for good.
    StopInterruptableAudio();
    // The source just given back is not in the pool until the next frame, so this takes another
    // one, and nothing plays if none is free.
    interruptableAudioSourceInstance = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* s = interruptableAudioSourceInstance.get()) {
        s->set_clip(std::move(clip));
        s->set_loop(loop);
        s->Play();
    }
}

void AudioDelayPlay::PlayInterruptableAudio(std::shared_ptr<engine::AudioClip> clip) { BorrowAndPlay(std::move(clip), false); }

void AudioDelayPlay::PlayerInterruptableAudioLoop(std::shared_ptr<engine::AudioClip> clip) {
    BorrowAndPlay(std::move(clip), true);
}

void AudioDelayPlay::StopInterruptableAudio() {
    engine::AudioSource* s = interruptableAudioSourceInstance.get();
    interruptableAudioSourceInstance.reset();
    if (!s) return;
    // Silences the sound at once; the return alone would stop it only a frame later.
    s->Stop();
    AudioManager::ReturnInterruptableAudioSource(s);
}

void AudibleSFX::Start() { StartCoroutine(PlayAll()); }

engine::Routine AudibleSFX::PlayAll() {
    for (size_t i = 0; i < EffectsToPlay.size(); ++i) {
        // Delays are gaps after the effect before, not times from the start: 1 and 0.5 play at 1 s
        // and 1.5 s. An effect without an entry has a gap of 0.
        co_await engine::WaitForSeconds{i < Delays.size() ? Delays[i] : 0.0f};
        if (engine::AudioSource* s = AudioSourceToUse.get()) s->PlayOneShot(EffectsToPlay[i]);
    }
}

void AudioOnStateChangeBehavior::Start() {
    animator_ = GetComponent<engine::Animator>();
    if (auto* a = animator_.get()) {
        a->onStateEnter.Add({this, &AudioOnStateChangeBehavior::OnStateEnter});
        a->onStateExit.Add({this, &AudioOnStateChangeBehavior::OnStateExit});
    }
}

void AudioOnStateChangeBehavior::OnDestroy() {
    if (auto* a = animator_.get()) {
        a->onStateEnter.Remove({this, &AudioOnStateChangeBehavior::OnStateEnter});
        a->onStateExit.Remove({this, &AudioOnStateChangeBehavior::OnStateExit});
    }
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource.get());
    InterruptableAudioSource.reset();
}

void AudioOnStateChangeBehavior::OnStateEnter(const std::string& state) {
    if (state != StateName) return;
    if (!ShouldBeInterruptableAudio) {
        // This sound plays to its end even if the state is left; a borrowed source is silenced by
        // OnStateExit.
        AudioManager::Play(AudioToPlay, 0.0f);
        return;
    }
    InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* s = InterruptableAudioSource.get()) {
        s->set_clip(AudioToPlay);
        s->Play();
    }
}

void AudioOnStateChangeBehavior::OnStateExit(const std::string& state) {
    if (state != StateName || !ShouldBeInterruptableAudio) return;
    engine::AudioSource* s = InterruptableAudioSource.get();
    InterruptableAudioSource.reset();
    if (!s) return;
    s->Stop();
    AudioManager::ReturnInterruptableAudioSource(s);
}

void AudioRandomPlayHelper::PlayRandomAudioClip() {
    // With no clips there is no valid index to draw.
    if (AudioClips.empty()) return;
    const auto i = engine::Random::Range(0, static_cast<int32_t>(AudioClips.size()));
    AudioManager::Play(AudioClips[static_cast<size_t>(i)], 0.0f);
}
