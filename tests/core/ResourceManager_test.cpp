/*
 * Covers the static store of shared game resources: sound clips, random rolls, colours, a fixed
 * pool of block explosions, and references to objects of the main scene. Init makes the lasting
 * resources once, whichever scene is loaded. Explosions and sparkle belong to the main scene and
 * are made anew at each of its loads, while the scene references are filled only the first time.
 * Each test therefore chooses the order of Init and LoadScene with care, since that order decides
 * what exists afterwards.
 */
#include "core/ResourceManager.h"

#include <set>

#include "core/AudioManager.h"
#include "core/SceneHelpers.h"
#include "core/SceneController.h"
#include "CoreTest.h"
#include "engine/Audio.h"
#include "engine/AudioMixer.h"
#include "engine/Components.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "ui/mainGUI.h"

using engine::GameObject;
using Label = ResourceManager::AudioLabel;

namespace {

// A stand-in named as a camera effect class, which is found by class name.
class RainEffect : public engine::Component {};

class ResourceManagerTest : public tw::test::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Scenes are registered under their path, while the tests load them by the last part of
        // the name.
        engine::SceneManager::Register("__Scenes/LoadingScene", [] { GameObject::Create("Loading"); });
        // The builder runs at every load, so a reload makes new objects under the same names. That
        // is how a stale reference is told from a fresh one.
        engine::SceneManager::Register("__Scenes/DefaultScene", [this] {
            GameObject::Create("GUI")->AddComponent<mainGUI>();
            auto* camera = GameObject::Create("MainCamera");
            // Two effects on one camera, so that the search has to collect both and not stop at
            // the first.
            camera->AddComponent<RainEffect>();
            camera->AddComponent<RainEffect>();
            GameObject::Create("MainLight")->AddComponent<engine::Light>();
            ++mainSceneLoads;
        });
    }
    // Kept out of SetUp, because one test needs the main scene without these templates.
    static void RegisterExplosionAndSparkle() {
        engine::Resources::RegisterTemplate("Prefabs/ExplodeCubes", [](engine::Transform* parent) {
            return GameObject::Create("ExplodeCube", parent);
        });
        engine::Resources::RegisterTemplate("ParticleSystems/Sparkle", [](engine::Transform* parent) {
            return GameObject::Create("Sparkle", parent);
        });
    }
    int mainSceneLoads = 0;
};

TEST_F(ResourceManagerTest, SixtyLabelsInOrderEachWithItsOwnAudibleClip) {
    // Labels run from 0 to 59 without gaps at the ends, so 60 below is the first number past them,
    // and it has an empty path.
    ASSERT_EQ(engine::EnumCount<Label>(), 60u);
    EXPECT_EQ(engine::EnumToInt(Label::GenericError), 0);
    EXPECT_EQ(engine::EnumToInt(Label::PickSinkBuy), 59);
    EXPECT_EQ(engine::EnumParse<Label>("IdllPPSSpinUp"), Label::IdllPPSSpinUp);
    EXPECT_EQ(engine::EnumParse<Label>("FurnaceStartCauldren"), Label::FurnaceStartCauldren);
    EXPECT_EQ(ResourceManager::ClipPath(Label::InsufficientFunds), "Audio/gui/hurt");
    EXPECT_EQ(ResourceManager::ClipPath(Label::PickSinkBuy), "Audio/Furnace/blacksmith-bang");
    EXPECT_EQ(ResourceManager::ClipPath(Label::IdllPPSSpinUp), "Audio/gui/OfflineSpinUp");
    EXPECT_EQ(ResourceManager::ClipPath(static_cast<Label>(60)), "");

    ResourceManager::Init();
    ASSERT_EQ(ResourceManager::audioClips.size(), 60u);
    // A set of the samples themselves: two labels whose clips hold the same sound collapse into
    // one entry and lower the count.
    std::set<std::vector<float>> distinct;
    for (Label label : engine::EnumValues<Label>()) {
        const auto& clip = ResourceManager::audioClips[label];
        ASSERT_TRUE(clip) << engine::EnumName(label);
        EXPECT_EQ(clip->name, ResourceManager::ClipPath(label));
        distinct.insert(clip->samples);
    }
    // The critical hits are kept outside the label map, but must differ from the label clips as
    // well. That makes 60 + 3 = 63 distinct sounds.
    for (const auto& clip : ResourceManager::cirticalHits) {
        ASSERT_TRUE(clip);
        distinct.insert(clip->samples);
    }
    EXPECT_EQ(distinct.size(), 63u) << "two sounds are alike";
    EXPECT_EQ(ResourceManager::cirticalHits[2]->name, "Audio/Blocks/CritHit3");
}

