// A pickaxe swapped away while its power runs: every special pickaxe's power is started, the
// model is swapped for a plain one mid-power, and the world the power touched (light, filters,
// gravity, time, swinging, stats, biome, borrowed sources, waiting block changes) must be the one
// of a game that never ran it.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "chests/ChestController.h"
#include "core/AudioManager.h"
#include "engine/Time.h"
#include "events/EventController.h"
#include "engine/ui/Canvas.h"
#include "fx/CameraEffect.h"
#include "fx/FadeGUI.h"
#include "fx/MasterLightScript.h"
#include "mining/BiomeController.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxeModelView.h"
#include "pickaxes/PickaxePowerObjectScript.h"
#include "powers/PowersTest.h"
#include "powers/SonoPickaxeScript.h"
#include "powers/XmasTreePickaxeScript.h"
#include "state/GameDataSettings.h"
#include "state/StatController.h"
#include "abilities/StatusEffectController.h"
#include "support/ChestOpenings.h"

namespace {

using PPC = PickaxePowerController;
using PS = PPC::PowerState;
using WorldLook = std::map<std::string, std::string>;

std::string LookNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

class SwappedModelsTest : public tw::test::PowersTest {
protected:
    void SetUp() override {
        PowersTest::SetUp();
        GameData::gfxQualitySetting = 2;  // the filters that low quality leaves out come on
    }

    // What a power may change about the world, as text.
    WorldLook Look() const {
        WorldLook w;
        if (const MasterLightScript* light = MasterLightScript::Instance.get()) {
            w["main light"] = light->mainLight ? LookNumber(light->mainLight->intensity) : "none";
            w["shadow light"] = light->ShadowLightObject ? LookNumber(light->ShadowLightObject->intensity) : "none";
            w["other light"] = light->NonShadowLightObject ? LookNumber(light->NonShadowLightObject->intensity) : "none";
        }
        if (const CameraEffect* fx = CameraEffect::Instance.get())
            w["grey"] = fx->GrayScaleOn() ? "on at " + LookNumber(fx->GrayScaleStrength()) : "off";
        w["glitch"] = CameraEffect::ShouldEnableGlitch ? "on" : "off";
        w["paper"] = CameraEffect::ShouldEnablePaperEffect ? "on" : "off";
        if (const FadeGUI* curtain = FadeGUI::Instance.get(); curtain && curtain->cGroup)
            w["curtain"] = LookNumber(curtain->cGroup->alpha);
        w["gravity"] = LookNumber(GameData::CurrentGravity) + ", the pickaxe's " + LookNumber(GameData::CurrentPickaxeGravity);
        w["time scale"] = LookNumber(engine::Time::timeScale);
        w["pitch"] = LookNumber(AudioManager::GlobalPitchSetting());
        w["swinging"] = PickaxeScript::ShouldTrackSwinging ? "on" : "off";
        w["time of day"] = BiomeController::OverrideOppositeTimeOfDay ? "turned" : "the clock's";
        w["biome"] = engine::EnumName(BiomeController::CurrentBiome().biomeLocation);
        if (const AudioManager* audio = AudioManager::_instance.get())
            w["free looping sources"] = std::to_string(audio->InterruptableAudioSourcePool.size());
        w["block changes waiting"] = std::to_string(field->BlockTransformations.size());
        // Timed buffs are rewards with lives of their own; every other modifier must go.
        std::string stats;
        for (Stat stat : engine::EnumValues<Stat>())
            StatController::StatModifiers[stat].ForEach([&](const StatSource& source, float value) {
                if (source.TypeName() == engine::EnumTypeName<StatusSource>()) return;
                stats += std::string(engine::EnumName(stat)) + " " + std::string(source.TypeName()) + ":" +
                         std::to_string(source.Value()) + "=" + LookNumber(value) + "; ";
            });
        w["stat modifiers"] = stats;
        return w;
    }

