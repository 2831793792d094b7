#pragma once
// A sprite drawn as a grid mesh that a wave shader bends (the bucket's liquid): the mesh is built
// from the divisions and the picture's aspect, with its pivot at the bottom centre, and rebuilt
// whenever a setting changes; the wave's direction, fixed side, frequency, force and speed go to
// the material as shader values.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Texture2D;
}

class WavySprite : public engine::Component {
public:
    enum class waveDirections { Vertical = 0, Horizontal = 1 };
    enum class objSides { Top = 0, Right = 1, Bottom = 2, Left = 3, None = 4 };
    static constexpr const char* kShader = "Custom/WavySprite";
    static constexpr size_t kListRoom = 200;

    // The last one created.
    static inline engine::SingleInstance<WavySprite> Instance;

    std::shared_ptr<engine::Texture2D> texture;
    int divisionsX = 10;
    int divisionsY = 10;
    waveDirections waveDirection = waveDirections::Vertical;
    objSides staticSide = objSides::Bottom;
    float waveFrequency = 10;
    float waveForce = 0.03f;
    float waveSpeed = 1;
    std::string sortingLayer;
    int orderInLayer = 0;
    float meshWidth = 1;
    float meshHeight = 1;
    engine::Handle<engine::Renderer> meshToShow;

    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> material;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override { Instance.Release(this); }

private:
    struct Applied {
        std::shared_ptr<engine::Texture2D> texture;
        int divisionsX = -1, divisionsY = -1;
        waveDirections waveDirection = waveDirections::Vertical;
        objSides staticSide = objSides::Bottom;
        float waveFrequency = 0, waveForce = 0, waveSpeed = 0;
        std::string sortingLayer;
        int orderInLayer = 0;
        bool operator==(const Applied&) const = default;
    };
    Applied Wanted() const;
    void Prepare();
    void Apply(bool force);
    void BuildMesh();
    engine::Routine ShowAtEndOfFrame();

    engine::Handle<engine::Renderer> renderer_;
    engine::Handle<engine::MeshFilter> holder_;
    Applied applied_;
    bool everApplied_ = false;
};
