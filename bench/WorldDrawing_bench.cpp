// Drawing the world's shapes for one frame: 48 tumbling boxes (a handful of block breaks' pieces
// in flight, each frame in a new pose) and the same boxes with a few discs standing still, also
// as the main scene's two cameras see them (the discs on the mob camera's layer alone).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Render.h"
#include "engine/Renderer.h"
#include "engine/physics/Collider.h"

namespace {

using namespace engine;

// Six breaks' worth of small boxes around the middle of the default view, under one parent as
// the pieces of a break are, plus four discs.
struct DrawingScene {
    static constexpr int kPoses = 64;
    std::vector<Transform*> pieces;
    std::vector<Quaternion> poses;  // kPoses turns for each piece, made beforehand
    DrawList list;

    DrawingScene() {
        Debug::SetQuiet(true);
        Engine::ResetForTests();
        GameObject* field = GameObject::Create("Field");
        GameObject* burst = GameObject::Create("Burst", field->transform());
        for (int i = 0; i < 48; ++i) {
            GameObject* piece = GameObject::Create("Piece" + std::to_string(i), burst->transform());
            piece->transform()->localPosition = {static_cast<float>(i % 8) - 3.5f, static_cast<float>(i / 8) - 2.5f, 0};
            piece->transform()->localScale = Vector3::One() * 0.22f;
            piece->AddComponent<BoxCollider>();
            piece->AddComponent<MeshRenderer>()->color = Color::Red();
            pieces.push_back(piece->transform());
        }
        for (int i = 0; i < 4; ++i) {
            GameObject* mob = GameObject::Create("Mob" + std::to_string(i), field->transform());
            mob->transform()->localPosition = {static_cast<float>(i) * 2 - 3, 3, 1};
            mob->AddComponent<CircleCollider2D>()->radius = 0.5f;
            mob->AddComponent<MeshRenderer>()->color = Color::Blue();
        }
        for (int f = 0; f < kPoses; ++f)
            for (size_t i = 0; i < pieces.size(); ++i)
                poses.push_back(Quaternion::Euler(static_cast<float>(f * 3 + i * 7), static_cast<float>(f * 5),
                                                  static_cast<float>(i * 11)));
        Tumble(0);
    }
    ~DrawingScene() { Engine::ResetForTests(); }

    // A main camera where the default view stands and a camera riding on it, deeper, that alone
    // sees the discs' layer.
    void TwoCameras(GameObject* field) {
        constexpr int kDiscLayer = 9;
        GameObject* main = GameObject::Create("Main Camera");
        main->tag = "MainCamera";
        main->transform()->localPosition = CameraView{}.position;
        auto* camera = main->AddComponent<Camera>();
        camera->cullingMask = ~(1 << kDiscLayer);
        auto* over = GameObject::Create("Mob Camera", main->transform())->AddComponent<Camera>();
        over->cullingMask = 1 << kDiscLayer;
        over->depth = 1;
        for (int i = 0; i < 4; ++i) field->transform()->GetChild(1 + i)->gameObject()->layer = kDiscLayer;
    }

    void Tumble(int frame) {
        const Quaternion* pose = &poses[static_cast<size_t>(frame % kPoses) * pieces.size()];
        for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->localRotation = pose[i];
    }
    void Draw() {
        list.Clear();
        Renderer::DrawAll(list);
        benchmark::DoNotOptimize(list.Commands().data());
    }
};

void BM_WorldDrawTumblingBoxes(benchmark::State& state) {
    DrawingScene scene;
    int frame = 0;
    for (auto _ : state) {
        scene.Tumble(++frame);
        scene.Draw();
    }
    state.counters["commands"] = static_cast<double>(scene.list.Commands().size());
}
BENCHMARK(BM_WorldDrawTumblingBoxes)->Unit(benchmark::kMicrosecond);

void BM_WorldDrawStillShapes(benchmark::State& state) {
    DrawingScene scene;
    for (auto _ : state) scene.Draw();
    state.counters["commands"] = static_cast<double>(scene.list.Commands().size());
}
BENCHMARK(BM_WorldDrawStillShapes)->Unit(benchmark::kMicrosecond);

// The whole frame's drawing (the world's layer and the one over it) with both cameras on.
void BM_WorldDrawTwoCameras(benchmark::State& state) {
    DrawingScene scene;
    scene.TwoCameras(GameObject::Find("Field"));
    for (auto _ : state) Graphics::RenderFrame();
    state.counters["commands"] = static_cast<double>(Graphics::LastFrame().Commands().size());
}
BENCHMARK(BM_WorldDrawTwoCameras)->Unit(benchmark::kMicrosecond);

} // namespace
