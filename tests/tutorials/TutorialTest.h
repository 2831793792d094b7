#pragma once
// A booted game with the tutorials done but the one under test, and the tutorial shown.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "mining/BootedGame.h"
#include "support/EngineTest.h"
#include "support/FakeAnalytics.h"
#include "support/Tutorials.h"
#include "tutorials/UITutorialManager.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"

namespace tw::test {

class TutorialTest : public EngineTest {
protected:
    using Bits = UIHUDController::MenuButtonDisabledState;

    void SetUp() override {
        EngineTest::SetUp();
        analytics = &FakeAnalytics::Install();
        ASSERT_TRUE(BootToMainScene([this](int n) { Frames(n); }));
    }
    // The tutorial of that kind on the layer, or none.
    template <class T>
    static T* Shown() {
        engine::GameObject* go = UITutorialManager::CurrentTutorial();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // The tutorial made pending, shown forced and one frame on.
    template <class T>
    T* Start(TutorialType type) {
        TutorialPending(type);
        EXPECT_TRUE(T::CreateTutorial(true));
        Frames(1);
        return Shown<T>();
    }
    static bool Locked(Bits bits) { return UIHUDController::Instance->IsMenuDisabled(bits); }
    static UIScreenManager& Screens() { return *UIScreenManager::Instance.get(); }

    FakeAnalytics* analytics = nullptr;
};

} // namespace tw::test