TEST_F(ResourceManagerTest, RollForChanceEdges) {
    // A sure chance makes no draw: the sequence afterwards is the one a fresh seed gives.
    ResourceManager::rand.Seed(7);
    const double first = ResourceManager::rand.NextDouble();
    ResourceManager::rand.Seed(7);
    EXPECT_TRUE(ResourceManager::RollForChance(1.0));
    EXPECT_EQ(ResourceManager::rand.NextDouble(), first);

    struct Case {
        double chance;
        int expectedHits;  // of 2000 rolls
    };
    // Chances beyond the ends act like the ends: 1.5 hits every time and -0.1 never. The counts
    // can be exact because these outcomes do not depend on the draw.
    for (const Case& c : {Case{1.5, 2000}, Case{-0.1, 0}, Case{0.0, 0}, Case{1.0, 2000}}) {
        int hits = 0;
        for (int i = 0; i < 2000; ++i) hits += ResourceManager::RollForChance(c.chance) ? 1 : 0;
        EXPECT_EQ(hits, c.expectedHits) << c.chance;
    }
    int halves = 0;
    for (int i = 0; i < 2000; ++i) halves += ResourceManager::RollForChance(0.5) ? 1 : 0;
    // The mean is 1000 and the standard deviation about 22, so these bounds lie more than six
    // deviations away.
    EXPECT_GT(halves, 850);
    EXPECT_LT(halves, 1150);

    // The generator's ranges.
    EXPECT_EQ(ResourceManager::rand.Next(5, 5), 5);
    {
        // An empty range takes its lower bound and draws nothing.
        ResourceManager::rand.Seed(1);
        EXPECT_EQ(ResourceManager::rand.Next(9, 2), 9);
        // The number is the same as straight after seeding, which shows that the empty range
        // before it used up no draw.
        EXPECT_EQ(ResourceManager::rand.Next(0, 100), 36) << "the first draw of seed 1";
    }
    for (int i = 0; i < 500; ++i) {
        const double d = ResourceManager::rand.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // The lower bound is included and the upper is not, so the possible values are -2 to 2.
        const int32_t n = ResourceManager::rand.Next(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
    }
}

TEST_F(ResourceManagerTest, RarityColoursAndPalette) {
    // Turns a colour byte into the 0 to 1 range, for instance 0x51 = 81 into 81/255, about 0.318.
    auto c = [](int v) { return static_cast<float>(v) / 255.0f; };
    EXPECT_EQ(ResourceManager::GetColorForRarity(Rarity::Common), engine::Color(c(0x51), c(0x8C), c(0xCF), 1));
    EXPECT_EQ(ResourceManager::GetColorForRarity(Rarity::Rare), ResourceManager::qualityRare);
    EXPECT_EQ(ResourceManager::GetColorForRarity(Rarity::Epic), ResourceManager::qualityEpic);
    EXPECT_EQ(ResourceManager::GetColorForRarity(Rarity::Legendary), engine::Color(c(0xE0), c(0x2E), c(0x34), 1));
    // Numbers just outside the enumeration, on both sides, get white instead of failing.
    EXPECT_EQ(ResourceManager::GetColorForRarity(static_cast<Rarity>(4)), engine::Color::White());
    EXPECT_EQ(ResourceManager::GetColorForRarity(static_cast<Rarity>(-1)), engine::Color::White());

    EXPECT_EQ(ResourceManager::progressBarFull, ResourceManager::skillGreen);
    EXPECT_EQ(ResourceManager::darkred, engine::Color(0.95f, 0, 0, 1));
    // The same colours kept as text: 518CCF is the Common colour above and E02E34 the Legendary
    // one.
    EXPECT_EQ(ResourceManager::chanceMid, "#518CCF");
    EXPECT_EQ(ResourceManager::chanceHighest, "#E02E34");

    ResourceManager::Init();
    ASSERT_TRUE(ResourceManager::black60Pixel);
    // 60 percent of 255 is 153.
    EXPECT_EQ(ResourceManager::black60Pixel->pixels[0].a, 153);
    EXPECT_EQ(ResourceManager::white65Pixel->pixels[0].r, 255);
    EXPECT_EQ(ResourceManager::whiteBorder80.normalBackgroundPath, "Textures/GUI/whiteborder80");
    EXPECT_EQ(ResourceManager::whiteBorder80.border, (std::array<int32_t, 4>{1, 1, 1, 1}));
}

TEST_F(ResourceManagerTest, ExplosionPoolHandsOutTwentyEightThenNoneAndEndedOnesComeBackLast) {
    RegisterExplosionAndSparkle();
    engine::SceneManager::LoadScene("DefaultScene");
    ResourceManager::Init();

    // The pool has a fixed size. All its explosions are made in advance, inactive, under one
    // holder object.
    ASSERT_EQ(ResourceManager::BlockExplosionPool.size(), 28u);
    GameObject* holder = GameObject::Find("ExplodeCubes");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->transform()->childCount(), 28);
    std::vector<GameObject*> order;
    for (auto& h : ResourceManager::BlockExplosionPool) {
        EXPECT_FALSE(h->activeSelf());
        EXPECT_EQ(h->transform()->parent(), holder->transform());
        // Remembers the order of the pool before anything is taken, as the reference for the
        // checks below.
        order.push_back(h.get());
    }

    auto first = ResourceManager::blockExplosionFromPool();
    auto second = ResourceManager::blockExplosionFromPool();
    EXPECT_EQ(first.get(), order[0]);
    EXPECT_EQ(second.get(), order[1]);
    // The first ends before the others were used: it waits behind them.
    ResourceManager::ReturnBlockExplosionToPool(first.get());
    ResourceManager::ReturnBlockExplosionToPool(first.get());  // once only
    // The other 26 come out before the returned one, so the pool is a queue: taken from the front,
    // returned to the back.
    for (size_t i = 2; i < 28; ++i) EXPECT_EQ(ResourceManager::blockExplosionFromPool().get(), order[i]);
    EXPECT_EQ(ResourceManager::blockExplosionFromPool().get(), order[0]);
    // An exhausted pool gives an empty handle and does not grow, so a caller has to check what it
    // gets.
    EXPECT_FALSE(ResourceManager::blockExplosionFromPool());  // the 29th request

    ASSERT_TRUE(ResourceManager::sparkleEffect);
    EXPECT_EQ(ResourceManager::sparkleEffect->name(), "Sparkle");
}

