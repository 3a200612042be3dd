// A fragment shader, assets/shaders/NAME.frag, in GLSL ES 3.00. It is compiled when first drawn with.
// The text of prelude.glsl goes before it and declares what every shader gets. A shader with several passes tells them
// apart with `#if PASS == 1`; its other uniforms are the properties of a Material, and read as zero when not set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace twofold {

class ShaderProgram;

class Shader {
public:
    // Shaders live as long as the process. Throws when the file is missing.
    static const Shader& Named(std::string_view name);
    // Texture times colour: what a material has unless it is given another.
    static const Shader& Standard();

    Shader(std::string name, std::string source);
    ~Shader();

    const std::string& name() const { return name_; }
    ShaderProgram& program(int pass) const;

private:
    std::string name_;
    std::string source_;
    mutable std::vector<std::unique_ptr<ShaderProgram>> passes_;
};

}  // namespace twofold
