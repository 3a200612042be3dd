// What a drawn frame costs, on the simulated device's real graphics context.
#include <ctime>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "platform/Engine.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/media/Svg.h"
#include "platform/render/Art.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace twofold {
namespace {

constexpr IVec2 SCREEN_PIXELS{1280, 720};
constexpr int SPRITES = 500;
constexpr int SPRITE_PIXELS = 96;
constexpr int WARM_UP_FRAMES = 20;

// One world unit is one pixel, counted from the bottom left.
void AddCamera() {
    SceneObject& object = SceneObject::Create("Camera");
    // The camera stands at the middle and sees half the height each way: for 1280x720 it is at
    // (640, 360) with a size of 360.
    object.SetPosition(Vec2(Screen::size()) / 2.0f);
    object.Add<Camera>().orthographicSize = Screen::height() / 2.0f;
}

std::unique_ptr<Device> DrawingDevice(IVec2 size) {
    return std::make_unique<SimulatedDevice>(SimulatedDevice::Options{.size = size, .drawEveryFrame = true});
}

// The variant is the first digit of a three-digit colour, so 3 gives #3c8. It has to stay within 0
// to 9, as a second digit would change the colour's form.
std::string BallSvg(int variant) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 2 2"
        data-pixels-per-unit="1"><circle cx="1" cy="1" r="1" fill="#{1}c8"/></svg>)",
                       SPRITE_PIXELS, variant);
}

// Depends on nothing but the sprite and the frame, so the engine and the bare calls get the same
// places. The sine is scaled to 0.05 to 0.95 of the screen, which keeps centres between 64 and
// 1216 across and 36 and 684 up.
Vec2 PathOf(int sprite, int frame) {
    const Vec2 phase(sprite * 0.731f + frame * 0.013f, sprite * 1.377f + frame * 0.017f);
    return (glm::sin(phase) * 0.45f + 0.5f) * Vec2(SCREEN_PIXELS);
}

// The argument is the number of sprites. The screen is tiny, so that their cost is not lost in that of its pixels.
void IdleOffScreenSprites(benchmark::State& state) {
    Engine engine(DrawingDevice({64, 36}));
    AddCamera();
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject& object = SceneObject::Create("Sprite");
        // Rows of 400, starting at x = 70, to the right of a screen 64 wide. Sprite 401 is in
        // column 1 of row 1, at (71.5, 1.5).
        const int column = i % 400, row = i / 400;
        object.SetPosition(Vec2(70 + column * 1.5f, row * 1.5f));
        object.Add<SpriteRenderer>(Sprite::White());
    }
    for (int i = 0; i < WARM_UP_FRAMES; ++i) engine.RunFrame();
    for (auto _ : state) {
        engine.RunFrame();
        glFinish();
    }
}
// The run without sprites gives the cost of the frame itself, to be taken from the other.
BENCHMARK(IdleOffScreenSprites)->Arg(0)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busy frame in as few calls as it takes: no scene, no sorting, no mip levels, and no blending under the picture.
class BareFrame {
public:
    BareFrame(const Image& picture, const Image& ball) : picture_(Upload(picture)), ball_(Upload(ball)) {
        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 place; layout(location = 1) in vec4 tint; out vec2 uv; out vec4 color;
            void main() { uv = place.zw; color = tint; gl_Position = vec4(place.xy, 0.0, 1.0); })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float; uniform highp sampler2D image; in vec2 uv; in vec4 color; out vec4 result;
            void main() { result = texture(image, uv) * color; })");
        glLinkProgram(program_);
        glGenVertexArrays(1, &vertexArray_);
        glGenBuffers(1, &buffer_);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // A vertex is two Vec4s: the place, with the texture coordinates in its second half, and
        // then the tint. So attribute 0 starts at byte 0 and attribute 1 at byte 16, with 32 bytes
        // from vertex to vertex.
        for (const GLuint attribute : {0, 1}) {
            glEnableVertexAttribArray(attribute);
            // GL takes the offset into the bound buffer in the clothes of a pointer.
            // NOLINTNEXTLINE(performance-no-int-to-ptr)
            const void* offset = reinterpret_cast<const void*>(attribute * sizeof(Vec4));
            glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, 2 * sizeof(Vec4), offset);
        }
    }

    void Draw(int frame) {
        // The picture's quad must come first: the draw calls below take vertices 0 to 5 for it and
        // the 3000 from 6 on for the sprites.
        vertices_.clear();
        AddQuad({{0, 0}, SCREEN_PIXELS});
        for (int i = 0; i < SPRITES; ++i) AddQuad(Rect::Around(PathOf(i, frame), Vec2(SPRITE_PIXELS)));

        // The engine draws in the same context between these frames, so the state this one needs
        // is set anew each time.
        glBindFramebuffer(GL_FRAMEBUFFER, Device::Get().ScreenFramebuffer());
        glViewport(0, 0, SCREEN_PIXELS.x, SCREEN_PIXELS.y);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program_);
        // A sampler object left on the unit would override the filter and wrapping set on the
        // textures.
        glBindSampler(0, 0);
        glBindVertexArray(vertexArray_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vec4), vertices_.data(), GL_STREAM_DRAW);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, ball_);
        glDrawArrays(GL_TRIANGLES, 6, 6 * SPRITES);
    }

