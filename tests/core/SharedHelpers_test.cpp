/*
 * Exercises several small shared helpers, each against something real: image loading over a local
 * HTTP server, a delayed event, collision and trigger relays fed by simulated physics, and type
 * queries on a registry filled by hand. Callbacks write into locals of the test, which then steps
 * frames or simulated time and compares what arrived. The image test also needs its server thread
 * stopped and joined before the checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <httplib.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include "core/ImageUtil.h"
#include "core/ReflectionHelpers.h"
#include "core/SceneHelpers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Has no behaviour of its own; it only gives the image test a component on which to start
// coroutines.
struct SharedHelpersHost : Component {};

std::string TinyPng() {
    unsigned char rgba[2 * 3 * 4];
    for (int i = 0; i < 6; ++i) {
        // Six pixels, two wide and three high, with red rising from 0 to 200 in steps of 40, so
        // the largest value still fits in a byte.
        rgba[i * 4 + 0] = static_cast<unsigned char>(i * 40);
        rgba[i * 4 + 1] = 0;
        rgba[i * 4 + 2] = 0;
        rgba[i * 4 + 3] = 255;
    }
    std::string out;
    // The encoder hands its bytes to this callback, which appends by explicit size because PNG
    // data contains zero bytes that would end a C string. The last argument is the row stride: 2
    // pixels of 4 bytes, so 8.
    stbi_write_png_to_func([](void* ctx, void* data, int size) { static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size); },
                           &out, 2, 3, 4, rgba, 2 * 4);
    return out;
}

class SharedHelpersTest : public tw::test::EngineTest {};

} // namespace

TEST_F(SharedHelpersTest, ImageDownloadGivesASpriteOrNothing) {
    httplib::Server server;
    std::string png = TinyPng();
    server.Get("/ok.png", [&](const httplib::Request&, httplib::Response& res) { res.set_content(png, "image/png"); });
    server.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
        res.set_content("<html>not found</html>", "text/html");
    });
    // The port is bound before the thread starts, since its number is needed to build the
    // addresses and the requests must find a bound socket.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    auto* host = GameObject::Create("Host")->AddComponent<SharedHelpersHost>();
    std::string base = "http://127.0.0.1:" + std::to_string(port);
    struct Result {
        // Kept apart from the sprite so that a callback delivering null can be told from a
        // callback that never came.
        bool called = false;
        std::shared_ptr<Sprite> sprite;
    } ok, missing;
    host->StartCoroutine(ImageUtil::LoadImage({base + "/ok.png", FilterMode::Point}, [&](std::shared_ptr<Sprite> s) {
        ok = {true, s};
    }));
    host->StartCoroutine(ImageUtil::LoadImage({base + "/missing.png", FilterMode::Point}, [&](std::shared_ptr<Sprite> s) {
        missing = {true, s};
    }));
    // The requests run on worker threads against a real socket: wait for them on the wall clock.
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Both results are awaited, but the deadline ends the loop if one never arrives, and the
    // assertion on called then reports it instead of the test hanging.
    while (!(ok.called && missing.called) && std::chrono::steady_clock::now() < giveUp) {
        Frames(1);
        std::this_thread::yield();
    }
    server.stop();
    // Stopping makes the listen call return, so the join can finish. Both come before the first
    // ASSERT, because a failed one leaves the function at once and destroying a thread that is
    // still joinable terminates the program.
    serving.join();

    ASSERT_TRUE(ok.called);
    ASSERT_TRUE(ok.sprite);
    // The width of 2 and height of 3 match the pixels encoded in TinyPng, which shows that the
    // downloaded bytes were really decoded.
    EXPECT_EQ(ok.sprite->rect, (Rect{0, 0, 2, 3}));
    EXPECT_EQ(ok.sprite->pivot, (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(ok.sprite->pixelsPerUnit, 100.0f);
    EXPECT_EQ(ok.sprite->texture->filterMode, FilterMode::Point);
    ASSERT_TRUE(missing.called);
    EXPECT_EQ(missing.sprite, nullptr) << "an error page is not an image";
}

TEST_F(SharedHelpersTest, GenericHelperDelayStopsWhenTheObjectIsInactive) {
    auto* g = GameObject::Create("G")->AddComponent<GenericHelper>();
    int fired = 0;
    g->OnGenericEventCallback += Action::Anonymous([&] { ++fired; });
    g->OnDelayGenericEvent(1);
    // Runs 1.1 seconds so that the last steps lie beyond the delay of 1.
    RunFor(1.1, 0.1);
    EXPECT_EQ(fired, 1);
    g->OnDelayGenericEvent(1);
    // Switching the object off drops the pending delay, and switching it on again does not revive
    // it: fired stays at 1 although 2 more seconds pass.
    g->gameObject()->SetActive(false);
    g->gameObject()->SetActive(true);
    RunFor(2, 0.1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SharedHelpersTest, ColliderRelaysHearRealContactsWithTheOtherTag) {
    // A flying piece falls through a trigger onto the floor.
    GameObject* floor = GameObject::Create("Quad_Floor");
    floor->AddComponent<PlaneCollider>();
    auto* floorTags = floor->AddComponent<ColliderHelper>();
    auto* floorLayer = floor->AddComponent<OnCollisionHelper>();
    // The filter is given as a layer name while the piece carries the layer number, so the two
    // must refer to the same layer for layerHits to count.
    floorLayer->LayerNameToCollide = "Water";
    GameObject* zone = GameObject::Create("Zone");
    // The zone at height 2 lies between the piece's start at 4 and the floor, so a single fall
    // gives one trigger entry and then one collision.
    zone->transform()->localPosition = {0, 2, 0};
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->isTrigger = true;
    auto* zoneTags = zone->AddComponent<ColliderHelper>();
    auto* zoneAny = zone->AddComponent<OnTriggerHelper>();
    GameObject* piece = GameObject::Create("Piece");
    piece->tag = "ExplodeBlocks";
    piece->layer = 4;  // "Water"
    piece->transform()->localPosition = {0, 4, 0};
    piece->AddComponent<SphereCollider>()->radius = 0.2f;
    piece->AddComponent<Rigidbody>();

    std::vector<std::string> collided, triggered;
    int layerHits = 0, zoneHits = 0;
    using TagHandler = Delegate<void(const std::string&)>;
    floorTags->OnCollisionWithTag += TagHandler::Anonymous([&](const std::string& t) { collided.push_back(t); });
    zoneTags->OnTriggerWithTag += TagHandler::Anonymous([&](const std::string& t) { triggered.push_back(t); });
    floorLayer->OnCollisionEnterEvent += Action::Anonymous([&] { ++layerHits; });
    zoneAny->OnTriggerEvent += Action::Anonymous([&] { ++zoneHits; });
    // Three seconds in steps of 0.02 cover the whole fall. Expecting exactly one entry in each
    // list also shows that a piece resting on the floor is not reported again.
    RunFor(3, 0.02);
    EXPECT_EQ(triggered, std::vector<std::string>{"ExplodeBlocks"});
    EXPECT_EQ(zoneHits, 1);
    EXPECT_EQ(collided, std::vector<std::string>{"ExplodeBlocks"});
    EXPECT_EQ(layerHits, 1);
}

TEST_F(SharedHelpersTest, ReflectionRegistryAnswersTheToolQueries) {
    ReflectionHelpers::ResetForTests();
    struct Data {
        bool flag = true;
        int count = 7;
    } data;
    ReflectionHelpers::RegisterMarker("GameBalanceField");
    ReflectionHelpers::RegisterMarker("GameBalanceList", "GameBalanceField");
    ReflectionHelpers::RegisterType({"Base", "Game", "", {}});
    // The getters receive an untyped pointer and cast it to Data, so the object passed to the
    // value query must really be a Data.
    ReflectionHelpers::RegisterType(
        {"Mid", "Game", "Base",
         {{"count", {"GameBalanceList"}, [](const void* o) { return std::any(static_cast<const Data*>(o)->count); }},
          {"flag", {}, [](const void* o) { return std::any(static_cast<const Data*>(o)->flag); }}}});
    ReflectionHelpers::RegisterType({"Leaf", "Tools", "Mid", {}});
    auto derived = ReflectionHelpers::GetAllDerivedTypes("Base");
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_EQ(derived[0]->name, "Mid");
    // Leaf names Mid as its base, not Base, so finding it shows that the search follows the whole
    // chain.
    EXPECT_EQ(derived[1]->name, "Leaf");
    // The field count carries only GameBalanceList, but that marker was registered with
    // GameBalanceField as its parent, so a query for the parent matches it. The field flag has no
    // marker, which leaves one field in the list below.
    EXPECT_TRUE(ReflectionHelpers::CheckTypeForCustomAttributesInFields("Mid", "GameBalanceField"));
    auto fields = ReflectionHelpers::GetAllFieldsWithCustomAttributesOnType("Mid", "GameBalanceField");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(ReflectionHelpers::ValueOfVariableByString<int>("count", fields, &data), 7);
    // The stored value is an int of 7; it is not converted to true, since the requested type has
    // to match.
    EXPECT_FALSE(ReflectionHelpers::ValueOfVariableByString<bool>("count", fields, &data)) << "wrong type gives the default";
    ReflectionHelpers::ResetForTests();

    std::string obj = R"({"list":[1,2,3],"keep":1})";
    EXPECT_TRUE(BrelvoxJSONSettings::Apply(R"({"list":[9]})", obj));
    // The incoming list replaces the old one whole, so 1, 2, 3 becomes 9 with nothing merged,
    // while keys absent from the patch, such as keep, survive.
    EXPECT_EQ(obj, R"({"keep":1,"list":[9]})");
    // A patch whose top level is an array is refused, as there are no keys to apply.
    EXPECT_FALSE(BrelvoxJSONSettings::Apply("[1]", obj));
}
