// The abilities' placeholder icons and objects: every icon an ability names shows its object on
// its rarity's colour, the bucket's liquids tell apart, what the field abilities put on the field
// is painted (no plain box, the enchantment's and the teleport's light too), the letters are the
// block font's, and other paths stay absent.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <set>
#include <string>

#include "AbilityTest.h"
#include "abilities/AbilityArt.h"
#include "abilities/AbilityEffectTemplates.h"
#include "abilities/BuffArt.h"
#include "abilities/Drill.h"
#include "abilities/EnchantSpell.h"
#include "abilities/SkillArt.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "abilities/TeleportAbility.h"
#include "abilities/ExpandingExplosionAbility.h"
#include "abilities/LightningStrikeAbility.h"
#include "abilities/SnowballAbility.h"
#include "abilities/TNTAbility.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "abilities/BucketAbility.h"
#include "core/ResourceManager.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/Lettering.h"
#include "fx/EffectArt.h"
#include "support/ArtStats.h"

namespace {

using tw::test::Picture;
using tw::test::PixelHash;

class AbilityArtTest : public tw::test::AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        AbilityArt::Register();
    }
    // The badge's face where the object leaves it to show: of a few points round the rim, the one
    // nearest the colour.
    static engine::Color32 Face(const engine::Texture2D& t, engine::Color want) {
        engine::Color32 best{};
        float bestDistance = 1e9f;
        for (auto [x, y] : {std::pair{5, 32}, {58, 32}, {32, 5}, {32, 58}, {10, 10}, {53, 10}, {10, 53}, {53, 53}}) {
            const engine::Color32 p = t.pixels[static_cast<size_t>(y * t.width + x)];
            const float d = std::abs(p.r - want.r * 255) + std::abs(p.g - want.g * 255) + std::abs(p.b - want.b * 255);
            if (d < bestDistance) best = p, bestDistance = d;
        }
        return best;
    }
};

TEST_F(AbilityArtTest, EveryAbilityShowsItsObjectOnItsRaritysColour) {
    std::set<uint32_t> seen;
    for (const auto& a : AbilityController::AbilityCollection()) {
        SCOPED_TRACE(engine::EnumName(a->CurrentAbility));
        auto picture = Picture(a->AbilityIcon());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 64);
        const engine::Color rarity = ResourceManager::GetColorForRarity(a->Rarity);
        const engine::Color32 face = Face(*picture, rarity);
        EXPECT_NEAR(face.r, rarity.r * 255, 70);
        EXPECT_NEAR(face.g, rarity.g * 255, 70);
        EXPECT_NEAR(face.b, rarity.b * 255, 70);
        EXPECT_TRUE(seen.insert(PixelHash(*picture)).second) << "every icon its own";
    }
    auto* bucket = AbilityController::GetAbility<BucketAbility>(AbilityType::Bucket);
    for (const std::string& path : {bucket->WaterBucket, bucket->LavaBucket, bucket->RadiationBucket}) {
        SCOPED_TRACE(path);
        auto picture = Picture(path);
        ASSERT_TRUE(picture);
        EXPECT_TRUE(seen.insert(PixelHash(*picture)).second);
    }
    EXPECT_TRUE(Picture(AbilityArt::kEmptySlot));
    for (const char* absent : {"Nothing", "Drill-water", "Bucket-honey", "drill", "LightningStrike", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(Picture(std::string(AbilityArt::kFolder) + absent));
    }
}

TEST_F(AbilityArtTest, WhatTheFieldAbilitiesPutOnTheFieldIsPainted) {
    AbilityEffectTemplates::Register();
    for (const char* path : {TNTAbility::kTemplatePath, SnowballAbility::kTemplatePath, LightningStrikeAbility::kTemplatePath,
                             Drill::kTemplatePath, ExpandingExplosionAbility::kTemplatePath, "Abilities/HotPotato/PotatoPrepped",
                             "Abilities/PotionCrit/PotionCrit", "Abilities/AllStatBoostPotion/PotionAllStat"}) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* scratch = engine::GameObject::Create("Scratch");
        engine::GameObject* built = engine::GameObject::Instantiate(*tmpl, scratch->transform());
        int pictures = 0;
        for (engine::Renderer* r : built->GetComponentsInChildren<engine::Renderer>(true)) {
            SCOPED_TRACE(r->gameObject()->name());
            ASSERT_FALSE(r->sprite.empty()) << "a box in its colour";
            EXPECT_NE(Picture(r->sprite), nullptr) << r->sprite;
            ++pictures;
        }
        EXPECT_GT(pictures, 0);
        engine::Object::DestroyImmediate(scratch);
    }
    // The potato's other looks, and only the objects are there.
    for (const char* object : {"BakedPotato", "Bed", "EmptyPotion", "LuckPotion"}) EXPECT_NE(Picture(AbilityArt::ObjectPath(object)), nullptr);
    for (const char* absent : {"Nothing", "Reload", "TNTs", ""}) EXPECT_EQ(Picture(AbilityArt::ObjectPath(absent)), nullptr) << absent;
}

