// The placeholder art in the window: the main screen in four biomes and its HUD bar, a strip of
// blocks at three crack stages, a strip of pickaxes at three levels with their glow. Each writes
// a screenshot ($TW_SCREENSHOT_DIR when set) for a person to look at; the first frame paints only
// the pictures it shows. The screens a player opens (the map, its prestige tab, the gear menu's
// skill tree and runic machine, the share popup, the buff list) show painted pictures at three
// window sizes, as does an egg bundle with golden eggs: a name nothing paints (drawn as a letter
// tile), a plain square of colour where a picture belongs, or a picture of letters fails there.
#include "WindowTest.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/art/Bitmap.h"
#include "engine/ui/Text.h"
#include "abilities/StatusEffectController.h"
#include "abilities/UIPlayerEquipMenuScreen.h"
#include "abilities/ui/UIBuffStrip.h"
#include "abilities/ui/UISkillTab.h"
#include "abilities/ui/UISkillTree.h"
#include "chests/ui/UIChestRewardItem.h"
#include "events/EventController.h"
#include "events/UIFestiveEggPopup.h"
#include "items/UIRunicMachineTab.h"
#include "mining/BiomeController.h"
#include "mining/BlockArt.h"
#include "mining/BlockCatalog.h"
#include "mining/BootedGame.h"
#include "mining/UIBiomeIntro.h"
#include "pickaxes/PickaxeArt.h"
#include "pickaxes/PickaxeController.h"
#include "pickaxes/PowerIconArt.h"
#include "services/UIFriendInvitePickaxePopup.h"
#include "state/GameBalance.h"
#include "progression/RecordsController.h"
#include "progression/UIPrestigeTab.h"
#include "services/SocialEvent.h"
#include "services/UIPushNotifPopup.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataPickaxes.h"
#include "support/ArtStats.h"
#include "ui/GUITouchScrollView.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabbedWindow.h"

namespace {

class ArtWindowTest : public tw::test::WindowTest {
protected:
    ArtWindowTest() { openAtSetUp = false; }
    // A frame that draws only what `draw` puts in it.
    void DrawOnly(std::function<void(engine::DrawList&)> draw) {
        engine::Graphics::RemoveAllLayers();
        engine::Graphics::AddLayer(0, std::move(draw));
        engine::Graphics::RenderFrame();
    }
};

std::string BlockPath(BlockIndex b) { return BlockCatalog::kTexturePathPrefix + std::string(engine::EnumName(b)); }

} // namespace

TEST_F(ArtWindowTest, TheMainScreenInFourBiomesAndItsHudBar) {
    Open(540, 960);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    Step(10);
    // Only the block in front was painted; the other kinds wait until they are shown.
    const BlockIndex front = BiomeController::CurrentBiome().currentBlock->BlockType;
    for (BlockIndex b : engine::EnumValues<BlockIndex>()) {
        SCOPED_TRACE(std::string(engine::EnumName(b)));
        EXPECT_EQ(engine::Resources::LookupCount(BlockPath(b)), b == front ? 1 : 0);
    }
    const Biomes biomes[] = {Biomes::Plain, Biomes::Cave, Biomes::Ocean, Biomes::TheEnd};
    for (Biomes biome : biomes) {
        SCOPED_TRACE(std::string(engine::EnumName(biome)));
        BiomeController::SetBiome(biome, false, true, false);
        Step(3);
        ASSERT_EQ(BiomeController::CurrentBiome().biomeLocation, biome);
        Shot("main-" + std::string(engine::EnumName(biome)) + ".png");
    }
    ASSERT_TRUE(UIHUDController::Instance);
    UIHUDController::Instance->inventoryHighlight->SetHighlight(true);
    Step(2);
    Shot("hud-bar.png");
}

