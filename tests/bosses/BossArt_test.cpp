// The bosses' and mobs' painted pictures: every boss, its portrait and the pieces its fight moves,
// every mob kind and its hit flash, each its own and pinned from run to run; and nothing a boss,
// its fight or a mob puts on the field falls back to a plain box or a label.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bosses/BossArt.h"
#include "bosses/BossTest.h"
#include "bosses/MobArt.h"
#include "bosses/MobControllerNew.h"
#include "bosses/MobData.h"
#include "bosses/MobTemplates.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ArtStats.h"

using namespace engine;
using tw::test::Picture;
using tw::test::PixelHash;

namespace {

class BossArtTest : public tw::test::BossTest {
protected:
    // Builds the template under a scratch parent and checks what it shows: every renderer that can
    // be seen draws a picture that exists (a clear one is an unseen tap area), every image's
    // picture exists, and no text of its own names anything.
    static void ExpectPainted(const std::string& templatePath) {
        SCOPED_TRACE(templatePath);
        auto tmpl = Resources::Load<Template>(templatePath);
        ASSERT_NE(tmpl, nullptr);
        GameObject* scratch = GameObject::Create("Scratch");
        GameObject* built = GameObject::Instantiate(*tmpl, scratch->transform());
        ASSERT_NE(built, nullptr);
        int pictures = 0;
        for (Renderer* r : built->GetComponentsInChildren<Renderer>(true)) {
            SCOPED_TRACE(r->gameObject()->name());
            if (r->sprite.empty()) {
                EXPECT_EQ(r->color.a, 0) << "a box in its colour";
                continue;
            }
            EXPECT_NE(Picture(r->sprite), nullptr) << r->sprite;
            ++pictures;
        }
        for (Image* i : built->GetComponentsInChildren<Image>(true)) {
            if (i->sprite.empty()) continue;
            EXPECT_NE(Picture(i->sprite), nullptr) << i->sprite;
        }
        for (Text* t : built->GetComponentsInChildren<Text>(true)) EXPECT_EQ(t->text, "") << t->gameObject()->name();
        EXPECT_GT(pictures, 0);
        Object::DestroyImmediate(scratch);
    }
};

TEST_F(BossArtTest, EveryBossItsPortraitAndThePiecesOfItsFightArePaintedEachItsOwn) {
    std::set<uint32_t> seen;
    for (const std::string& path : BossArt::Paths()) {
        SCOPED_TRACE(path);
        auto t = Picture(path);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(seen.insert(PixelHash(*t)).second) << "each its own";
    }
    EXPECT_NE(Picture(BossArt::kBurst), nullptr);
    for (BossType b : EnumValues<BossType>()) {
        SCOPED_TRACE(EnumName(b));
        auto portrait = Picture(BossArt::PortraitPath(b));
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->width, portrait->height);
        // The boss rows and the rush panel show the portrait the data names.
        EXPECT_EQ(BossControllerNew::GetBossData(b)->BossIcon, BossArt::PortraitPath(b));
    }
    for (const char* absent : {"NoSuchBoss", "Portraits/", "Portraits/NoSuchBoss", "Witch/NoSuchPart", "Portraits/Witch/Target",
                               "witch", "Bunny/", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Picture(BossArt::kFolder + std::string(absent)), nullptr);
    }
}

TEST_F(BossArtTest, EveryMobKindAndItsHitFlashArePaintedAtThePathsItsDataNames) {
    std::set<uint32_t> seen;
    for (MobType kind : EnumValues<MobType>()) {
        SCOPED_TRACE(EnumName(kind));
        auto d = MobControllerNew::GetMobData(kind);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(d->MobDefaultTexture.empty());
        ASSERT_FALSE(d->MobHitTexture.empty());
        EXPECT_EQ(d->MobDefaultTexture.front(), MobArt::PicturePath(kind, false));
        EXPECT_EQ(d->MobHitTexture.front(), MobArt::PicturePath(kind, true));
        for (const std::string& path : {MobArt::PicturePath(kind, false), MobArt::PicturePath(kind, true)}) {
            auto t = Picture(path);
            ASSERT_NE(t, nullptr) << path;
            EXPECT_TRUE(seen.insert(PixelHash(*t)).second) << path << " is its own";
        }
    }
    for (const char* absent : {"NoSuchMob", "NoSuchMobHit", "CreepHitHit", "Hit", "creep", ""}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(Picture(MobArt::kFolder + std::string(absent)), nullptr);
    }
}

TEST_F(BossArtTest, NothingABossItsFightOrAMobShowsIsAPlainBoxOrALabel) {
    for (BossType b : EnumValues<BossType>()) ExpectPainted("Bosses/" + std::string(EnumName(b)));
    for (const char* piece : {"Bosses/FakeBunny", "Bosses/BunnyHitEffect", "Bosses/GorgCreep", "Bosses/QpidProjectile",
                              "Bosses/RipTideProjectile", "Bosses/RadivFood/Steak", "Bosses/RadivFood/Chocolate", "Bosses/RadivCatch"})
        ExpectPainted(piece);
    for (MobType kind : EnumValues<MobType>()) ExpectPainted(MobTemplates::kPathPrefix + std::string(EnumName(kind)));
    for (const char* effect : {"Poof", "ChestCreep", "Ocelot"}) ExpectPainted(MobTemplates::kEffectsPrefix + std::string(effect));
}

TEST_F(BossArtTest, PicturesArePinnedFromRunToRun) {
    tw::test::ExpectPinned({
        {BossArt::PicturePath(BossType::Meatloaf), 606784871u},      {BossArt::PortraitPath(BossType::Witch), 307126502u},
        {BossArt::PartPath("Sono", "Record"), 3068327057u},           {BossArt::PartPath("Bunny", "Crown"), 933832841u},
        {MobArt::PicturePath(MobType::Creep, false), 4064525410u},    {MobArt::PicturePath(MobType::CreepChest, true), 2365786337u},
    });
}

} // namespace
