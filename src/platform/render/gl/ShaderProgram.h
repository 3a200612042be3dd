// One pass of a shader as OpenGL knows it.
#pragma once

#include <string>
#include <vector>

#include "platform/render/gl/GlObject.h"

namespace twofold {

struct DrawCall;

class ShaderProgram {
public:
    ShaderProgram(std::string name, std::string fragmentSource);

    // Makes it current, with its uniforms and textures taken from the call. False when it does not compile, which is
    // logged once.
    bool Use(const DrawCall& call);

private:
    struct Uniform {
        std::string name;
        int location = 0;
        unsigned type = 0;
    };

    bool Link();
    void FindUniforms();

    std::string name_;
    std::string fragmentSource_;
    GlObject program_{GlObject::Kind::Program};
    bool linked_ = false;
    int viewProjection_ = -1;
    int texelSize_ = -1;
    int targetSize_ = -1;
    std::vector<Uniform> properties_;
};

}  // namespace twofold