TEST_F(ArtWindowTest, TwentyFourBlocksAtCrackStagesZeroTwoAndFour) {
    ASSERT_TRUE(BlockCatalog::RegisterResources());
    BlockArt::Register();
    const auto& strip = tw::test::kBlockStrip;
    constexpr float kTile = 64, kGap = 4;
    constexpr int kColumns = 12;
    Open(static_cast<int>(kColumns * (kTile + kGap) + kGap), static_cast<int>(6 * (kTile + kGap) + 3 * kGap + kGap));
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.12f, 0.12f, 0.14f, 1});
        const int stages[] = {0, 2, 4};
        for (int s = 0; s < 3; ++s)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const float x = kGap + static_cast<float>(i % kColumns) * (kTile + kGap);
                const float y = kGap + static_cast<float>(s) * (2 * (kTile + kGap) + kGap) + static_cast<float>(i / kColumns) * (kTile + kGap);
                list.Sprite({x, y, kTile, kTile}, BlockPath(strip[i]), engine::Color::White());
                if (stages[s] > 0) list.Sprite({x, y, kTile, kTile}, BlockArt::CrackPath(stages[s]), engine::Color::White());
            }
    });
    Shot("blocks-cracks.png");
}

TEST_F(ArtWindowTest, TwelvePickaxesAtLevelsOneTenAndSixtyFour) {
    ASSERT_TRUE(BlockCatalog::RegisterResources());
    PickaxeArt::Register();
    const auto& strip = tw::test::kPickaxeStrip;
    const int levels[] = {1, 10, 64};
    constexpr float kCell = 72, kGap = 6;
    Open(static_cast<int>(std::size(strip) * (kCell + kGap) + kGap), static_cast<int>(3 * (kCell + kGap) + kGap));
    // Each row owns the strip at its level and draws the menu pictures the catalogue gives for it.
    struct Cell {
        std::string picture;
        bool glows = false;
        engine::Color glow;
    };
    Cell cells[std::size(levels)][std::size(strip)];
    for (size_t row = 0; row < std::size(levels); ++row) {
        for (Pickaxe p : strip) GameData::pickaxeLevels[static_cast<size_t>(p)] = levels[row];
        for (size_t i = 0; i < std::size(strip); ++i) {
            const Pickaxe p = strip[i];
            EXPECT_EQ(PickaxeController::HasGlow(p), levels[row] > 9) << engine::EnumName(p);
            cells[row][i] = {PickaxeController::PicturePath(p, std::nullopt, true), PickaxeController::HasGlow(p),
                             PickaxeController::GetGlowColor(p)};
        }
    }
    EXPECT_EQ(cells[1][6].picture, "Textures/Pickaxes/pickaxe_fire_1_gui") << "Fire's menu picture stays at level 1";
    EXPECT_EQ(cells[2][0].picture, "Textures/Pickaxes/pickaxe_wood_1");
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.16f, 0.17f, 0.22f, 1});
        for (size_t row = 0; row < std::size(levels); ++row)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const engine::Rect cell{kGap + static_cast<float>(i) * (kCell + kGap), kGap + static_cast<float>(row) * (kCell + kGap), kCell, kCell};
                const Cell& c = cells[row][i];
                // A pickaxe above level 9 glows in its tier's colour (drawn opaque here, to be seen).
                if (c.glows)
                    list.Sprite({cell.x - 8, cell.y - 8, cell.width + 16, cell.height + 16}, PickaxeArt::kGlowPath,
                                {c.glow.r, c.glow.g, c.glow.b, 1});
                list.Sprite(cell, c.picture, engine::Color::White());
            }
    });
    Shot("pickaxes-levels.png");
}

