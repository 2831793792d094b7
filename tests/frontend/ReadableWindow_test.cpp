// What keeps the screens readable beside one another, in the booted game in the window: the
// block's words keep their size beside the block and stay clear of the HUD's strips at every
// window size (with the screen check), as the first tutorial's title and hint do, a tutorial's
// caption stands over the field in a landscape window and not over the menu beside it, a landscape popup dims what lies behind it once, the
// news arrows that cannot step look off, and a tab opened by the game has its button under the
// tab bar's arrow. Screenshots go to $TW_SCREENSHOT_DIR when set.
#include "WindowTest.h"

#include <string>
#include <vector>

#include "bosses/BossControllerNew.h"
#include "bosses/UIBossTimer.h"
#include "engine/Render.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventController.h"
#include "mining/BiomeController.h"
#include "mining/BlockFieldView.h"
#include "mining/BootedGame.h"
#include "mining/TapClickArea.h"
#include "services/UINewsScreen.h"
#include "support/EveryStrip.h"
#include "support/FakeBackend.h"
#include "support/Tutorials.h"
#include "tutorials/FTETutorial_1.h"
#include "tutorials/FTETutorial_10.h"
#include "tutorials/UITutorialManager.h"
#include "ui/GUIextensions.h"
#include "ui/ScreenNames.h"
#include "ui/UIHUDController.h"
#include "ui/UIScreenManager.h"
#include "ui/widgets/UITabArrowIndicator.h"
#include "ui/widgets/UITabbedWindow.h"

using namespace engine;

namespace {

struct ReadableSize {
    int w, h;
};

// Where a drawn text's letters stand, one line measured with the window's font, placed by its
// alignment.
Rect LettersOf(frontend::SdlFrontend& window, const DrawCommand& cmd) {
    const Vector2 size = window.MeasureText(cmd.text.str(), cmd.fontSize, cmd.textStyle);
    const float w = std::min(size.x, cmd.rect.width), h = std::min(size.y, cmd.rect.height);
    const int a = static_cast<int>(cmd.align);
    const float x = cmd.rect.x + (a % 3 == 1 ? (cmd.rect.width - w) / 2 : a % 3 == 2 ? cmd.rect.width - w : 0);
    const float y = cmd.rect.y + (a / 3 == 1 ? (cmd.rect.height - h) / 2 : a / 3 == 2 ? cmd.rect.height - h : 0);
    return {x, y, w, h};
}

bool Meet(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.width > 1 && both.height > 1;
}

// The pictures the HUD's strips draw (its screens' images, the boss's name and bars), by the
// name of the strip's object.
void StripPictures(Transform* t, const std::string& strip, std::vector<std::pair<std::string, Rect>>& out) {
    GameObject* go = t->gameObject();
    if (!go->activeSelf()) return;
    if (auto* image = go->GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->color.a * GroupStateOf(go).alpha > 0.1f)
        if (RectTransform* rt = RectOf(go)) out.emplace_back(strip, rt->ScreenRectTopLeft());
    for (int i = 0; i < t->childCount(); ++i) StripPictures(t->GetChild(i), strip, out);
}

std::vector<std::pair<std::string, Rect>> HudStripPictures() {
    std::vector<std::pair<std::string, Rect>> out;
    for (UIScreenManager::UIScreen* s : Object::FindObjectsOfType<UIScreenManager::UIScreen>())
        if (s->IsHud() && s->gameObject()->activeInHierarchy())
            for (int i = 0; i < s->transform()->childCount(); ++i)
                StripPictures(s->transform()->GetChild(i), s->transform()->GetChild(i)->gameObject()->name(), out);
    for (UIBossTimer* widget : Object::FindObjectsOfType<UIBossTimer>())
        if (widget->gameObject()->activeInHierarchy() && widget->rootTransform)
            StripPictures(widget->rootTransform->transform(), "boss widget", out);
    return out;
}

class ReadableWindowTest : public tw::test::WindowTest {
protected:
    void SetUp() override {
        openAtSetUp = false;
        WindowTest::SetUp();
    }
    // The game booted at the phone's size and the window dragged to the test's, as a player would.
    void BootAt(int w, int h, tw::test::Player player = tw::test::Player::TutorialsDone) {
        ASSERT_NO_FATAL_FAILURE(Open(540, 960));
        Graphics::SetRenderer(&undrawn);
        ASSERT_TRUE(tw::test::BootToMainScene([this](int n) { Step(n); }, player));
        // The window takes its new size with the frames it draws.
        Graphics::SetRenderer(&window);
        Screen::SetResolution(w, h, false);
        Step(4);
        Graphics::SetRenderer(&undrawn);
        Step(56);
        ASSERT_NE(UIScreenManager::Instance.get(), nullptr);
    }
    // Game time passes undrawn (as every frame of the test does), then one frame is drawn in the
    // window, to be looked at and shot.
    void Settle(double seconds) {
        Seconds(seconds);
        Graphics::SetRenderer(&window);
        Step(1);
        Graphics::SetRenderer(&undrawn);
    }
    std::string ShotAt(const std::string& name) {
        return Shot(name + "-" + std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + ".png");
    }
    // The texts of the last frame, drawn and not faded out.
    static std::vector<const DrawCommand*> DrawnTexts() {
        std::vector<const DrawCommand*> texts;
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text && cmd.color.a > 0.01f && !cmd.text.empty()) texts.push_back(&cmd);
        return texts;
    }
    // The block's name (across the block) and counts (across the field) as the last frame drew
    // them: their texts and where their letters stand.
    std::vector<std::pair<const DrawCommand*, Rect>> FieldWords() {
        const Rect block = TapClickArea::BlockRect(), field = UIHUDController::FieldBand();
        const Rect band = BlockFieldView::LabelBand(block, BiomeController::CurrentBiome().currentBlocks.size());
        std::vector<std::pair<const DrawCommand*, Rect>> words;
        for (const DrawCommand* cmd : DrawnTexts()) {
            const bool name = cmd->rect.x == block.x && cmd->rect.width == block.width;
            const bool counts = cmd->rect.x == field.x && cmd->rect.width == field.width;
            if (band.Contains(cmd->rect.center()) && (name || counts)) words.emplace_back(cmd, LettersOf(window, *cmd));
        }
        return words;
    }
    tw::test::MeasureOnly undrawn{window};
};

