#include <gtest/gtest.h>

#include <string>

#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "platform/Browser.h"
#include "services/URLController.h"
#include "support/EngineTest.h"
#include "support/FakeBrowser.h"

namespace {

class BrowserTest : public tw::test::EngineTest {};

TEST_F(BrowserTest, OnlyWholeWebAndMailAddressesReachTheBrowser) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://tunnelwight.example.com/support", true},
        {"HTTP://example.com/a?b=c&d=e", true},
        {"mailto:help@example.com", true},
        {"https://", false},                       // a scheme and nothing to open
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--new-window https://example.com", false},  // read as an option by the desktop's opener
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"", false},
    };
    auto& browser = tw::test::FakeBrowser::Install();
    for (const auto& c : cases) {
        browser.opened.clear();
        URLController::OpenURL(c.url);
        EXPECT_EQ(browser.opened.size(), c.opened ? 1u : 0u) << c.url;
    }
}

// Without a browser the player is told (the note's own test is the social tab's window test) and
// the address is copied, to paste into one.
TEST_F(BrowserTest, ALinkNoBrowserTakesIsCopiedForThePlayer) {
    URLController::OpenURL("https://example.com/faq");
    EXPECT_TRUE(engine::Debug::Contains("Open in the browser: https://example.com/faq"));
    EXPECT_TRUE(engine::Debug::Contains("No browser took the link: https://example.com/faq"));
    EXPECT_EQ(engine::Clipboard::GetText(), "https://example.com/faq");

    std::string handed;
    platform::Service<platform::Browser>::Install(platform::SystemBrowser([&](const std::string& url) {
        handed = url;
        return true;
    }));
    URLController::OpenURL("https://example.com/about");
    EXPECT_EQ(handed, "https://example.com/about");
}

} // namespace