TEST_F(ArtWindowTest, PowerIconsOfTwelvePickaxesAndTheirOutlines) {
    PowerIconArt::Register();
    const auto& strip = tw::test::kPickaxeStrip;
    constexpr float kCell = 64, kGap = 6;
    Open(static_cast<int>(std::size(strip) * (kCell + kGap) + kGap), static_cast<int>(2 * (kCell + kGap) + kGap));
    DrawOnly([&](engine::DrawList& list) {
        list.FillRect({0, 0, 2000, 2000}, {0.16f, 0.17f, 0.22f, 1});
        for (int row = 0; row < 2; ++row)
            for (size_t i = 0; i < std::size(strip); ++i) {
                const engine::Rect cell{kGap + static_cast<float>(i) * (kCell + kGap), kGap + static_cast<float>(row) * (kCell + kGap), kCell, kCell};
                list.Sprite(cell, PickaxeController::PowIconPath(strip[i], row == 1), engine::Color::White());
            }
    });
    Shot("pickaxe-power-icons.png");
}

// The invite popup shows the prize it names, the Heart pickaxe, in its painted picture: nothing
// it draws is a letter tile (a sprite whose name finds no picture).
TEST_F(ArtWindowTest, TheInvitePopupShowsThePrizePickaxesPicture) {
    Open(540, 960);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    UIScreenManager::Instance->Show(UIFriendInvitePickaxePopup::PrefabName);
    Step(40);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIFriendInvitePickaxePopup>();
    ASSERT_NE(popup, nullptr);
    const engine::Rect box = engine::RectOf(popup->transform()->Find("Box")->gameObject())->ScreenRectTopLeft();
    int pictures = 0;
    for (const engine::DrawCommand& c : engine::Graphics::LastFrame().Commands()) {
        if (c.kind != engine::DrawCommand::Kind::Sprite || c.color.a <= 0.01f || !box.Contains(c.rect.center())) continue;
        const std::string name(c.text.str());
        EXPECT_NE(engine::Resources::Load<engine::Sprite>(name), nullptr) << "a letter tile for " << name;
        ++pictures;
    }
    EXPECT_GE(pictures, 1);
    EXPECT_EQ(popup->pickaxeIcon->sprite, PickaxeController::PicturePath(GameBalance::gameBalance->FriendInvitePickaxe, std::nullopt, true));
    Shot("invite-popup.png");
}

// ---- The screens a player opens show pictures ----

