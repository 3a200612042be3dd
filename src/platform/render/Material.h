// How something is drawn: a shader, a blend mode and named properties. A material is a small value, and every renderer
// has its own. "_Color" and "_Alpha" travel in the vertex colour, so materials that differ only in those share a batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace twofold {

enum class Blend { Normal, Additive, Multiply, Replace };

class Material {
public:
    static constexpr int DEFAULT_RENDER_QUEUE = 3000;

    Material() = default;
    explicit Material(Blend mode) : blend(mode) {}
    explicit Material(const Shader& shader, Blend mode = Blend::Normal) : blend(mode), shader_(&shader) {}

    const Shader& shader() const { return shader_ ? *shader_ : Shader::Standard(); }
    void SetShader(const Shader& shader) { shader_ = &shader; }

    // A property that was never set reads as zero, or as no texture.
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, TexturePtr value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    const TexturePtr& GetTexture(std::string_view name) const;

    // What vertex colours are multiplied by.
    Color tint() const { return color.WithAlpha(color.a * alpha); }
    bool BatchesWith(const Material& other) const;

    Color color = Colors::White;  // "_Color"
    float alpha = 1;              // "_Alpha"
    float flash = 0;              // "_Flash": how far towards white
    TexturePtr mainTexture;       // "_MainTex" of lines and meshes; a sprite brings its own
    Blend blend = Blend::Normal;
    bool cullBackFaces = false;              // leaves out triangles that run clockwise on screen
    int renderQueue = DEFAULT_RENDER_QUEUE;  // within one sorting order, lower draws first

private:
    struct Property {
        std::string name;
        Vec4 value{0};
        TexturePtr texture;
        bool operator==(const Property&) const = default;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    const Shader* shader_ = nullptr;
    std::vector<Property> properties_;
};

}  // namespace twofold
