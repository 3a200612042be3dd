/*
 * Builds a GL program from the shared vertex shader and one fragment source when it is first used,
 * then sets its uniforms for each draw call. Use calls Link when the program is new, and Link
 * calls FindUniforms, whose list of locations Use walks from then on.
 */
#include "platform/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include "platform/render/gl/DrawCall.h"
#include "platform/system/Log.h"
#include "platform/system/Resources.h"

namespace twofold {
namespace {

constexpr int MAX_TEXT_BYTES = 4096;

// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line before anything else, so it goes in as a separate first string.
    const std::array texts{"#version 300 es\n", source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    // Zero-filled, so that an empty log reads as an empty string.
    std::array<char, MAX_TEXT_BYTES> complaints{};
    glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion; it lives until the program lets go of it.
    glDeleteShader(shader);
    return complaints.data();
}

// A null texture is replaced by one shared 1 by 1 texture, made at the first need.
const Texture& TextureOrClear(const TexturePtr& texture) {
    static const TexturePtr clear = Texture::Create({1, 1});
    return texture ? *texture : *clear;
}

// The components lie side by side, so a pointer to x serves two, three or four floats. Integers
// and booleans take x rounded: 0.7 becomes 1. Uniforms of other types are left as they are.
void SetValue(GLint location, GLenum type, Vec4 value) {
    switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(location, 1, &value.x); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(location, RoundToInt(value.x)); break;
    }
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string fragmentSource)
    : name_(std::move(name)), fragmentSource_(std::move(fragmentSource)) {}

bool ShaderProgram::Use(const DrawCall& call) {
    // Create is true once per context, so a failed link is remembered rather than repeated for
    // each call, and a new context links again.
    if (program_.Create()) linked_ = Link();
    if (!linked_) return false;

    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &call.viewProjection[0][0]);
    glUniform2f(texelSize_, 1.0f / call.texture.width(), 1.0f / call.texture.height());
    glUniform2f(targetSize_, call.target.width(), call.target.height());
    BindTexture(0, call.texture, call.sampling);
    // Unit 0 holds the call's own texture. `_MainTex` is never set, as samplers start at 0 after
    // linking; the material's samplers count from 1.
    int unit = 0;
    for (const Uniform& property : properties_) {
        if (property.type == GL_SAMPLER_2D) {
            BindTexture(++unit, TextureOrClear(call.material.GetTexture(property.name)));
            glUniform1i(property.location, unit);
        } else {
            SetValue(property.location, property.type, call.material.GetVector(property.name));
        }
    }
    return true;
}

bool ShaderProgram::Link() {
    const GLuint program = program_.id();
    // Compile errors are only collected here. A shader that did not compile makes the link fail,
    // and then they are logged together with the link's own log.
    std::string complaints = Attach(program, GL_VERTEX_SHADER, Resources::Text("shaders/vertex.glsl"));
    complaints += Attach(program, GL_FRAGMENT_SHADER, fragmentSource_);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, MAX_TEXT_BYTES> linkLog{};
        glGetProgramInfoLog(program, linkLog.size(), nullptr, linkLog.data());
        Log::Error("The shader {} does not compile: {}{}", name_, complaints, linkLog.data());
        return false;
    }
    FindUniforms();
    return true;
}

void ShaderProgram::FindUniforms() {
    const GLuint program = program_.id();
    // A uniform that the shader doesn't use gets location -1, which glUniform calls ignore.
    viewProjection_ = glGetUniformLocation(program, "uViewProjection");
    texelSize_ = glGetUniformLocation(program, "uTexelSize");
    targetSize_ = glGetUniformLocation(program, "uTargetSize");
    const std::array builtIn{viewProjection_, texelSize_, targetSize_, glGetUniformLocation(program, "_MainTex")};

    // Linking again in a new context may give other locations, so the old list must go.
    properties_.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, MAX_TEXT_BYTES> name{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &length, &type, name.data());
        const GLint location = glGetUniformLocation(program, name.data());
        if (std::ranges::count(builtIn, location) == 0) properties_.push_back({name.data(), location, type});
    }
}

}  // namespace twofold