namespace {

using engine::DrawCommand;
using engine::Rect;

struct WindowSize {
    int w, h;
};

bool Near(const Rect& a, const Rect& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1 && std::abs(a.width - b.width) <= 1 &&
           std::abs(a.height - b.height) <= 1;
}

bool Paints(const std::string& path) { return !path.empty() && engine::Resources::Load<engine::Sprite>(path) != nullptr; }

// The hues a picture shows (twelve bins around the wheel), each over at least 2% of its opaque
// pixels: a badge with letters on it shows its face's hue alone, a painted thing shows its own.
int HueCount(const engine::Texture2D& t) {
    int bins[12] = {}, opaque = 0;
    for (const engine::Color32& p : t.pixels) {
        if (p.a < 128) continue;
        ++opaque;
        const engine::Color c{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
        const float luma = engine::art::Luma(c);
        if (engine::art::Saturation(c) < 0.35f || luma < 0.12f || luma > 0.92f) continue;
        ++bins[static_cast<int>(engine::art::Hue(c) / 30.0f) % 12];
    }
    int hues = 0;
    for (int n : bins) hues += n * 50 >= opaque ? 1 : 0;
    return hues;
}

class ScreenArtWindowTest : public tw::test::WindowTest, public ::testing::WithParamInterface<WindowSize> {
protected:
    ScreenArtWindowTest() { openAtSetUp = false; }

    void Boot() {
        Open(GetParam().w, GetParam().h);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
        engine::Screen::SetResolution(GetParam().w, GetParam().h, false);
        Step(60);
        ASSERT_NE(UIScreenManager::Instance.get(), nullptr);
    }

    std::string Size() const { return std::to_string(GetParam().w) + "x" + std::to_string(GetParam().h); }

    // What the last frame shows that is not a picture: a sprite whose name nothing paints (the
    // window draws it as a tile with its initials), or an image with no picture that stands as a
    // plain square of its colour where a picture belongs (a small, squarish image with nothing
    // drawn inside it that is not a shade over its parent).
    static std::vector<std::string> NotPictures() {
        std::vector<std::string> faults;
        std::set<std::string> seen;
        const auto& cmds = engine::Graphics::LastFrame().Commands();
        for (const DrawCommand& c : cmds)
            if (c.kind == DrawCommand::Kind::Sprite && c.color.a > 0.05f && c.rect.width > 2 && c.rect.height > 2) {
                const std::string path(c.text.str());
                if (!Paints(path) && seen.insert(path).second) faults.push_back("a letter tile for \"" + path + "\"");
            }
        for (engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>()) {
            if (!image->isActiveAndEnabled() || image->color.a < 0.3f || Paints(image->sprite)) continue;
            const Rect r = engine::RectOf(image->gameObject())->ScreenRectTopLeft();
            if (r.width < 12 || r.height < 12 || r.width > 170 || r.height > 170) continue;
            if (r.width * 2 < r.height * 1.5f || r.height * 2 < r.width * 1.5f) continue;
            bool hasInside = false;
            for (engine::Graphic* g : image->gameObject()->GetComponentsInChildren<engine::Graphic>())
                hasInside = hasInside || (g != image && g->isActiveAndEnabled());
            if (hasInside) continue;
            // A shade laid over the whole of what it dims (a locked cell's blackout) is no picture.
            engine::Transform* parent = image->transform()->parent();
            if (parent && parent->gameObject()->GetComponent<engine::Graphic>() &&
                Near(engine::RectOf(parent->gameObject())->ScreenRectTopLeft(), r))
                continue;
            const bool drawn = std::any_of(cmds.begin(), cmds.end(), [&](const DrawCommand& c) {
                return c.kind == DrawCommand::Kind::FillRect && Near(c.rect, r) && c.color.a >= 0.3f;
            });
            if (drawn) faults.push_back("a plain square for " + image->gameObject()->name());
        }
        return faults;
    }

    // Looks at what is drawn now, writes it as name-<size>.png, and fails on what is not a picture.
    void Look(const std::string& name) {
        Step(2);
        for (const std::string& f : NotPictures()) ADD_FAILURE() << name << " at " << Size() << ": " << f;
        Shot(name + "-" + Size() + ".png");
    }

    UITabbedWindow* OpenMenu(const char* screen, int32_t tab) {
        UIScreenManager::Instance->Show(screen);
        Step(30);
        auto* window = dynamic_cast<UITabbedWindow*>(UIScreenManager::Instance->GetActiveScreen(screen));
        if (window) {
            window->ShowTabIndex(tab);
            Step(30);
        }
        return window;
    }
};

void UnlockUpTo(Biomes last) {
    for (Biomes b : engine::EnumValues<Biomes>())
        if (b <= last) GameData::biomesUnlocked[static_cast<size_t>(b)] = true;
}

} // namespace

// The map when the Wasteland is the cell after the last one unlocked, in a winter (the Snow cell
// wears its winter picture), and its prestige tab with the End's frame, empty and lit.
TEST_P(ScreenArtWindowTest, TheMapAndItsPrestigeTab) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    UnlockUpTo(Biomes::TheEnd);
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    ASSERT_NE(OpenMenu(ScreenNames::BiomeScreen, 0), nullptr);
    Look("map");
    ASSERT_NE(OpenMenu(ScreenNames::BiomeScreen, 2), nullptr);
    Look("map-prestige");
    auto* prestige = UIScreenManager::Instance->GetActiveScreen(ScreenNames::BiomeScreen)->GetComponentInChildren<UIPrestigeTab>();
    ASSERT_NE(prestige, nullptr);
    ASSERT_FALSE(prestige->EndFrameAnimtions.empty());
    for (const std::string& frame : prestige->EndFrameAnimtions) EXPECT_TRUE(Paints(frame)) << frame;
}

