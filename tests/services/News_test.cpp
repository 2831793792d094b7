// The server news: fetched at most once in five minutes, formatted page by page (plain text as
// one English page, JSON bodies by their members, a body that does not read skipped alone), the
// read marker, and the news popup turning its pages.
#include <gtest/gtest.h>

#include "ui/ScreenFixture.h"
#include "backend/PFServerTime.h"
#include "core/Common.h"
#include "engine/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "services/PFNewsController.h"
#include "services/UINewsMessagePopup.h"
#include "services/UINewsScreen.h"
#include "support/FakeAnalytics.h"
#include "support/FakeBackend.h"

namespace {

using Item = platform::Backend::NewsItem;

class NewsTest : public tw::test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        backend = &tw::test::FakeBackend::Install();
    }
    // The extra frame lets the answer arrive, so callers can look at the lists directly
    // afterwards.
    void Fetch() {
        PFNewsController::FetchNewsFromServer();
        Frames(1);
    }
    // GetFormattedNews can come back without a value; that reads as an empty list here, so a
    // comparison fails plainly instead of dereferencing nothing.
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& m : PFNewsController::GetFormattedNews().value_or(std::vector<NewsMessage>{})) ids.push_back(m.id);
        return ids;
    }
    tw::test::FakeBackend* backend = nullptr;
};

TEST_F(NewsTest, NewsAreFetchedAtMostOnceInFiveMinutesAndThenReplacedWhole) {
    EXPECT_FALSE(PFNewsController::HasNews());
    backend->news = {{"a", "A", "first", 10}};
    int raised = 0;
    PFNewsController::OnNewsReceived.Add(engine::Action::Anonymous([&raised] { ++raised; }));
    Fetch();
    EXPECT_TRUE(PFNewsController::HasNews());
    EXPECT_EQ(Ids(), std::vector<std::string>{"a"});
    EXPECT_EQ(raised, 1);

    backend->news = {{"b", "B", "second", 20}, {"c", "C", "third", 30}};
    // Steps of a whole second keep the number of frames small. After 240 seconds the list is still
    // fresh and the fetch sends nothing; 61 more make 301, just past the 300 second limit.
    RunFor(240, 1.0);
    Fetch();
    EXPECT_EQ(backend->Requests("GetTitleNews"), 1) << "within five minutes nothing is sent";
    RunFor(61, 1.0);
    EXPECT_FALSE(PFNewsController::HasNews()) << "stale after five minutes";
    EXPECT_FALSE(PFNewsController::GetNews());
    Fetch();
    EXPECT_EQ(backend->Requests("GetTitleNews"), 2);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"b", "c"})) << "both lists replaced, nothing twice";
    EXPECT_EQ(PFNewsController::GetNews()->size(), 2u);
}

// The 301 seconds come before the failure is set up because a fetch within the limit sends no
// request, and the failure would never be met.
TEST_F(NewsTest, AFailedFetchKeepsWhatWasThereAndIsReported) {
    auto& analytics = tw::test::FakeAnalytics::Install();
    backend->news = {{"a", "A", "first", 10}};
    Fetch();
    RunFor(301, 1.0);
    backend->Fail("GetTitleNews", 1123);
    Fetch();
    ASSERT_EQ(analytics.Count("Error"), 1);
    // The type is compared as exact text, colon included, so anything that filters reports by it
    // depends on this spelling.
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters.at("type")), "PF-CheckSave:");
    EXPECT_FALSE(PFNewsController::HasNews()) << "the old news stay stale";
    backend->failures.clear();
    // No time passes between the failure and this fetch, yet it is sent: a failed fetch does not
    // start the five minute wait.
    Fetch();
    EXPECT_EQ(Ids(), std::vector<std::string>{"a"});
}