class ReadableSizesTest : public ReadableWindowTest, public ::testing::WithParamInterface<ReadableSize> {};

// A player far into the game in a boss fight, with buffs, abilities and an event's buttons down
// the left edge: the block's name and counts keep the size they have beside the block at the
// phone's size (they do not swell in a small window), and their letters stay clear of every strip.
TEST_P(ReadableSizesTest, TheBlocksWordsKeepTheirSizeAndStayClearOfTheStrips) {
    ASSERT_NO_FATAL_FAILURE(BootAt(GetParam().w, GetParam().h));
    ASSERT_TRUE(tw::test::ShowEveryStrip());
    EventController::_DEBUG_SetActiveEvent(SpecialEvent::Winter);
    Settle(6);  // the days-left notice leaves
    UIScreenManager::Instance->BackToRoot();
    BossControllerNew::SummonBoss(BossType::Meatloaf, true);
    Settle(3);
    ASSERT_NE(BossControllerNew::Instance->GetCurrentBoss(), nullptr);
    ShotAt("field-words");

    const Rect block = TapClickArea::BlockRect();
    const std::vector<std::pair<std::string, Rect>> strips = HudStripPictures();
    const auto words = FieldWords();
    for (const auto& [cmd, letters] : words) {
        const std::string text = cmd->text.str();
        // At the phone's size the name's letters stand 18 high beside a block 297 wide; a small
        // window keeps them a little larger, to read.
        EXPECT_LE(cmd->fontSize / block.width, 18.0f / 297.0f * 1.25f) << "\"" << text << "\" swells beside the block";
        for (const auto& [strip, drawn] : strips)
            EXPECT_FALSE(Meet(letters, drawn)) << "\"" << text << "\" runs under " << strip;
    }
    EXPECT_GE(words.size(), 2u) << "the name and a line of counts";
}