// The gear menu's skill tree, each of its three trees, and its runic machine.
TEST_P(ScreenArtWindowTest, TheSkillTreesAndTheRunicMachine) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    UnlockUpTo(Biomes::Desert);
    ASSERT_NE(OpenMenu(ScreenNames::PlayerEquipMenu, UIPlayerEquipMenuScreen::kSkillTabIndex), nullptr);
    auto* tab = UIScreenManager::Instance->GetActiveScreen(ScreenNames::PlayerEquipMenu)->GetComponentInChildren<UISkillTab>();
    ASSERT_NE(tab, nullptr);
    for (int32_t tree = 0; tree < 3; ++tree) {
        SCOPED_TRACE(tree);
        tab->ShowTree(tree);
        Step(10);
        Look("skills-" + std::to_string(tree));
        // Each skill's cell shows the skill's picture, and no letters stand for it.
        UISkillTree* shown = tab->trees[static_cast<size_t>(tree)].get();
        ASSERT_NE(shown, nullptr);
        int cells = 0;
        for (const auto& row : shown->Rows)
            for (const auto& item : row->SkillItems) {
                if (!item || item->IsEmptyItem || !item->SkillData) continue;
                ++cells;
                const Rect cell = engine::RectOf(item->gameObject())->ScreenRectTopLeft();
                bool picture = false;
                std::string letters;
                for (const DrawCommand& c : engine::Graphics::LastFrame().Commands()) {
                    // What the cell draws lies inside it (the field's lines under the menu do not).
                    const Rect in = c.rect;
                    if (in.x < cell.x - 1 || in.y < cell.y - 1 || in.xMax() > cell.xMax() + 1 || in.yMax() > cell.yMax() + 1) continue;
                    if (c.kind == DrawCommand::Kind::Sprite && std::string(c.text.str()) == item->SkillData->skillIcon)
                        picture = Paints(item->SkillData->skillIcon);
                    const std::string text(c.text.str());
                    if (c.kind == DrawCommand::Kind::Text && std::any_of(text.begin(), text.end(), ::isalpha)) letters = text;
                }
                const std::string skill(engine::EnumName(item->SkillData->skillType));
                EXPECT_TRUE(picture) << skill << " shows no picture of its own";
                EXPECT_EQ(letters, "") << skill << " is shown by letters";
            }
        EXPECT_GT(cells, 5);
    }
    ASSERT_NE(OpenMenu(ScreenNames::PlayerEquipMenu, UIRunicMachineTab::kTabIndex), nullptr);
    Look("runic-machine");
}

// The share popup with the day's reward still to take: the banner over its first button.
TEST_P(ScreenArtWindowTest, TheSharePopupsBanner) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    RecordsController::SetRecord(Record::LastShareDay, 0);
    ASSERT_TRUE(SocialEvent::shareRewardAvailable());
    SocialEvent::Share();
    Step(60);
    Look("share");
}

// The main screen with every buff running, one of them unlimited, and the quest strip with the
// chest hunt (from the Snow on): each buff line's badge is a picture of its source.
TEST_P(ScreenArtWindowTest, TheBuffListWithEveryBuffRunningAndTheQuests) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    UnlockUpTo(Biomes::Snow);
    // Back from a menu, as after the unlock, the strip shows what the unlock brought.
    ASSERT_NE(OpenMenu(ScreenNames::BiomeScreen, 0), nullptr);
    UIScreenManager::Instance->BackToRoot();
    Step(30);
    for (StatusSource s : engine::EnumValues<StatusSource>())
        StatusEffectController::SetStatusEffect(s, s == StatusSource::AdViewPPSBoostElite ? INFINITY : 600.0f, false);
    Step(70);
    Look("buffs");
    auto* strip = dynamic_cast<UIBuffStrip*>(UIScreenManager::Instance->LoadedScreen(UIBuffStrip::kScreenName));
    ASSERT_NE(strip, nullptr);
    int shown = 0;
    for (const auto& line : strip->lines) {
        if (!line.root || !line.root->activeInHierarchy() || !line.icon) continue;
        ++shown;
        SCOPED_TRACE(line.icon->sprite);
        auto picture = tw::test::Picture(line.icon->sprite);
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(HueCount(*picture), 2) << "a badge of letters, not a picture of what it is";
    }
    EXPECT_EQ(shown, static_cast<int>(engine::EnumCount<StatusSource>()));
}