TEST_F(NewsTest, BodiesAreFormattedPageByPageAndABadOneAloneIsSkipped) {
    struct Case {
        const char* body;
        bool formatted;
        size_t pages;
        const char* title;  // of the first page, in English
    };
    // A body that opens like JSON but does not parse is rejected, not shown as plain words.
    // Missing or empty content is valid and gives zero pages, while a member of the wrong type
    // rejects the whole message. A title without English falls back to another language, here the
    // German one. Each content entry is a page of its own, so a title and a body in separate
    // entries make two.
    const Case cases[] = {
        {"Plain words", true, 1, "Headline"},
        {R"({"usePopup":true,"content":[{"title":{"de":"Hallo","en":"Hello"}},{"body":{"en":"b"}}]})", true, 2, "Hello"},
        {R"({"content":[{"title":{"de":"Hallo","fr":"Salut"}}]})", true, 1, "Hallo"},
        {R"({"content":[]})", true, 0, ""},
        {R"({})", true, 0, ""},
        {"{not json", false, 0, ""},
        {R"([{"content":[]}])", false, 0, ""},
        {R"({"usePopup":"yes"})", false, 0, ""},
        {R"({"content":{"title":"x"}})", false, 0, ""},
        {R"({"content":[{"title":{"en":3}}]})", false, 0, ""},
        {R"({"content":[{"image":{"uri":"https://x/a.png","filterMode":7}}]})", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        std::string error;
        // The date is in Unix seconds; 86400 is one day after the epoch. The error text is filled
        // only for the caller's report, the missing value being what tells of the failure.
        const auto message = PFNewsController::Format({"n1", "Headline", c.body, 86400}, &error);
        ASSERT_EQ(message.has_value(), c.formatted) << error;
        if (!message) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(message->id, "n1");
        EXPECT_EQ(message->dateOfNewsItem, Brelvox::Common::FromUnixTime(86400));
        ASSERT_EQ(message->content.size(), c.pages);
        // A message can be well formed and have no pages, and then there is no first page to ask
        // for a title.
        if (c.pages) {
            EXPECT_EQ(message->content[0].GetTitleForCurrentLanguage(), c.title);
        }
    }

    // The bad item stands in the middle, so the test also shows that the items after it are still
    // read. The last one has no content and is listed all the same.
    backend->news = {{"good", "G", "fine", 1}, {"bad", "B", "{oops", 2}, {"json", "J", R"({"hasExpirationTime":true,"expirationTime":100})", 3}};
    Fetch();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"good", "json"}));
    // Taken as a copy, so the message can be asked again after the server time below changes.
    const NewsMessage expiring = PFNewsController::GetFormattedNews()->back();
    EXPECT_FALSE(expiring.IsExpired()) << "no server time yet";
    PFServerTime::TimeInitalized = true;
    // The message expires at 100, so at 101 it is over. The time counts only once TimeInitalized
    // is set; before that nothing can be judged expired.
    PFServerTime::pfUnixTime = 101;
    EXPECT_TRUE(expiring.IsExpired());
}

// Moving the read marker raises the same event as a fetch, so a listener to OnNewsReceived cannot
// take it to mean that new items arrived.
TEST_F(NewsTest, MarkingNewsReadTellsTheListeners) {
    int raised = 0;
    PFNewsController::OnNewsReceived.Add(engine::Action::Anonymous([&raised] { ++raised; }));
    const auto date = Brelvox::Common::FromUnixTime(500);
    PFNewsController::SetLastReadTime(date);
    EXPECT_EQ(PFNewsController::lastReadTime(), date);
    EXPECT_EQ(raised, 1);
}

TEST_F(NewsTest, ThePopupTurnsItsPagesAndClosesOnTheLast) {
    UINewsMessagePopup::RegisterTemplate();
    // The second page has no body on purpose: it shows whether the text of the first page is
    // cleared or left standing.
    const auto message = PFNewsController::Format(
        {"n", "", R"({"content":[{"title":{"en":"One"},"body":{"en":"First page"},"buttonText":{"en":"Next"}},
                                  {"title":{"en":"Two"},"buttonText":{"en":"Close"}}]})", 1});
    ASSERT_TRUE(message);
    manager->Show(ScreenNames::UINewsMessagePopup);
    Frames(1);
    auto* popup = manager->GetScreenComponent<UINewsMessagePopup>();
    ASSERT_NE(popup, nullptr);
    // The texts are set at once, while the popup itself still fades in; that is why they are
    // checked before the time runs and the alpha after it.
    UINewsMessagePopup::SetupAndShow(*popup, *message);
    EXPECT_EQ(popup->TitleText->text, "One");
    EXPECT_EQ(popup->BodyText->text, "First page");
    EXPECT_EQ(popup->ButtonText->text, "Next");
    RunFor(0.6);
    EXPECT_FLOAT_EQ(popup->canvasGroupPopup->alpha, 1.0f);

    popup->ButtonPressedAction();
    EXPECT_EQ(popup->TitleText->text, "One") << "the page fades out first";
    // Turning a page takes two fades. After the first 0.6 seconds the old page is gone and the new
    // texts are in; the next 0.6 bring the page back to full alpha, and only then is the button
    // pressed again.
    RunFor(0.6);
    EXPECT_EQ(popup->TitleText->text, "Two");
    EXPECT_EQ(popup->BodyText->text, "");
    RunFor(0.6);
    EXPECT_FLOAT_EQ(popup->canvasGroupPage->alpha, 1.0f);

    popup->ButtonPressedAction();
    // Closing takes some frames too, so the popup is looked for only after they have run.
    Frames(30);
    EXPECT_EQ(manager->GetScreenComponent<UINewsMessagePopup>(), nullptr) << "gone after the last page";
}

} // namespace

