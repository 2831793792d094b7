#pragma once
// A mesh as models hold it: vertices with their picture coordinates and colours, and triangles
// as index triples. The placeholder renderers draw shapes, not meshes, so a mesh is data that
// effects build and shaders would bend.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Resources.h"

namespace engine {

class Mesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int32_t> triangles;
};

// Holds the mesh its object's renderer shows.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