    // Puts back what a power left, so that the next pickaxe starts from the same world.
    void Restore(const WorldLook& fresh) {
        tw::test::CloseChestOpenings();
        engine::Time::timeScale = 1;
        AudioManager::set_GlobalPitchSetting(1);
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
        if (CameraEffect* fx = CameraEffect::Instance.get()) {
            if (fx->GrayScaleOn()) fx->FadeGrayScale(0, 0, 0.01f, true);
            fx->SetGlitchEffect(false);
            fx->SetPaperEffect(false);
        }
        FadeGUI::ResetFade();
        GameData::CurrentPickaxeGravity = 9.8f;
        GameData::UpdateGravity();
        PickaxeScript::ShouldTrackSwinging = true;
        BiomeController::OverrideOppositeTimeOfDay = false;
        if (BiomeController::CurrentBiome().biomeLocation != Biomes::Plain) BiomeController::SetBiome(Biomes::Plain, false, true, false);
        BlockLevelManager::ClearBlockTransformations();
        for (Stat stat : engine::EnumValues<Stat>()) {
            std::vector<StatSource> left;
            StatController::StatModifiers[stat].ForEach([&left](const StatSource& s, float) { left.push_back(s); });
            for (const StatSource& s : left)
                if (s.TypeName() != engine::EnumTypeName<StatusSource>()) StatController::RemoveStatModifier(stat, s);
        }
        RunFor(1.1);
        EXPECT_EQ(Look(), fresh) << "the world could not be put back for the next pickaxe";
    }
};

// What makes a power reach its middle in a test: the moments its template's animations would bring.
void BringToMidPower(Pickaxe p, engine::GameObject* model) {
    if (p == Pickaxe::XmasTree)
        if (auto* tree = model->GetComponentInChildren<XmasTreePickaxeScript>(true)) tree->OnCompleteOfKlawzAnimation();
    if (auto* sono = model->GetComponentInChildren<SonoPickaxeScript>(true))
        sono->CallbackWithSongToPlay(SonoPickaxeScript::SonoAudioTracks::SoundtrackOne);
}

TEST_F(SwappedModelsTest, APowerCutShortBySwappingThePickaxeLeavesTheWorldAsItFoundIt) {
    const WorldLook fresh = Look();
    int powers = 0;
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) {
        if (!PickaxeModelView::HasPowerParts(p)) continue;
        SCOPED_TRACE(engine::EnumName(p));
        ++powers;
        // The event powers do their event's part too.
        EventController::ACTIVE_SEASON = p == Pickaxe::Potofgold ? SpecialEvent::Lucky
                                         : p == Pickaxe::Pumpkin  ? SpecialEvent::Halloween
                                                                  : SpecialEvent::None;
        PickaxeController::UnlockPickaxe(p, false);
        PickaxeGO_Controller::pickaxeGameObjectSwap(p, {0, 0, 0});
        engine::GameObject* model = PickaxeScript::PickaxeInScene.get();
        ASSERT_NE(model, nullptr);
        Frames(1);
        PPC::SetState(PS::Active);
        Frames(1);
        BringToMidPower(p, model);
        RunFor(3.5);
        ASSERT_TRUE(PPC::IsActive) << "the swap comes mid-power";

        // The swap comes from a tap: the old model goes at the end of that frame, before the new
        // one starts. A plain pickaxe whose own power object puts nothing back: only the old
        // model may.
        const engine::Handle<engine::GameObject> old(model);
        PickaxeGO_Controller::pickaxeGameObjectSwap(Pickaxe::Wood, {0, 0, 0});
        engine::GameObject* plain = PickaxeScript::PickaxeInScene.get();
        ASSERT_NE(plain, nullptr);
        plain->GetComponentInChildren<PickaxePowerObjectScript>(true)->instantBlockBreak = false;
        if (old) engine::Object::DestroyImmediate(old.get());
        RunFor(2.0);
        // A chest the power rolled is a reward waiting on screen, not something the power left:
        // its scene keeps its ambiance's looping source until the player closes it.
        if (tw::test::CloseChestOpenings() > 0) Frames(2);
        EXPECT_EQ(Look(), fresh);
        Restore(fresh);
    }
    EventController::ACTIVE_SEASON = SpecialEvent::None;
    EXPECT_GE(powers, 50);
}

} // namespace
