// The frame's draw layers and its list: layers changed while a frame draws, and command texts
// that keep their storage from frame to frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RenderTest : public tw::test::EngineTest {
protected:
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DrawCommand& c : Graphics::LastFrame().Commands()) texts.push_back(c.text.str());
        return texts;
    }
};

TEST_F(RenderTest, LayersChangedWhileAFrameDrawsFollowTheFrameAsItBegan) {
    struct Case {
        const char* name;
        // Given the ids of layers "a", "b" (drawn in that order), what "a" does while it draws.
        std::function<void(int a, int b, std::vector<std::string>& log)> duringA;
        std::vector<std::string> firstFrame, secondFrame;
    };
    const std::vector<Case> cases = {
        {"a removes itself", [](int a, int, auto&) { Graphics::RemoveLayer(a); }, {"a", "b"}, {"b"}},
        {"a removes b", [](int, int b, auto&) { Graphics::RemoveLayer(b); }, {"a"}, {"a"}},
        {"a removes every layer", [](int, int, auto&) { Graphics::RemoveAllLayers(); }, {"a"}, {}},
        // Each frame's new "c" is drawn from the next frame on.
        {"a adds c", [](int, int, auto& log) { Graphics::AddLayer(5, [&log](DrawList&) { log.push_back("c"); }); },
         {"a", "b"}, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Graphics::RemoveAllLayers();
        std::vector<std::string> log;
        int a = 0, b = 0;
        // What a layer's function holds must live on through the call that removes it.
        auto name = std::make_shared<std::string>("a, a layer with a name too long for a short string");
        a = Graphics::AddLayer(1, [&, name](DrawList&) {
            c.duringA(a, b, log);
            log.push_back(name->substr(0, 1));
        });
        b = Graphics::AddLayer(2, [&log](DrawList&) { log.push_back("b"); });
        Frames(1);
        EXPECT_EQ(log, c.firstFrame);
        log.clear();
        Frames(1);
        EXPECT_EQ(log, c.secondFrame);
    }
    Graphics::RemoveAllLayers();
}

TEST_F(RenderTest, EveryFramesTextsAreItsOwn) {
    const std::string longName = "Blocks/AVeryLongSpriteNameIndeed";
    int frame = 0;
    Graphics::AddLayer(0, [&](DrawList& list) {
        if (frame == 0) {
            list.Sprite({0, 0, 10, 10}, longName, Color::White());
            list.Text({0, 0, 10, 10}, "a label long enough to need the heap", 12, Color::White());
            list.Sprite({0, 0, 10, 10}, longName + "2", Color::White());
        } else {
            // Commands without a text, and a shorter one, after a frame of long ones.
            list.FillRect({0, 0, 10, 10}, Color::White());
            list.Emplace();
            list.SetText(list.Emplace(DrawCommand::Kind::Sprite, {0, 0, 1, 1}, Color::White()), "x");
            list.Text({0, 0, 10, 10}, "short", 12, Color::White());
        }
    });
    Frames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{longName, "a label long enough to need the heap", longName + "2"}));
    // The null renderer shows the frame's own list.
    auto& shown = static_cast<NullRenderer&>(Graphics::Renderer()).Last();
    EXPECT_EQ(shown.Commands().size(), 3u);
    frame = 1;
    Frames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "x", "short"}));
    EXPECT_EQ(shown.Commands().size(), 4u);

    // A list of someone else's is kept as it was rendered.
    DrawList other;
    other.Text({0, 0, 1, 1}, "rendered from elsewhere", 12, Color::White());
    Graphics::Renderer().Render(other);
    other.Clear();
    const auto& last = static_cast<NullRenderer&>(Graphics::Renderer()).Last().Commands();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].text, "rendered from elsewhere");
}

TEST_F(RenderTest, CommandTextsStayAsKeptUntilTheirListIsCleared) {
    // Many texts of many lengths, one longer than the list keeps in one piece, between short ones.
    std::vector<std::string> expected;
    for (int i = 0; i < 3000; ++i) expected.push_back(std::string(static_cast<size_t>(i % 37), 'a' + static_cast<char>(i % 26)));
    expected[1500] = std::string(40000, 'L');
    DrawList list;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i % 2) list.Text({0, 0, 1, 1}, expected[i], 12, Color::White());
        else list.Sprite({0, 0, 1, 1}, expected[i], Color::White());
    }
    auto texts = [](const DrawList& l) {
        std::vector<std::string> out;
        for (const DrawCommand& c : l.Commands()) {
            EXPECT_EQ(c.text.c_str()[c.text.size()], '\0');
            out.push_back(c.text.str());
        }
        return out;
    };
    EXPECT_EQ(texts(list), expected);

    // A copy has texts of its own; a command taken over from another list brings its text along.
    DrawList copy = list;
    DrawList taker;
    taker.Add(list.Commands()[1500]);
    taker.Add(list.Commands()[7], "given here");
    list.Clear();
    for (int i = 0; i < 500; ++i) list.Text({0, 0, 1, 1}, "overwriting what was there before", 12, Color::White());
    EXPECT_EQ(texts(copy), expected);
    ASSERT_EQ(taker.Commands().size(), 2u);
    EXPECT_EQ(taker.Commands()[0].text, expected[1500]);
    EXPECT_EQ(taker.Commands()[1].text, "given here");
    EXPECT_EQ(taker.Commands()[1].kind, DrawCommand::Kind::Text);
}


TEST_F(RenderTest, KeptTextsAreWholeAndToldWhetherTheyHoldAMark) {
    // Every length around the word sizes the copy works in, the mark at every place or nowhere,
    // among characters one bit away from it.
    const std::string filler = "=;\xbc|\x1c" "ab";
    DrawList list;
    for (size_t n = 1; n <= 40; ++n)
        for (size_t at = 0; at <= n; ++at) {
            std::string s;
            for (size_t i = 0; i < n; ++i) s += filler[i % filler.size()];
            if (at < n) s[at] = '<';
            SCOPED_TRACE(testing::Message() << "length " << n << ", mark at " << at);
            bool found = at == n;
            const CommandText kept = list.Keep(s, '<', found);
            EXPECT_EQ(kept.view(), s);
            EXPECT_EQ(kept.c_str()[n], '\0');
            EXPECT_EQ(found, at < n);
            EXPECT_EQ(list.Keep(s).view(), s);
        }
    bool found = true;
    EXPECT_TRUE(list.Keep("", '<', found).empty());
    EXPECT_FALSE(found);
}

} // namespace
