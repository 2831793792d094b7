/*
 * Registers builders for the machines, their shards and the plus-level display under resource
 * paths, and draws machines and shards with immediate-mode GUI calls. A machine's builder adds its
 * view and its behaviour, then wires the templates or pictures the behaviour needs. PlaceShard
 * puts a shard on the tap area; a click on it goes to its HealthHelper, whose DeathCallback
 * reaches both the view, which destroys the shard, and the handler PlaceShard was given. Register
 * has to run before the main scene is built, as that loads the machine templates by path.
 */
#include "mining/MythicalMachineTemplates.h"

#include "abilities/AbilityArt.h"
#include "bosses/HealthHelper.h"
#include "core/Localizer.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "mining/DaringDoodadDiscoveryScript.h"
#include "mining/DominatingDeviceOfIronScript.h"
#include "mining/GuantletOfFireScript.h"
#include "mining/LegendaryContraptionOfTheEndScript.h"
#include "mining/MachineOfFrostSpawner.h"
#include "mining/MythicalBlockController.h"
#include "mining/TapClickArea.h"
#include "ui/IconArt.h"
#include "ui/ScreenNames.h"
#include "ui/UIScreenManager.h"
#include "ui/mainGUI.h"

using namespace engine;

namespace {
constexpr Color kFrost{0.55f, 0.85f, 1, 1}, kFire{1, 0.45f, 0.15f, 1};
// Indexed by the number of MythicalPPSItemType, as is kShortNames, so both must keep the enum's
// order.
constexpr Color kMachineColors[] = {kFrost, kFire, {0.7f, 0.72f, 0.78f, 1}, {0.6f, 0.4f, 0.9f, 1}, {0.3f, 0.9f, 0.45f, 1}};
constexpr float kBoxW = 64, kBoxH = 40, kBoxGap = 6;
const char* kShortNames[] = {"Frost", "Fire", "Iron", "End", "Luck"};

// The legacy layer draws over the canvas screens: the machines show only over the mining field.
bool FieldInFront() {
    UIScreenManager* manager = UIScreenManager::Instance.get();
    // Without a screen manager the field counts as being in front.
    return !manager || manager->GetActiveScreenName() == ScreenNames::Main;
}

GUIStyle Centered(float size) {
    GUIStyle s;
    s.fontSize = size;
    s.alignment = TextAlign::MiddleCenter;
    return s;
}

template <class Behaviour>
void RegisterMachine(MythicalPPSItemType type, void (*wire)(Behaviour*) = nullptr) {
    // The path is the prefix plus the enum name, such as "Mythical/DominatingDeviceOfIron"; the
    // main scene loads the template by the same rule, so the two must change together.
    Resources::RegisterTemplate(std::string(MythicalBlockController::kTemplatePrefix) + std::string(EnumName(type)),
                                [type, wire](Transform* parent) {
                                    GameObject* go = GameObject::Create(std::string(EnumName(type)), parent);
                                    go->AddComponent<MythicalMachineView>()->type = type;
                                    auto* b = go->AddComponent<Behaviour>();
                                    // Runs once the behaviour exists and before the object is
                                    // handed out. A machine that needs no wiring passes none.
                                    if (wire) wire(b);
                                    return go;
                                });
}

void RegisterShard(const char* path, Color color) {
    // The colour is captured by value, since the builder runs after this function has returned.
    Resources::RegisterTemplate(path, [color](Transform* parent) {
        GameObject* go = GameObject::Create("Shard", parent);
        // One click breaks it: death comes with the first hit once health is spent.
        go->AddComponent<HealthHelper>()->TotalHealth = 0;
        go->AddComponent<MythicalShardView>()->color = color;
        return go;
    });
}
} // namespace

void MythicalMachineView::OnGUI() {
    if (!FieldInFront()) return;
    guiDepth = mainGUI::Depth(mainGUI::GUIdepths::popupView) + 5;  // under every popup
    const Rect tap = TapClickArea::rectTransform();
    const int i = EnumToInt(type);
    // The boxes stack downwards in steps of 46: with the tap area at (200, 100), type 2 sits at x
    // = 200 - 64 - 8 = 128 and y = 100 + 2 * 46 = 192.
    const Rect box{tap.x - kBoxW - 8, tap.y + static_cast<float>(i) * (kBoxH + kBoxGap), kBoxW, kBoxH};
    GUIStyle look = Centered(13);
    look.background = kMachineColors[i % 5];
    look.textColor = Color::Black();
    // The level is read at each draw, so an upgrade shows without any notice to the view.
    Gui::Box(box, std::string(kShortNames[i % 5]) + " " + std::to_string(MythicalBlockController::GetLevel(type)), look);
}

