// Owns one object of the graphics context. It is made on demand, and forgotten when the context goes away first.
#pragma once

namespace twofold {

class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Sampler, Program };

    explicit GlObject(Kind kind) : kind_(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Reset(); }

    // Makes the object unless it exists. True when it is new and must be filled.
    bool Create();
    void Reset();
    bool exists() const;
    unsigned id() const { return id_; }

    // The context is about to be destroyed, and takes every object with it.
    static void ForgetAll();

private:
    Kind kind_;
    unsigned id_ = 0;
    unsigned context_ = 0;
};

}  // namespace twofold
