#pragma once
// Fixture of the runic screens' tests: the screen manager with the spend popups, the runic reward
// screen and a stand-in tabbed "StoreScreen", the legacy popup queue, the sound
// manager, the block catalogue, a new player on the default balance, and the store's outside
// services scripted (videos, purchases, the network).
#include <string>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "items/UIRunicRewardAnimation.h"
#include "items/UISpendBlocksPopup.h"
#include "items/UISpendPicksPopup.h"
#include "items/UISpendRunicPopup.h"
#include "mining/BlockCatalog.h"
#include "store/IAPController.h"
#include "support/FakePurchasing.h"
#include "support/FakeReachability.h"
#include "support/FakeRewardedAds.h"
#include "support/PlayingSounds.h"
#include "support/TestScreens.h"
#include "ui/PopupViewController.h"
#include "ui/ScreenFixture.h"

namespace tw::test {

class ItemsScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::AudioClip::RegisterPlaceholderLoader();
        BlockCatalog::RegisterResources();
        BlockCatalog::LoadBlockDataTable();  // as the mining field does at its start
        UISpendRunicPopup::RegisterTemplate();
        UISpendPicksPopup::RegisterTemplate();
        UISpendBlocksPopup::RegisterTemplate();
        UIRunicRewardAnimation::RegisterTemplate();
        RegisterTestScreen(ScreenNames::StoreScreen, true);  // the store's own screen comes with the store
        PopupViewController::Create();
        StartSoundManager();
        ads = &FakeRewardedAds::Install();
        store = &FakePurchasing::Install();
        network = &FakeReachability::Install();
        IAPController::Create();  // the purchase flow, which starts the store when it starts
        Frames(1);
    }
    // A tap in the middle of a screen element, as a player's finger.
    void TapOn(engine::GameObject* go) {
        const engine::Rect r = RectOf(go)->ScreenRectTopLeft();
        TapGui(r.center().x, r.center().y);
    }
    bool Shown(const std::string& screen) const {
        for (const std::string& name : Active())
            if (name == screen) return true;
        return false;
    }
    static bool Sounded(const std::string& label) {
        for (const auto& s : PlayingSoundLabels())
            if (s == label) return true;
        return false;
    }
    static std::string Param(engine::LocalizationParamsManager* p, const std::string& name) {
        if (!p) return "<none>";
        auto it = p->Parameters().find(name);
        return it == p->Parameters().end() ? "" : it->second;
    }

    FakeRewardedAds* ads = nullptr;
    FakePurchasing* store = nullptr;
    FakeReachability* network = nullptr;
};

} // namespace tw::test
