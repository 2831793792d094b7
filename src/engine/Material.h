#pragma once
// A material as models share it: the main picture (a resource path, as draw commands name
// pictures), a tint and the named numbers and colours a shader would read (a glow's strength and
// colour). Renderers hold it shared, so a change shows on every renderer that uses it.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Material {
public:
    std::string name;
    std::string mainTexture;  // empty: no picture
    Vector2 mainTextureOffset;  // where the picture starts within the surface (scrolling textures)
    Color color = Color::White();

    void SetFloat(const std::string& property, float value) { Slot(property).number = value; }
    void SetColor(const std::string& property, Color value) { Slot(property).colour = value; }
    void SetVector(const std::string& property, std::array<float, 4> value) { Slot(property).vector = value; }
    // A picture by resource name, as mainTexture is.
    void SetTexture(const std::string& property, std::string texture) { Slot(property).texture = std::move(texture); }
    // 0, clear, zeros and no picture for a property never set.
    float GetFloat(const std::string& property) const { return Find(property).number; }
    Color GetColor(const std::string& property) const { return Find(property).colour; }
    std::array<float, 4> GetVector(const std::string& property) const { return Find(property).vector; }
    const std::string& GetTexture(const std::string& property) const { return Find(property).texture; }

private:
    struct Property {
        std::string name;
        float number = 0;
        Color colour = Color::Clear();
        std::array<float, 4> vector{};
        std::string texture;
    };
    // A handful of properties at most, so a flat list beats a map.
    std::vector<Property> properties_;

    Property& Slot(const std::string& property) {
        for (Property& p : properties_)
            if (p.name == property) return p;
        Property fresh;
        fresh.name = property;
        return properties_.emplace_back(std::move(fresh));
    }
    const Property& Find(const std::string& property) const {
        static const Property none;
        for (const Property& p : properties_)
            if (p.name == property) return p;
        return none;
    }
};

} // namespace engine