TEST_F(AbilityArtTest, LettersAreBlocksOfTheFiveBySevenFont) {
    // "T" at one pixel a square: the top row whole, then the middle column; its shadow below right.
    engine::art::Bitmap b(7, 9);
    const engine::Color ink{1, 1, 1, 1}, shadow{0, 0, 0, 1};
    engine::art::DrawLetters(b, "T", {0, 0, 5, 7}, ink, shadow);
    auto inked = [&](int x, int y) { return b.Get(x, y).r > 0.5f; };
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(inked(x, 0)) << x;
    for (int y = 1; y < 7; ++y) {
        EXPECT_TRUE(inked(2, y)) << y;
        EXPECT_FALSE(inked(1, y) || inked(3, y)) << y;
    }
    EXPECT_EQ(b.Get(3, 7).a, 1.0f) << "the shadow";
    // Too small a box draws nothing; a character the font lacks is a blank.
    engine::art::Bitmap tiny(4, 4);
    engine::art::DrawLetters(tiny, "AB", {0, 0, 4, 4}, ink, shadow);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(tiny.Get(x, y).a, 0.0f);
    engine::art::Bitmap blank(12, 8);
    engine::art::DrawLetters(blank, "?", {0, 0, 12, 8}, ink, shadow);
    EXPECT_EQ(blank.Get(2, 3).a, 0.0f);
}

} // namespace

namespace {

// The enchantment's aura and the teleport's sparkle are light painted over the block, never a
// square in a colour.
TEST_F(AbilityArtTest, TheEnchantAndTheTeleportShowPaintedLightOverTheBlock) {
    EffectArt::Register();
    AbilityEffectTemplates::Register();
    for (const char* path : {EnchantSpell::kEffectPath, TeleportAbility::kEffectPath}) {
        SCOPED_TRACE(path);
        auto tmpl = engine::Resources::Load<engine::Template>(path);
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* built = engine::GameObject::Instantiate(*tmpl);
        Frames(20);
        std::set<std::string> shown;
        for (const engine::DrawCommand& c : engine::Graphics::LastFrame().Commands()) {
            ASSERT_EQ(c.kind, engine::DrawCommand::Kind::Sprite) << "a plain square";
            EXPECT_NE(Picture(c.text.str()), nullptr) << c.text;
            shown.insert(c.text.str());
        }
        EXPECT_TRUE(shown.count(EffectArt::kTwinkle)) << "its glints";
        if (path == std::string(EnchantSpell::kEffectPath)) {
            EXPECT_TRUE(shown.count(EffectArt::kEnchantAura));
        }
        engine::Object::DestroyImmediate(built);
    }
}

} // namespace

// Every skill record's icon and every buff's badge is a picture of its own, the same on every
// run and machine; the letters they once were are gone from both.
TEST_F(AbilityArtTest, EverySkillAndEveryBuffHasAPictureOfItsOwn) {
    SkillArt::Register();
    BuffArt::Register();
    ASSERT_TRUE(SkillController::RegisterResources());
    ASSERT_TRUE(StatusEffectController::LoadDefinitions());
    std::set<uint32_t> skills;
    for (const auto& [type, skill] : SkillController::Skills()) {
        SCOPED_TRACE(skill->skillIcon);
        EXPECT_EQ(skill->skillIcon, SkillArt::PicturePath(type));
        auto t = Picture(skill->skillIcon);
        ASSERT_TRUE(t);
        skills.insert(PixelHash(*t));
    }
    EXPECT_EQ(skills.size(), engine::EnumCount<SkillType>());
    std::set<uint32_t> buffs;
    for (StatusSource s : engine::EnumValues<StatusSource>()) {
        const auto* d = StatusEffectController::GetDefinition(s);
        ASSERT_NE(d, nullptr) << engine::EnumName(s);
        auto t = Picture(d->statusIcon);
        ASSERT_TRUE(t) << d->statusIcon;
        buffs.insert(PixelHash(*t));
    }
    EXPECT_EQ(buffs.size(), engine::EnumCount<StatusSource>());
    EXPECT_FALSE(Picture(std::string(SkillArt::kFolder) + "NoSuchSkill"));
    tw::test::ExpectPinned({{SkillArt::PicturePath(SkillType::ChestPickaxeFind), 1788019879u},
                            {std::string(BuffArt::kStatusFolder) + "AdViewPPSBoostElite", 1977078715u}});
}
