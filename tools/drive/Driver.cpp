/*
 * Turns calls into device events and engine frames, and reads the game's singletons back as JSON,
 * texts and pictures. Input calls only post to the simulated device, so nothing comes of them
 * until Step runs a frame. The waiting, tapping and screenshot calls all advance the game through
 * Step, which stops early once the engine is no longer running. Positions are flipped on the way
 * in and on the way out, so callers count from the top throughout.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "audio/scrConductor.h"
#include "foundation/GCS.h"
#include "gameplay/control/scrController.h"
#include "gameplay/floors/scrFloor.h"
#include "gameplay/planets/scrPlanet.h"
#include "gameplay/results/scrMistakesManager.h"
#include "levels/scrLevelMaker.h"
#include "platform/math/Random.h"
#include "platform/media/WavWriter.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixer.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

namespace twofold {
namespace {

constexpr std::uint64_t RANDOM_SEED = 1;

// Between counting from the top and counting from the bottom, either way.
Vec2 Flipped(Vec2 position) {
    // At a height of 180, y 20 becomes 160, and 160 becomes 20 again.
    return {position.x, static_cast<float>(Screen::height()) - position.y};
}

}  // namespace

// The engine must be built before the device is fetched, since the cast relies on the device made
// here being the current one; the members are declared in that order. The shared random generator
// is seeded before Launch, so that whatever the first scene draws from it repeats from run to run.
Driver::Driver(const LaunchOptions& launch, const SimulatedDevice::Options& machine)
    : engine_(std::make_unique<SimulatedDevice>(machine)),
      device_(static_cast<SimulatedDevice&>(Device::Get())),
      framesPerSecond_(machine.framesPerSecond) {
    Random::Shared() = Random(RANDOM_SEED);
    Launch(engine_, launch);
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && running(); ++i) engine_.RunFrame();
}

void Driver::StepSeconds(double seconds) {
    // Rounds to whole frames: at 60 frames a second, 0.01 seconds is 0.6 and runs one frame, while
    // 0.005 is 0.3 and runs none.
    Step(RoundToInt(seconds * framesPerSecond_));
}

// Tests the condition before the budget, so a condition that already holds costs no frame, and one
// met by the last frame still counts. One second at 60 frames a second allows 60 frames and 61
// tests. The count falls even when the engine has stopped, which ends the loop.
bool Driver::StepUntil(const std::function<bool()>& done, double seconds) {
    for (int framesLeft = RoundToInt(seconds * framesPerSecond_); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Driver::KeyDown(Key key) {
    device_.Post(KeyEvent{key, true});
}

void Driver::KeyUp(Key key) {
    device_.Post(KeyEvent{key, false});
}

void Driver::MovePointer(Vec2 position) {
    device_.Post(PointerEvent{Flipped(position)});
}

void Driver::TurnWheel(float notches) {
    device_.Post(WheelEvent{{0, notches}});
}

void Driver::Type(std::string text) {
    device_.Post(TextEvent{std::move(text)});
}

void Driver::AnswerDialog(std::vector<std::filesystem::path> paths) {
    device_.dialogAnswer = std::move(paths);
}

void Driver::Tap(Key key) {
    Tap(Key::None, key);
}

// The modifier is posted first on the way down and last on the way up, so it encloses the key.
void Driver::Tap(Key modifier, Key key) {
    KeyDown(modifier);
    KeyDown(key);
    Step();
    KeyUp(key);
    KeyUp(modifier);
    Step();
}

void Driver::Click(Vec2 position, Key button) {
    MovePointer(position);
    Tap(button);
}

void Driver::ClickText(std::string_view text) {
    const std::optional<VisibleText> found = FindText(text);
    if (!found) throw std::runtime_error(fmt::format("No text on screen reads {:?}", text));
    // The centre already counts from the top, as Click expects; MovePointer flips it back.
    Click(found->centre);
}

std::string Driver::scene() const {
    return KRVBase::sceneName();
}

JsonObject Driver::State() const {
    JsonObject state{{"scene", scene()}, {"errors", Log::ErrorCount()}};
    // Without a controller the answer holds just the scene and the error count.
    if (!Singletons::controller) return state;

    const scrController& controller = KRVBase::controller();
    JsonArray judgements;
    for (const HitMargin margin : controller.mistakesManager->hitMargins) judgements.emplace_back(EnumName(margin));
    state.Set("state", EnumName(controller.currentState()));
    state.Set("paused", controller.paused);
    state.Set("floor", controller.currentSeqID);
    state.Set("angle", controller.chosenplanet->angle);
    state.Set("songPosition", KRVBase::conductor().songposition_minusi());
    state.Set("pitch", KRVBase::conductor().song->pitch());
    state.Set("judgements", std::move(judgements));
    return state;
}

JsonArray Driver::Floors() const {
    JsonArray floors;
    if (!Singletons::lm) return floors;
    for (const Handle<scrFloor>& floor : KRVBase::lm().listFloors) {
        const Vec3 position = floor->transform().position();
        floors.push_back(JsonObject{{"x", position.x},
                                    {"y", position.y},
                                    {"entryangle", floor->entryangle},
                                    {"exitangle", floor->exitangle},
                                    {"angleLength", floor->angleLength},
                                    {"entryTime", floor->entryTime},
                                    {"speed", floor->speed},
                                    {"isCCW", floor->isCCW},
                                    {"midSpin", floor->midSpin}});
    }
    return floors;
}

void Driver::Play(const std::filesystem::path& levelFile) {
    if (!Singletons::controller) throw std::runtime_error("This scene has no play controller");
    GCS::customLevelIndex = 0;
    // Made absolute at once, so a later change of working directory cannot alter which file is
    // meant.
    const std::filesystem::path path = std::filesystem::absolute(levelFile);
    GCS::speedTrialMode ? scrController::LoadCustomLevel(path) : scrController::LoadCustomWorld(path);
}

std::vector<VisibleText> Driver::Texts() const {
    std::vector<VisibleText> texts = VisibleTexts();
    for (VisibleText& text : texts) text.centre = Flipped(text.centre);
    return texts;
}

std::optional<VisibleText> Driver::FindText(std::string_view text) const {
    const std::vector<VisibleText> texts = Texts();
    // Searches from the back, where the newest text stands, and copies the match out because the
    // list is local.
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &VisibleText::text);
    return found == texts.rend() ? std::nullopt : std::optional(*found);
}

Image Driver::Screenshot() {
    // The picture must be asked for before the frame that draws it, and read after that frame. The
    // copy below takes its length from the device's bytes, so image and device must agree on size
    // and pixel layout.
    device_.RequestPicture();
    Step();
    const std::vector<std::uint8_t> rgba = device_.ReadPixels();
    Image picture(Screen::size());
    std::memcpy(std::as_writable_bytes(picture.pixels()).data(), rgba.data(), rgba.size());
    return picture;
}

void Driver::SaveScreenshot(const std::filesystem::path& png) {
    Files::Write(png, Screenshot().EncodePng());
}

void Driver::StartRecording(const std::filesystem::path& wav) {
    // Lets go of the old writer before the new one opens its file, which matters when both name
    // the same path. The callback owns the writer, so clearing the callback is what ends a
    // recording.
    StopRecording();
    device_.onSound = [writer = std::make_shared<WavWriter>(wav, Mixer::CHANNELS, Mixer::SAMPLE_RATE_HZ)](
                          std::span<const float> samples) { writer->Write(samples); };
}

void Driver::StopRecording() {
    device_.onSound = nullptr;
}

void Driver::Quit() {
    StopRecording();
    engine_.Quit();
}

}  // namespace twofold