private:
    static GLuint Upload(const Image& image) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels().data());
        // GL's default for shrinking reads mip levels. Only level 0 is uploaded, so without this
        // line the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return texture;
    }

    void Attach(GLenum stage, const char* source) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    // Adds two triangles, turning pixels into GL's range of -1 to 1: on a screen 1280 wide, x =
    // 640 becomes 0 and x = 1280 becomes 1. The white tint leaves the texture's colours as they
    // are.
    void AddQuad(const Rect& pixels) {
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            vertices_.emplace_back((pixels.min + pixels.size() * uv) / Vec2(SCREEN_PIXELS) * 2.0f - 1.0f, uv);
            vertices_.emplace_back(1);
        }
    }

    GLuint picture_;
    GLuint ball_;
    // Created before the constructor's body runs, so a graphics context must be current by the
    // time a BareFrame is made.
    GLuint program_ = glCreateProgram();
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    std::vector<Vec4> vertices_;
};

// Processor time includes the software rasteriser's threads, and is the steadier figure on a busy machine.
struct Cost {
    double seconds = 0;
    double processorSeconds = 0;

    void Add(const std::function<void()>& draw) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        draw();
        // Waits before either clock is read, so that this drawing's work is counted here and does
        // not spill into the next one's.
        glFinish();
        processorSeconds += static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

// A full-screen picture under 500 moving sprites of ten kinds. The engine and the bare calls take turns, so that both
// meet the same load.
void BusyFrameAgainstBareCalls(benchmark::State& state) {
    Engine engine(DrawingDevice(SCREEN_PIXELS));
    AddCamera();
    const Image picture(SCREEN_PIXELS, {20, 30, 80, 255});
    SceneObject::Create("Picture").Add<SpriteRenderer>(
        Sprite::FromTexture(Texture::FromImage(picture), {.pivot = {0, 0}, .pixelsPerUnit = 1}));
    std::vector<Sprite> kinds;
    kinds.reserve(10);
    for (int i = 0; i < 10; ++i) kinds.push_back(Art::FromSvg(BallSvg(i)));
    std::vector<SpriteRenderer*> sprites;
    sprites.reserve(SPRITES);
    for (int i = 0; i < SPRITES; ++i) {
        // Neighbours differ in kind: sprite 13 gets kind 3, sprite 14 kind 4.
        sprites.push_back(&SceneObject::Create("Sprite").Add<SpriteRenderer>(kinds[i % kinds.size()]));
    }
    // The bare frame calls GL in its constructor, outside any engine frame.
    Device::Get().RequireGraphics();
    BareFrame bare(picture, Svg(BallSvg(0)).Rasterise(IVec2(SPRITE_PIXELS)));

    int frame = 0;
    const auto drawWithEngine = [&] {
        for (int i = 0; i < SPRITES; ++i) sprites[i]->transform().SetPosition(PathOf(i, frame));
        engine.RunFrame();
    };
    // The engine's frame ends by handing the picture to the driver, as a window's swap would; so does the bare one.
    const auto drawBare = [&] {
        bare.Draw(frame);
        glFlush();
    };
    // Both ways of drawing run untimed first, and this sum is thrown away.
    Cost warmUp;
    for (; frame < WARM_UP_FRAMES; ++frame) {
        warmUp.Add(drawWithEngine);
        warmUp.Add(drawBare);
    }

    Cost engineCost;
    Cost bareCost;
    // A running total, so the warm-up's calls are subtracted below. The bare frame goes straight
    // to GL and adds nothing to it.
    const std::int64_t callsBefore = Batcher::DrawCalls();
    for (auto _ : state) {
        engineCost.Add(drawWithEngine);
        bareCost.Add(drawBare);
        // Moves on only after both have drawn, so each pair shows the same positions.
        ++frame;
    }
    const double frames = state.iterations();
    state.counters["engine_ms"] = engineCost.seconds * 1000 / frames;
    state.counters["bare_ms"] = bareCost.seconds * 1000 / frames;
    // Above 1, the engine took longer than the bare calls.
    state.counters["ratio"] = engineCost.seconds / bareCost.seconds;
    state.counters["cpu_ratio"] = engineCost.processorSeconds / bareCost.processorSeconds;
    state.counters["draw_calls"] = (Batcher::DrawCalls() - callsBefore) / frames;
}
// The benchmark's own time is that of both frames together; the counters tell them apart.
BENCHMARK(BusyFrameAgainstBareCalls)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace twofold