namespace {

class NewsScreenTest : public NewsTest {
protected:
    void SetUp() override {
        NewsTest::SetUp();
        UINewsScreen::RegisterTemplate();
    }
    // Opens the news screen and lets the fetch and the loading dots run out.
    UINewsScreen* OpenScreen() {
        manager->Show(UINewsScreen::kName);
        RunFor(2.5);
        return manager->GetScreenComponent<UINewsScreen>();
    }
    // Builds a JSON body whose pages are titled by number from zero. Pages(2) gives
    // {"content":[{"title":{"en":"page 0"}},{"title":{"en":"page 1"}}]}; the comma goes before
    // every page but the first.
    static std::string Pages(int pages) {
        std::string body = R"({"content":[)";
        for (int i = 0; i < pages; ++i) body += std::string(i ? "," : "") + R"({"title":{"en":"page )" + std::to_string(i) + R"("}})";
        return body + "]}";
    }
};

TEST_F(NewsScreenTest, AFreshFetchShowsTheNewestAndThePageButtonTurnsThePages) {
    // Two items share the newest date, 3, and the older one stands in front, so neither taking the
    // first item nor taking the last would pass. The index counts from zero and the text from one:
    // index 1 reads "2 / 3".
    backend->news = {Item{"a", "A", Pages(1), 1}, Item{"b", "B", Pages(3), 3}, Item{"c", "C", Pages(1), 3}};
    UINewsScreen* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_currIndex, 1) << "the first of the two newest";
    EXPECT_EQ(screen->pageCountText->text, "2 / 3");
    EXPECT_EQ(PFNewsController::lastReadTime(), Brelvox::Common::FromUnixTime(3));
    ASSERT_TRUE(screen->PaginateMoreButton->activeSelf()) << "three pages";
    // Page 0 is already showing, so three presses give 1, 2 and then 0 again: the button wraps
    // round.
    for (const char* title : {"page 1", "page 2", "page 0"}) {
        screen->OnPaginateButton();
        EXPECT_EQ(screen->subtitleText->text, title);
    }
    screen->OnPrevButton();
    EXPECT_EQ(screen->m_currIndex, 0);
    EXPECT_FALSE(screen->PaginateMoreButton->activeSelf()) << "one page";
    EXPECT_EQ(PFNewsController::lastReadTime(), Brelvox::Common::FromUnixTime(3)) << "an older message moves nothing back";
    // The message buttons do not wrap as the page button does; going back from index 0 stays
    // there.
    screen->OnPrevButton();
    EXPECT_EQ(screen->m_currIndex, 0) << "held at the first";
}

// The dots run while the news may still come; a fetch that failed says there is none yet, and no
// page button stands under it. An empty list says so too, and news fetched later still shows.
TEST_F(NewsScreenTest, WithoutNewsThePopupSaysSo) {
    backend->Fail("GetTitleNews", 1123);
    manager->Show(UINewsScreen::kName);
    UINewsScreen* screen = manager->GetScreenComponent<UINewsScreen>();
    ASSERT_NE(screen, nullptr);
    RunFor(0.7);
    // Finding no character other than a dot means the text is dots only. An empty text passes as
    // well, so the check holds at whatever step the dots have reached.
    EXPECT_EQ(screen->loadingText->text.find_first_not_of('.'), std::string::npos) << "dots while it may still come";
    EXPECT_LE(screen->loadingText->text.size(), 3u);
    // Together with the 0.7 seconds above this makes 2.5, the same time OpenScreen allows for the
    // dots to run out.
    RunFor(1.8);
    EXPECT_EQ(screen->loadingText->text, "No news yet");
    EXPECT_FALSE(screen->PaginateMoreButton->activeSelf());

    backend->news = {Item{"a", "A", Pages(1), 1}};
    RunFor(310, 1.0);  // stale: the next showing fetches again
    // The old screen needs frames to go away before the next one opens, and its pointer must not
    // be used after this, which is why OpenScreen's result replaces it.
    manager->Back();
    Frames(30);
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->subtitleText->text, "page 0");

    backend->news.clear();
    RunFor(310, 1.0);
    manager->Back();
    Frames(30);
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // An empty list has its own text, in the subtitle, unlike the failed fetch, whose "No news
    // yet" stands in the loading text.
    EXPECT_EQ(screen->subtitleText->text, "No news right now. Check back soon!");
    EXPECT_FALSE(screen->PaginateMoreButton->activeSelf());
}

} // namespace
