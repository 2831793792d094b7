// The model parts of the powers that change stats, the meter or timed buffs: Fire, Magic Wand,
// Torch, Spooky Lantern, Solar, Lunar and Papa Klawz.
#include "powers/PowerPartFamilies.h"

#include <memory>

#include "engine/Audio.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "fx/OverTimeMovers.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PickaxePowerHelper.h"
#include "powers/FirePickaxeScript.h"
#include "powers/MagicWandScript.h"
#include "powers/PapaKlawzPickaxeScript.h"
#include "powers/PowerParticles.h"
#include "powers/PowerPartsKit.h"
#include "powers/PowerShape.h"
#include "powers/SolarPickaxeScript.h"
#include "powers/SpookyLanternPickaxeScript.h"
#include "powers/SunDialScript.h"
#include "powers/TorchPickaxeScript.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace PowerPartsKit;

namespace {

// Makes a new material at each call, so models do not share one and a later change to one stays
// with its own model.
std::shared_ptr<engine::Material> Tinted(const char* name, Color c) {
    auto m = std::make_shared<engine::Material>();
    m->name = name;
    m->color = c;
    return m;
}

void FireParts(GameObject* model) {
    model->AddComponent<FirePickaxeScript>();
    Particles(model, "Embers", {{1, 0.6f, 0.1f, 1}, {1, 0.25f, 0.05f, 0.8f}, {0.3f, 0.05f, 0, 0}}, 12);
}

// ---- Magic wand ----
void MagicWandParts(GameObject* model) {
    auto* wand = model->AddComponent<MagicWandScript>();
    PowerShape* gem = Picture(model, "Gem", kHead, PickaxeController::PowIconPath(Pickaxe::MagicWand, false), 0.3f);
    // The spin goes on the gem's own object, so the gem turns and the rest of the model does not.
    // The wand keeps the handle to change the speed later.
    wand->GemRotationScript = gem->gameObject()->AddComponent<RotateOverTime>();
    wand->GemRotationScript->rotatePerSecond = {0, MagicWandScript::kSlowSpin, 0};
    // The weights add up to 100, so each can be read as a percentage. Two of the names come from
    // MagicWandScript's constants; use those constants here too, so that object names and script
    // cannot drift apart.
    const struct {
        const char* name;
        Color color;
        int32_t weight;
    } powers[] = {{MagicWandScript::kEnchantPower, {0.6f, 0.3f, 1, 0.35f}, 45},
                  {"Power2", {0.4f, 0.9f, 1, 0.3f}, 10},
                  {MagicWandScript::kInstantBreakPower, {1, 0.85f, 0.3f, 0.35f}, 45}};
    for (const auto& p : powers) {
        PowerShape* glow = Shape(model, p.name, kOverBlock, p.color, {2.2f, 2.2f});
        // Hidden when built, so that no glow covers the block before a power is chosen.
        glow->gameObject()->SetActive(false);
        wand->PowerWeights.push_back({.PowerObject = engine::Handle<GameObject>(glow->gameObject()), .Weight = p.weight});
    }
}

// ---- Torch ----
void TorchParts(GameObject* model) {
    // The flame, its smoke and the two on-fire effects are separate emitters, so the script can
    // switch each by itself. The two materials are the looks for its ordinary and blue fire.
    auto* torch = model->AddComponent<TorchPickaxeScript>();
    torch->regularFire = Tinted("TorchFire", {1, 0.55f, 0.1f, 1});
    torch->blueFire = Tinted("TorchBlueFire", {0.3f, 0.6f, 1, 1});
    torch->TorchFire = Particles(model, "TorchFlame", {{1, 0.55f, 0.1f, 1}, {1, 0.3f, 0.05f, 0.6f}, {0, 0, 0, 0}}, 10);
    torch->TorchFireSmoke = Particles(model, "TorchSmoke", {{0.4f, 0.4f, 0.4f, 0.6f}, {0.2f, 0.2f, 0.2f, 0}}, 4);
    torch->onFireRegular = Particles(model, "OnFire", {{1, 0.7f, 0.2f, 1}, {1, 0.2f, 0.05f, 0.7f}, {0.3f, 0, 0, 0}}, 40);
    torch->onFireBubbles = Particles(model, "Bubbles", {{0.7f, 0.9f, 1, 0.9f}, {0.4f, 0.7f, 1, 0}}, 30);
    // The torch owns a source on its model, unlike the Sono and Stonebrace powers, which borrow
    // theirs from AudioManager and must give it back.
    torch->AudioSource = model->AddComponent<engine::AudioSource>();
}

// ---- Spooky lantern ----
void SpookyLanternParts(GameObject* model) {
    auto* lantern = model->AddComponent<SpookyLanternPickaxeScript>();
    // The script's own limit sets the number of fires, so changing it changes the row as well. The
    // x offsets are -0.6, 0 and 0.6, centred over the block; a fourth fire would land at 1.2 and
    // leave the row off centre.
    for (int i = 0; i < SpookyLanternPickaxeScript::kLanternsBeforeGreen; ++i) {
        PowerShape* fire = Shape(model, "LanternFire" + std::to_string(i + 1), kOverBlock + Vector3{-0.6f + 0.6f * i, 1.05f, 0},
                                 {1, 0.6f, 0.15f, 0.9f}, {0.12f, 0.16f});
        // Built dark; the script's Start then shows as many as its count calls for.
        fire->gameObject()->SetActive(false);
        lantern->LanternFires.emplace_back(fire->gameObject());
    }
    // One large glow over the whole block, apart from LanternFires so that putting the small fires
    // out does not touch it.
    PowerShape* green = Shape(model, "GreenFire", kOverBlock, {0.3f, 1, 0.35f, 0.3f}, {2.4f, 2.4f});
    green->gameObject()->SetActive(false);
    lantern->GreenFire = green->gameObject();
    // Has the colour the sparks below start with. CleanUp sets this material after each power, so
    // a different tint would change the sparks for good after the first one.
    lantern->NormalFireMaterial = Tinted("LanternFire", {1, 0.6f, 0.15f, 1});
    lantern->GreenFireMaterial = Tinted("LanternGreenFire", {0.3f, 1, 0.35f, 1});
    lantern->FireParticleSystem = Particles(model, "LanternSparks", {{1, 0.6f, 0.15f, 1}, {1, 0.3f, 0.05f, 0}}, 8);
    // The side lanterns: filled and outlined badges by turns, one per level step.
    for (int step = 0; step < 10; ++step) {
        // The two sides take opposite values at each step: at step 0 the left passes false and the
        // right true, at step 1 the reverse. The pair therefore never matches, and both change
        // with each level.
        lantern->SideLanternLeft.push_back(PickaxeController::PowIconPath(Pickaxe::SpookyLantern, step % 2 == 1));
        lantern->SideLanternRight.push_back(PickaxeController::PowIconPath(Pickaxe::SpookyLantern, step % 2 == 0));
    }
    // Made with an empty sprite, since UpdateLanternTextures picks the one for the current level.
    lantern->LeftLanternRenderer = Picture(model, "LeftLantern", kOverBlock + Vector3{-1.2f, 0.9f, 0}, {}, 0.22f);
    lantern->RightLanternRenderer = Picture(model, "RightLantern", kOverBlock + Vector3{1.2f, 0.9f, 0}, {}, 0.22f);
}

// ---- Solar and Lunar ----
void Charged(ChargedStatusPickaxeScript* script, GameObject* model, Pickaxe p, Color glow) {
    // The parts that Solar and Lunar have in common; the callers differ in icon, glow colour and
    // speed table.
    PowerShape* disc = Picture(model, "Orb", kHead, PickaxeController::PowIconPath(p, false), 0.35f);
    script->rotationOverTime = disc->gameObject()->AddComponent<RotateOverTime>();
    Color faint = glow;
    // The build-up flash gets half the burst's opacity, so the charge looks weaker than the power
    // itself: Solar's 0.45 becomes 0.225.
    faint.a *= 0.5f;
    script->BuildUpPowerEffect = Flash(model, "BuildUp", kHead, faint, {0.6f, 0.6f}, 1.0f)->gameObject();
    script->PickaxePowerEffect = Flash(model, "PowerBurst", kOverBlock, glow, {2.6f, 2.6f}, 2.0f)->gameObject();
    // Both scripts get the sun dial's template, Lunar included. It is just loaded here; no dial is
    // made with the model.
    script->DialTemplate = engine::Resources::Load<engine::Template>(SunDialScript::kTemplatePath);
}

void SolarParts(GameObject* model) {
    auto* solar = model->AddComponent<SolarPickaxeScript>();
    // Four spin speeds in rising order, about the z axis alone.
    solar->SpeedZLevels = {15.0f, 45.0f, 120.0f, 270.0f};
    Charged(solar, model, Pickaxe::Solar, {1, 0.85f, 0.3f, 0.45f});
}

void LunarParts(GameObject* model) {
    auto* lunar = model->AddComponent<LunarPickaxeScript>();
    // The same z speeds as Solar's with the sign turned, so the orb spins the other way. The two
    // fastest levels also turn about y, which is why these entries are vectors and not single
    // numbers.
    lunar->SpeedLevels = {{0, 0, -15}, {0, 0, -45}, {0, 20, -120}, {0, 40, -270}};
    Charged(lunar, model, Pickaxe::Lunar, {0.45f, 0.55f, 1, 0.45f});
}

// The present comes with each power.
void PapaKlawzParts(GameObject* model) {
    auto* papa = model->AddComponent<PapaKlawzPickaxeScript>();
    auto* helper = model->AddComponent<PickaxePowerHelper>();
    // The listener belongs to the helper, not to the script it calls, so it keeps a handle and
    // tests it before each use.
    engine::Handle<PapaKlawzPickaxeScript> h(papa);
    helper->OnPickaxePowerActive.AddListener(engine::Action::Keyed(papa, 1, [h] {
        if (h) h->ApplyPapaKlawzStatusEffect();
    }));
}

} // namespace

// Hands over the builder functions and makes no parts itself, since each builder needs the model
// it is to fill. A new power of this family needs both a builder above and a line here.
void StatPowerParts::Register() {
    PickaxeModelView::SetPowerParts(Pickaxe::Fire, FireParts);
    PickaxeModelView::SetPowerParts(Pickaxe::MagicWand, MagicWandParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Torch, TorchParts);
    PickaxeModelView::SetPowerParts(Pickaxe::SpookyLantern, SpookyLanternParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Solar, SolarParts);
    PickaxeModelView::SetPowerParts(Pickaxe::Lunar, LunarParts);
    PickaxeModelView::SetPowerParts(Pickaxe::PapaKlawz, PapaKlawzParts);
}