// A new player's first tutorial shows its title and its hint at once: at every size they stand
// in that order, clear of each other and of the block's words (in a landscape window or a small
// one the block's words leave them no room below the block, and both are pushed up).
TEST_P(ReadableSizesTest, TheFirstTutorialsTitleAndHintStandApartInOrder) {
    ASSERT_NO_FATAL_FAILURE(BootAt(GetParam().w, GetParam().h, tw::test::Player::New));
    Settle(1.6);
    ShotAt("first-tutorial");
    auto* swing = UITutorialManager::CurrentTutorial() ? UITutorialManager::CurrentTutorial()->GetComponent<FTETutorial_1>() : nullptr;
    ASSERT_NE(swing, nullptr);
    const auto captionLetters = [this](const CanvasGroup* caption) {
        const Text* text = caption ? caption->gameObject()->GetComponent<Text>() : nullptr;
        for (const DrawCommand* cmd : DrawnTexts())
            if (text && cmd->text.str() == text->text) return LettersOf(window, *cmd);
        return Rect{};
    };
    const Rect title = captionLetters(swing->TitleText.get()), hint = captionLetters(swing->BottomText.get());
    ASSERT_GT(title.width, 0) << "the title is drawn";
    ASSERT_GT(hint.width, 0) << "the hint is drawn";
    EXPECT_LE(title.yMax(), hint.y + 1) << "the title over its hint, apart";
    for (const auto& [cmd, letters] : FieldWords())
        for (const Rect& caption : {title, hint})
            EXPECT_FALSE(Meet(caption, letters)) << "a caption over \"" << cmd->text.str() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableSizesTest,
                         ::testing::Values(ReadableSize{540, 960}, ReadableSize{320, 480}, ReadableSize{720, 1280},
                                           ReadableSize{960, 600}),
                         [](const ::testing::TestParamInfo<ReadableSize>& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// In a landscape window the field is the column right of the menus: a tutorial's caption stands
// over it, centred on it, and none of its letters lie over the menu's panel beside it.
TEST_F(ReadableWindowTest, ALandscapeCaptionStandsOverTheFieldNotOverTheMenu) {
    ASSERT_NO_FATAL_FAILURE(BootAt(960, 600));
    ASSERT_TRUE(GUIextensions::IsLandscape);
    tw::test::TutorialPending(TutorialType::FTE10_boss);
    ASSERT_TRUE(FTETutorial_10::CreateTutorial(true));
    Settle(2);
    GameObject* tutorial = UITutorialManager::CurrentTutorial();
    ASSERT_NE(tutorial, nullptr);
    std::vector<std::string> captions;
    for (Text* t : tutorial->GetComponentsInChildren<Text>())
        if (t->gameObject()->activeInHierarchy() && GroupStateOf(t->gameObject()).alpha > 0.1f && !t->text.empty())
            captions.push_back(t->text);
    ASSERT_FALSE(captions.empty());
    ShotAt("landscape-caption");
    const Rect field = UIHUDController::FieldBand();
    int seen = 0;
    for (const DrawCommand* cmd : DrawnTexts()) {
        if (std::find(captions.begin(), captions.end(), cmd->text.str()) == captions.end()) continue;
        ++seen;
        const Rect letters = LettersOf(window, *cmd);
        EXPECT_GE(letters.x, field.x) << cmd->text.str() << " reaches left of the field";
        EXPECT_LE(letters.xMax(), field.xMax()) << cmd->text.str();
        EXPECT_NEAR(letters.center().x, field.center().x, 2) << "centred on the field";
    }
    EXPECT_GT(seen, 0) << "the caption is drawn";
}

// A popup of the landscape modals' layer dims the game behind it once: the layer's tap blocker
// adds no shade of its own to the popup's.
TEST_F(ReadableWindowTest, ALandscapePopupDimsTheGameOnce) {
    ASSERT_NO_FATAL_FAILURE(BootAt(960, 600));
    ASSERT_TRUE(GUIextensions::IsLandscape);
    UIScreenManager* screens = UIScreenManager::Instance.get();
    const Rect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    for (const char* name : {ScreenNames::SeasonalBadgeInfoPopup, ScreenNames::SeasonalBadgePopup}) {
        SCOPED_TRACE(name);
        screens->Show(name);
        Settle(0.7);
        ASSERT_NE(screens->GetActiveScreen(name), nullptr);
        int shades = 0;
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands()) {
            const bool dark = cmd.color.r < 0.05f && cmd.color.g < 0.05f && cmd.color.b < 0.05f && cmd.color.a > 0.2f;
            const Rect r = cmd.clip ? cmd.rect.Intersection(cmd.clipRect) : cmd.rect;
            if ((cmd.kind == DrawCommand::Kind::FillRect || cmd.kind == DrawCommand::Kind::Sprite) && dark &&
                r.Intersection(screen).width >= screen.width - 1 && r.Intersection(screen).height >= screen.height - 1)
                ++shades;
        }
        EXPECT_EQ(shades, 1) << "shades over the whole window";
        ShotAt(std::string("landscape-") + name);
        screens->BackToRoot();
        Step(30);
    }
}

// The news reader at the first and at the last of three messages: the arrow that cannot step
// (there is nothing before the first, nothing after the last) is drawn faded, the other whole.
TEST_F(ReadableWindowTest, ANewsArrowThatCannotStepLooksOff) {
    auto& backend = tw::test::FakeBackend::Install();
    backend.loginSucceeds = true;
    const std::string page = R"({"content":[{"title":{"en":"News"},"body":{"en":"Something new in the mine."}}]})";
    backend.news = {{"c", "", page, 1767225900}, {"b", "", page, 1767225800}, {"a", "", page, 1767225700}};
    ASSERT_NO_FATAL_FAILURE(BootAt(540, 960));
    UIScreenManager* screens = UIScreenManager::Instance.get();
    screens->Show(UINewsScreen::kName);
    Settle(4);
    auto* news = screens->GetScreenComponent<UINewsScreen>();
    ASSERT_NE(news, nullptr);
    // The arrows' labels as drawn: how opaque each one is.
    auto drawnAlpha = [](const char* label) {
        float alpha = -1;
        for (const DrawCommand& cmd : Graphics::LastFrame().Commands())
            if (cmd.kind == DrawCommand::Kind::Text && cmd.text.str() == label) alpha = cmd.color.a;
        return alpha;
    };
    ASSERT_EQ(news->m_currIndex, 0) << "the newest first";
    EXPECT_LT(drawnAlpha("<"), 0.5f) << "nothing before the first";
    EXPECT_GT(drawnAlpha(">"), 0.9f);
    ShotAt("news-first");
    for (int i = 0; i < 2; ++i) {
        news->OnNextButton();
        Settle(1);
    }
    ASSERT_EQ(news->m_currIndex, 2);
    EXPECT_GT(drawnAlpha("<"), 0.9f);
    EXPECT_LT(drawnAlpha(">"), 0.5f) << "nothing after the last";
    ShotAt("news-last");
}

// A tab the game opens while its button is still hidden (the equipment menu's artifacts and runic
// machine for a new player, the inventory's furnace) shows its button, and the tab bar's arrow
// stands under it, not under a gap.
TEST_F(ReadableWindowTest, AnOpenedTabHasItsButtonOverTheArrow) {
    ASSERT_NO_FATAL_FAILURE(BootAt(540, 960));
    UIScreenManager* screens = UIScreenManager::Instance.get();
    const std::vector<std::pair<const char*, int32_t>> tabs{
        {ScreenNames::PlayerEquipMenu, 2}, {ScreenNames::PlayerEquipMenu, 3}, {ScreenNames::InventoryMenu, 3}};
    for (const auto& [name, index] : tabs) {
        SCOPED_TRACE(std::string(name) + " tab " + std::to_string(index));
        screens->Show(name);
        Settle(0.5);
        auto* menu = dynamic_cast<UITabbedWindow*>(screens->GetActiveScreen(name));
        ASSERT_NE(menu, nullptr);
        menu->ShowTabIndex(index);
        Settle(1);  // the arrow slides
        UITabArrowIndicator* arrow = menu->arrowController.get();
        ASSERT_NE(arrow, nullptr);
        RectTransform* button = arrow->tabTargetData[static_cast<size_t>(index)].moveTarget.get();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "the tab's button shows";
        const Rect under = arrow->arrowIndicatorTransform->ScreenRectTopLeft(), over = button->ScreenRectTopLeft();
        EXPECT_NEAR(under.center().x, over.center().x, 2) << "the arrow stands under the tab's button";
        ShotAt(std::string(name) + "-tab" + std::to_string(index));
        screens->BackToRoot();
        Step(30);
    }
}

} // namespace