void MythicalShardView::Start() {
    if (auto* health = gameObject()->GetComponent<HealthHelper>())
        health->DeathCallback.AddListener(Action(this, &MythicalShardView::OnDeath));
}

void MythicalShardView::OnDeath() { Object::Destroy(gameObject()); }

void MythicalShardView::OnGUI() {
    if (!FieldInFront()) return;
    // One less than the machines' depth, which keeps the shards in front of the boxes.
    guiDepth = mainGUI::Depth(mainGUI::GUIdepths::popupView) + 4;
    const Vector3 p = transform()->position();
    // The position holds screen pixels and marks the square's centre: at (300, 100) the shard
    // covers 283 to 317 across and 83 to 117 down.
    const Rect r{p.x - MythicalMachineTemplates::kShardSize / 2, p.y - MythicalMachineTemplates::kShardSize / 2,
                 MythicalMachineTemplates::kShardSize, MythicalMachineTemplates::kShardSize};
    GUIStyle look = Centered(12);
    look.background = color;
    // The button is drawn and tested for a click in this one call.
    if (Gui::Button(r, "", look))
        if (auto* health = gameObject()->GetComponent<HealthHelper>()) health->DecrementHealth();
}

GameObject* MythicalMachineTemplates::PlaceShard(const std::shared_ptr<Template>& shard, const Action& onDeath) {
    // A missing template places nothing, and the caller gets null.
    if (!shard) return nullptr;
    // Screen pixels, origin top-left: the top edge of the tap area.
    const Rect tap = TapClickArea::rectTransform();
    // For a tap area starting at 200 and 400 wide, a random value of 0.25 gives x = 300.
    const float x = tap.x + Random::value() * tap.width;
    GameObject* go = Object::Instantiate(*shard, nullptr);
    go->transform()->set_position({x, tap.y, 0});
    // Added to this copy only, next to the view's own listener. A shard without a HealthHelper is
    // still placed, but onDeath is then not connected.
    if (auto* health = go->GetComponentInChildren<HealthHelper>()) health->DeathCallback.AddListener(onDeath);
    return go;
}

void MythicalMachineTemplates::Register() {
    RegisterShard(kFrostShardPath, kFrost);
    RegisterShard(kFireShardPath, kFire);
    Resources::RegisterTemplate(kPlusLevelPath, [](Transform* parent) {
        GameObject* go = GameObject::Create("PlusLevel", parent);
        go->AddComponent<LegendaryContraptionOfTheEndScript::PlusLevelView>();
        return go;
    });
    using MT = MythicalPPSItemType;
    // The behaviour type is named explicitly because it can't be deduced from a lambda; the lambda
    // captures nothing, so it converts to the plain function pointer. It loads the shard by path
    // when a machine is built, so that path must be registered by then.
    RegisterMachine<MachineOfFrostSpawner>(MT::MythicalMachineOfFrost, [](MachineOfFrostSpawner* b) {
        b->shardChildObject = Resources::Load<Template>(kFrostShardPath);
    });
    RegisterMachine<GuantletOfFireScript>(MT::FabledGuantletOfFire, [](GuantletOfFireScript* b) {
        b->shardChildObject = Resources::Load<Template>(kFireShardPath);
    });
    RegisterMachine<DominatingDeviceOfIronScript>(MT::DominatingDeviceOfIron);
    RegisterMachine<LegendaryContraptionOfTheEndScript>(MT::LegendaryContraptionOfTheEnd, [](LegendaryContraptionOfTheEndScript* b) {
        // The plus-level display registered above, handed over as a template for the behaviour to
        // use.
        b->ChildEffectGameObject = Resources::Load<Template>(kPlusLevelPath);
        b->LegendaryContraptionSprite = IconArt::IconPath(engine::art::Pictogram::EnderPearl);
    });
    RegisterMachine<DaringDoodadDiscoveryScript>(MT::DaringDoodadOfDiscovery, [](DaringDoodadDiscoveryScript* b) {
        b->DaringDoodadSprite = std::string(AbilityArt::kFolder) + "BlockDiscovery";  // a block found, as the ability finds one
    });
}
