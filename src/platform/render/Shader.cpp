/*
 * Looks shaders up by name in a static table, reading the source at the first request, and builds
 * the program of a pass when program() is first asked for it.
 */
#include "platform/render/Shader.h"

#include <map>

#include <fmt/format.h>

#include "platform/render/gl/ShaderProgram.h"
#include "platform/system/Resources.h"

namespace twofold {

const Shader& Shader::Named(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> shaders;
    if (const auto known = shaders.find(name); known != shaders.end()) return known->second;
    std::string source = Resources::Text(fmt::format("shaders/{}.frag", name));
    // Nodes of a std::map never move, so the returned reference stays good while later shaders are
    // added.
    return shaders.try_emplace(std::string(name), std::string(name), std::move(source)).first->second;
}

const Shader& Shader::Standard() {
    static const Shader& standard = Named("standard");
    return standard;
}

Shader::Shader(std::string name, std::string source) : name_(std::move(name)), source_(std::move(source)) {}

Shader::~Shader() = default;

ShaderProgram& Shader::program(int pass) const {
    // Passes may be asked for in any order: pass 2 first leaves empty slots for 0 and 1.
    if (pass >= std::ssize(passes_)) passes_.resize(pass + 1);
    std::unique_ptr<ShaderProgram>& program = passes_.at(pass);
    if (!program) {
        const std::string prelude = Resources::Text("shaders/prelude.glsl");
        program = std::make_unique<ShaderProgram>(
            name_, fmt::format("#define PASS {}\n{}#line 1\n{}", pass, prelude, source_));
    }
    return *program;
}

}  // namespace twofold
