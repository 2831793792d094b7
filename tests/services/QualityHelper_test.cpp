// The components that switch objects for the graphics quality, the build's platform and test
// releases.
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "services/QualityHelper.h"
#include "state/GameDataSettings.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// These tests build small scenes by hand, fill in a component's fields and check what it does to
// its target, which is either an active flag or an image's sprite. The quality helper follows a
// static setting and an event, so a test writes the setting first and then invokes the event. The
// platform components act when their object wakes, so their holder stays inactive until the fields
// are set.
class QualityHelperTest : public tw::test::EngineTest {};

TEST_F(QualityHelperTest, AnObjectShowsOnlyAtItsQualityLevels) {
    GameData::gfxQualitySetting = 0;
    GameObject* sparkles = GameObject::Create("Sparkles");
    GameObject* holder = GameObject::Create("Holder");
    auto* helper = holder->AddComponent<QualityHelper>();
    helper->target = sparkles;
    helper->qualityLevel = {1, 2};
    Frames(1);
    EXPECT_FALSE(sparkles->activeSelf());
    // Level 2 comes both before and after 0, so the object has to be switched off and on again by
    // the event, not just once at the start.
    for (int32_t level : {1, 2, 0, 2}) {
        SCOPED_TRACE(level);
        GameData::gfxQualitySetting = level;
        GameData::QualityChange.Invoke();
        EXPECT_EQ(sparkles->activeSelf(), level != 0);
    }
    // The loop ended at level 2 with the object showing. Level 0 would hide it if the destroyed
    // helper still heard the event below.
    GameObject::DestroyImmediate(holder);
    GameData::gfxQualitySetting = 0;
    GameData::QualityChange.Invoke();
    EXPECT_TRUE(sparkles->activeSelf()) << "a destroyed helper no longer listens";
}

TEST_F(QualityHelperTest, PlatformSwitchesFollowThePhoneBuild) {
    struct Case {
        bool granular, mobile, googlePlay, shown;
    };
    // With MoreGranular off the mobile flag decides and the Google Play flag is ignored; with it
    // on, the reverse. The second and third cases set the two flags against each other to prove
    // it.
    for (const Case c : {Case{false, true, false, true}, Case{false, false, true, false}, Case{true, true, false, false},
                         Case{true, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.granular << c.mobile << c.googlePlay);
        GameObject* target = GameObject::Create("Target");
        // The target starts in the opposite state, so the component has to change it in each case.
        target->SetActive(!c.shown);
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);
        auto* s = holder->AddComponent<SetActiveForPlatform>();
        s->MoreGranular = c.granular;
        s->activeMobile = c.mobile;
        s->activeGooglePlay = c.googlePlay;
        // Both stay on throughout, so a hidden target shows that this build doesn't consult them.
        s->activeSteam = s->activeWeb = true;
        s->targetObject = target;
        holder->SetActive(true);
        EXPECT_EQ(target->activeSelf(), c.shown);
    }

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* beta = holder->AddComponent<SetActiveForAlphaBeta>();
    beta->activeAlpha = beta->activeBeta = true;
    beta->TargetMultiple = true;
    beta->targetObjects = {a, b};
    holder->SetActive(true);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf()) << "this build is no test release";
}

TEST_F(QualityHelperTest, APlatformsSpritePutsThePhoneBuildsPictureOnItsImage) {
    // On its own object's image, and on the image it is given, once the object wakes.
    GameObject* own = GameObject::Create("Own");
    own->SetActive(false);
    auto* ownImage = own->AddComponent<engine::Image>();
    ownImage->sprite = "Textures/GUI/editor_placeholder";
    GameObject* other = GameObject::Create("Other");
    auto* otherImage = other->AddComponent<engine::Image>();
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    // The first object carries an Image itself and gets no targetImage; the second has none and is
    // pointed at another object's.
    for (GameObject* go : {own, holder}) {
        auto* change = go->AddComponent<ChangeSpriteForPlatform>();
        change->normalSprite = "Textures/GUI/phone_button";
        change->kongSprite = "Textures/GUI/portal_button";
        if (go == holder) change->targetImage = otherImage;
    }
    EXPECT_EQ(ownImage->sprite, "Textures/GUI/editor_placeholder") << "nothing before it wakes";
    own->SetActive(true);
    holder->SetActive(true);
    EXPECT_EQ(ownImage->sprite, "Textures/GUI/phone_button");
    EXPECT_EQ(otherImage->sprite, "Textures/GUI/phone_button");
    // Without an image anywhere it does nothing.
    GameObject::Create("Bare")->AddComponent<ChangeSpriteForPlatform>()->normalSprite = "x";
}

} // namespace