TEST_F(ResourceManagerTest, WithoutTemplatesThePoolIsEmptyAndThereIsNoSparkle) {
    engine::SceneManager::LoadScene("DefaultScene");
    // Init must complete without the templates; only the objects built from them are absent.
    ResourceManager::Init();
    EXPECT_TRUE(ResourceManager::BlockExplosionPool.empty());
    EXPECT_FALSE(ResourceManager::blockExplosionFromPool());
    EXPECT_FALSE(ResourceManager::sparkleEffect);
}

// First use in the loading scene: nothing is made there; the main scene gets its own explosions
// and sparkle at every load, while the scene references are filled by the first load only.
TEST_F(ResourceManagerTest, MainSceneObjectsAreMadeAtEveryMainSceneLoadAndReferencesOnce) {
    RegisterExplosionAndSparkle();
    engine::SceneManager::LoadScene("LoadingScene");
    // The only call to Init in this test. What appears after the later scene loads is made by the
    // loads themselves.
    ResourceManager::Init();
    EXPECT_TRUE(ResourceManager::BlockExplosionPool.empty());
    EXPECT_FALSE(ResourceManager::sparkleEffect);
    EXPECT_FALSE(ResourceManager::mainGUI);
    EXPECT_FALSE(ResourceManager::MainLight);

    engine::SceneManager::LoadScene("DefaultScene");
    EXPECT_EQ(ResourceManager::BlockExplosionPool.size(), 28u);
    ASSERT_TRUE(ResourceManager::sparkleEffect);
    ASSERT_TRUE(ResourceManager::mainGUI);
    EXPECT_EQ(ResourceManager::mainGUI->name(), "GUI");
    EXPECT_EQ(ResourceManager::rainEffects.size(), 2u);
    EXPECT_FALSE(ResourceManager::PopupViewController);  // no such object
    ASSERT_TRUE(ResourceManager::MainLight);
    // LightHelper holds a reference of its own, which has to be set along with this one.
    EXPECT_EQ(LightHelper::MainLight.get(), ResourceManager::MainLight.get());

    auto inFlight = ResourceManager::blockExplosionFromPool();
    // The handle goes empty once the object is destroyed, so the raw pointer is kept to hand the
    // old explosion back after the reload.
    GameObject* firstLoadExplosion = inFlight.get();
    engine::SceneManager::LoadScene("DefaultScene");
    EXPECT_EQ(mainSceneLoads, 2);
    // The old scene's objects are gone and none of them is handed out.
    EXPECT_FALSE(inFlight);
    EXPECT_EQ(ResourceManager::BlockExplosionPool.size(), 28u);
    // A handle to a destroyed object is false, so this proves that no explosion of the old scene
    // was left in the pool.
    for (auto& h : ResourceManager::BlockExplosionPool) EXPECT_TRUE(h);
    EXPECT_TRUE(ResourceManager::sparkleEffect);
    // The holder is new as well: the old one would be gone, and a reused one could hold more than
    // 28 children.
    EXPECT_EQ(GameObject::Find("ExplodeCubes")->transform()->childCount(), 28);
    // An old explosion that ends now is not taken back (its memory lasts until the frame ends).
    ResourceManager::ReturnBlockExplosionToPool(firstLoadExplosion);
    EXPECT_EQ(ResourceManager::BlockExplosionPool.size(), 28u);
    // References are not refreshed by later loads: the first load's objects are gone.
    EXPECT_FALSE(ResourceManager::mainGUI);
    EXPECT_FALSE(ResourceManager::MainLight);
    // The reference can be renewed on request by looking the object up in the current scene.
    ResourceManager::FindGUI();
    EXPECT_TRUE(ResourceManager::mainGUI);
}

TEST_F(ResourceManagerTest, FirstUseInTheMainSceneFindsTheReferencesAtOnce) {
    // The reverse order of the test above: the scene already exists when Init runs, so no later
    // load is there to fill the references.
    engine::SceneManager::LoadScene("DefaultScene");
    ResourceManager::Init();
    EXPECT_TRUE(ResourceManager::mainGUI);
    EXPECT_TRUE(ResourceManager::MainLight);
    // Made once: a second set-up changes nothing.
    auto clip = ResourceManager::audioClips[Label::TabClick];
    ResourceManager::Init();
    // Compares the clip objects, not their sound, so a clip loaded again would be noticed even
    // with equal samples.
    EXPECT_EQ(ResourceManager::audioClips[Label::TabClick], clip);
}

} // namespace
