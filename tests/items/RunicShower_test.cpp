// The runic shower: one burst of at most 500 crystals after the falling sound, a chime at most
// every 0.1 s as they land, the object gone after 10 s, and the runic pile's pulse in its place at
// the lowest graphics quality.
#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "items/RunicDust.h"
#include "items/RunicPurchasedParticleSystem.h"
#include "state/EconomyTest.h"
#include "state/GameDataSettings.h"
#include "store/IAPController.h"
#include "support/PlayingSounds.h"
#include "ui/GUI_imagePulse.h"

using namespace engine;

namespace {

// Follows a crystal shower from its making to its end in simulated time, then the purchase call
// that chooses between a shower and a pulse. SetUp registers the audio loader and the shower's
// template and starts the sound manager before a test loads or plays from them. Shower() searches
// the live objects and Playing() counts the clips sounding at that moment, so both answers depend
// on how far RunFor has advanced. The quality setting is static state: SetUp puts it at 2 and the
// last test lowers it.
class RunicShowerTest : public tw::test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AudioClip::RegisterPlaceholderLoader();
        RunicPurchasedParticleSystem::RegisterTemplate();
        tw::test::StartSoundManager();
        Frames(1);
        GameData::gfxQualitySetting = 2;
    }
    static int Playing(const char* clipPath) {
        const auto clip = Resources::Load<AudioClip>(clipPath);
        int n = 0;
        for (const auto& c : tw::test::PlayingClips()) n += c == clip;
        return n;
    }
    static RunicPurchasedParticleSystem* Shower() { return Object::FindObjectOfType<RunicPurchasedParticleSystem>(); }
    static constexpr const char* kChime = "Audio/PrestigeAndRunic/RunicPopupAdd";
    static constexpr const char* kFall = "Audio/PrestigeAndRunic/RunicFall";
};

TEST_F(RunicShowerTest, ABurstOfAtMost500CrystalsFallsAfterItsSoundAndTheObjectGoes) {
    // 4800 is cut to 500, 330 passes unchanged, and 0 still makes the object and its sound but
    // with an empty burst, so its emitter never starts.
    struct Case {
        int32_t runic, crystals;
    } cases[] = {{4800, 500}, {330, 330}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.runic) + " runic");
        RunicPurchasedParticleSystem::ShowerOrPulse(c.runic);
        RunicPurchasedParticleSystem* shower = Shower();
        ASSERT_NE(shower, nullptr);
        ParticleEmitter* crystals = shower->runicParticleSystem.get();
        ASSERT_NE(crystals, nullptr);
        EXPECT_EQ(crystals->BurstCount(), c.crystals);
        EXPECT_EQ(Playing(kFall), 1) << "the falling sound at once";
        EXPECT_FALSE(crystals->isPlaying());
        // 0.45 s and then 0.1 s more put one check on each side of the half-second delay, at 0.45
        // and 0.55 s.
        RunFor(0.45);
        EXPECT_FALSE(crystals->isPlaying()) << "the crystals wait half a second";
        RunFor(0.1);
        EXPECT_EQ(crystals->isPlaying(), c.crystals > 0);

        // They land on the bottom of the screen, and each landing may chime.
        int landings = 0;
        // The object is destroyed while this case still runs, so a handle is asked whether it
        // lives; the raw pointer would dangle.
        Handle<RunicPurchasedParticleSystem> alive(shower);
        crystals->onParticleCollision.Add(Action::Anonymous([&landings] { ++landings; }));
        // That is 0.55 + 9.0 = 9.55 s of life, just under ten; the 0.6 s below brings it to 10.15.
        RunFor(9.0);
        EXPECT_EQ(landings, c.crystals);
        EXPECT_FALSE(crystals->isPlaying());
        EXPECT_TRUE(alive) << "10 s after it was made";
        RunFor(0.6);
        EXPECT_FALSE(alive);
        EXPECT_EQ(Shower(), nullptr);
    }
}

TEST_F(RunicShowerTest, ManyLandingsAtOnceChimeOnce) {
    // A shower whose crystals the test lets land itself: 100 within 0.05 s.
    auto tmpl = Resources::Load<Template>(RunicPurchasedParticleSystem::kTemplatePath);
    ASSERT_NE(tmpl, nullptr);
    Object::Instantiate(*tmpl);
    RunicPurchasedParticleSystem* shower = Shower();
    ASSERT_NE(shower, nullptr);
    // Three frames of 34 landings are 102 in 0.048 s, all inside the chime's 0.1 s wait.
    for (int frame = 0; frame < 3; ++frame) {
        for (int i = 0; i < 34; ++i) shower->runicParticleSystem->onParticleCollision.Invoke();
        Frames(1, 0.016);
    }
    EXPECT_EQ(Playing(kChime), 0) << "the chime waits 0.1 s";
    // 0.048 + 0.07 = 0.118 s since the first landing, just past the wait.
    RunFor(0.07, 0.01);
    EXPECT_EQ(Playing(kChime), 1);
    EXPECT_FALSE(shower->isPlaying);
    // A later landing chimes again.
    RunFor(1.0);
    shower->OnParticleCollision();
    // Long enough for a new 0.1 s wait. A count of 1 also needs the first chime to have ended in
    // the second before, or it would be 2.
    RunFor(0.15, 0.01);
    EXPECT_EQ(Playing(kChime), 1);
}

TEST_F(RunicShowerTest, ThePurchaseFeedbackPulsesTheRunicPileAtTheLowestQuality) {
    GameObject* gui = GameObject::Create("GUI");
    auto* pulse = GUI_imagePulse::Create(gui, nullptr);
    ResourceManager::FindGUI();
    GameData::gfxQualitySetting = 0;
    IAPController::AwardRunicFromIAP(330);
    EXPECT_EQ(RunicDust::GetCount(), 330);
    // The whole list is compared, so the falling sound of a shower would fail here as a second
    // label.
    EXPECT_EQ(tw::test::PlayingSoundLabels(), std::vector<std::string>{"IAPBuy"});
    EXPECT_EQ(Shower(), nullptr);
    EXPECT_EQ(pulse->textureToShow, "Textures/GUI/RunicPile");

    // Nothing at all for no runic.
    pulse->textureToShow.clear();
    // One step above the lowest quality is enough for the shower, as the award of 100 below shows.
    GameData::gfxQualitySetting = 1;
    IAPController::AwardRunicFromIAP(0);
    EXPECT_EQ(RunicDust::GetCount(), 330);
    EXPECT_EQ(Shower(), nullptr);
    EXPECT_TRUE(pulse->textureToShow.empty());
    IAPController::AwardRunicFromIAP(100);
    EXPECT_NE(Shower(), nullptr);
    EXPECT_TRUE(pulse->textureToShow.empty());
}

} // namespace