// An Easter egg bundle holding two golden eggs: the eggs and the shine behind each golden one are
// pictures.
TEST_P(ScreenArtWindowTest, AnEggBundleWithGoldenEggs) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Easter);
    UIFestiveEggPopup::CreateFestiveEgg();
    Step(40);
    auto* popup = UIScreenManager::Instance->GetActiveScreenComponent<UIFestiveEggPopup>();
    ASSERT_NE(popup, nullptr);
    popup->goldPositions = {0, 2};
    popup->ShowGoldenEggs();
    int shines = 0;
    for (const auto& shine : popup->GoldEggEffects) shines += shine && shine->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shines, 2);
    Look("egg-bundle-golden");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenArtWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{320, 480}, WindowSize{960, 600}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });
// Every picture a screen's template names, shown or waiting to be (a button's icon before the
// first spin, a pip, a lock), paints, and the marks that are pictures have one; and so do the pictures the screens and the field take from
// their records: the biome intro's day and night, the notification offer's icons, the winter's
// snowflake and Papa Klawz, a legacy scroll view's thumb.
TEST_F(ArtWindowTest, EveryPictureTheScreensNamePaints) {
    Open(540, 960);
    ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }));
    std::set<std::string> absent, named{EventController::kSnowflakeTexture, GUITouchScrollView::kScrollThumbTexture};
    for (UIBiomeIntro* intro : engine::Object::FindObjectsOfType<UIBiomeIntro>(true))
        for (const auto& time : intro->twilightData) named.insert(time.iconSprite);
    named.insert(engine::GameObject::Create("Reward")->AddComponent<UIChestRewardItem>()->papaKlawzIcon);
    struct Mark {
        std::string screen, part;
        bool found = false;
    };
    Mark marks[] = {{"UIDiscoveryPopup", "Pointer"}, {"UIDiscoveryPopup", "Hub"}, {"ArtifactInfoPopup", "Locked"}};
    for (const std::string& path : engine::Resources::TemplatePaths("UI/Screens/")) {
        const std::string name = path.substr(std::string("UI/Screens/").size());
        UIScreenManager::Instance->Show(name);
        Step(3);
        for (engine::Image* image : engine::Object::FindObjectsOfType<engine::Image>(true)) {
            // Marks that are pictures, not boxes of colour: the discovery wheel's pointer and hub, a
            // locked artifact's padlock.
            for (auto& [screen, part, found] : marks)
                if (screen == name && image->gameObject()->name() == part) {
                    found = true;
                    EXPECT_TRUE(Paints(image->sprite)) << name << ": " << part << " is a plain square";
                }
            if (!image->sprite.empty() && !Paints(image->sprite) && absent.insert(image->sprite).second)
                ADD_FAILURE() << name << ": " << image->gameObject()->name() << " names \"" << image->sprite << "\", which nothing paints";
        }
        if (auto* push = UIScreenManager::Instance->GetScreenComponent<UIPushNotifPopup>())
            for (const auto& config : push->pushConfigs) named.insert(config.icon);
        UIScreenManager::Instance->BackToRoot();
        Step(3);
    }
    for (const Mark& m : marks) EXPECT_TRUE(m.found) << m.screen << " has no " << m.part;
    EXPECT_GE(named.size(), 9u) << "the intro's two, the offer's four, the reward's one and the two above";
    for (const std::string& path : named) EXPECT_TRUE(Paints(path)) << path;
}
