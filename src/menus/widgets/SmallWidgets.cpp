/*
 * Small menu behaviours, mostly independent of each other. Some follow the camera, some write a
 * status into the text on their own object, and some open web pages. Texts that can change are
 * rebuilt from global state in each update, so nothing has to notify them. scrDifficultyText also
 * writes: it changes the global hit margin and stores it in the preferences.
 */
#include "menus/widgets/SmallWidgets.h"

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXC.h"
#include "foundation/JXConstants.h"
#include "foundation/strings/JXString.h"
#include "gameplay/PlayRoles.h"
#include "gameplay/camera/scrCamera.h"
#include "gameplay/control/scrController.h"
#include "platform/device/Application.h"
#include "platform/input/Input.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace twofold {
namespace {

constexpr float DIFFICULTY_STEP_DEGREES = 3;

// The text is required on the widget's own object.
ui::Text& TextOf(const Component& widget) {
    return widget.object().Require<ui::Text>();
}

// An empty result means nothing to show. With debug mode and auto-play both on, the two are joined
// by " + ". A hidden HUD or a recording silences both.
std::string DebugStatus() {
    if (JXC::noHud() || GCS::d_recording) return {};
    if (!JXC::autoPlay()) return JXC::debug() ? "Debug Mode" : "";
    return (JXC::debug() ? "Debug Mode + " : "") + JXString::Get("status.autoplay");
}

}  // namespace

void scrComingSoon::OnLateUpdate() {
    // std::clamp needs minX to be no greater than maxX.
    setXGlobal(std::clamp(scrCamera::instance->xGlobal(), minX, maxX));
}

void ShownNearCamera::OnLateUpdate() {
    auto& group = object().Require<ui::Group>();
    // The far limit comes first, so nearness raises the alpha: with the defaults, a distance of 4
    // gives 1, 7 gives 0.5 and 10 gives 0.
    group.alpha = InverseLerp(goneBeyond, fullWithin, std::abs(scrCamera::instance->xGlobal() - xGlobal()));
    // A group faded out completely must not catch clicks meant for what lies beneath it.
    group.takesPointer = group.alpha > 0;
}

std::string scrDateCountdown::Format(std::chrono::seconds remaining) {
    const auto seconds = remaining.count();
    // 3725 seconds give "1:02:05". Hours are not split into days: 90000 seconds give "25:00:00".
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void scrDateCountdown::OnWake() {
    JXString::SetLocalizedFont(TextOf(*this));
    // Clears what the scene was laid out with, so that it isn't seen before the first update.
    TextOf(*this).text.clear();
}

void scrDateCountdown::OnUpdate() {
    TextOf(*this).text =
        Format(std::chrono::duration_cast<std::chrono::seconds>(MOMENT - std::chrono::system_clock::now()));
}

void scrBirthdayCheck::OnUpdate() {
    const ChatPresenceRole* chat = Singletons::chatPresence.get();
    // The active particles double as the mark that the greeting was given, so text and log are
    // written once.
    if (!chat || !chat->IsUsersBirthday() || birthdayParticles->active()) return;
    printe("is birthday");
    // The name comes from outside.
    TextOf(*this).richText = false;
    TextOf(*this).text = JXString::Get("levelSelect.happyBirthday", {{"[user]", chat->UserName()}});
    birthdayParticles->SetActive(true);
}

void scrButtonURL::OnStart() {
    bool exists = false;
    // The flag is not read here: an empty address alone decides whether the button is hidden.
    const std::string address = localized ? JXString::GetWithCheck(link, exists) : link;
    if (address.empty()) return object().SetActive(false);
    // The address is captured by value, since the local is gone by the time of a click.
    object().Require<ui::Button>().clicked.Connect(*this, [address] {
        controller().TogglePauseGame();
        Application::OpenAddress(address);
    });
}

void scrClickableTextmesh::OnClick(const ui::Pointer& pointer) {
    const std::optional<Vec2> point = box().ScreenToLocal(pointer.position);
    if (!point) return;
    // A click beside a link does nothing.
    if (const auto link = TextOf(*this).layout().LinkAt(*point)) Application::OpenAddress(*link);
}

void scrVersionText::UpdatePage() {
    showsDate_ = !showsDate_;
    Show();
}

void scrVersionText::Show() const {
    TextOf(*this).text =
        showsDate_ ? GCNS::buildDate : fmt::format("v{} (r{})", KRVBase::gc().version, GCNS::releaseNumber);
}

void scrShowIfDebug::OnWake() {
    JXString::SetLocalizedFont(TextOf(*this));
}

void scrShowIfDebug::OnUpdate() {
    ui::Text& text = TextOf(*this);
    text.text = DebugStatus();
    // Disables the text alone, not the object, so this update keeps running and can bring it back.
    text.SetEnabled(!text.text.empty());
}

void scrDifficultyText::OnStart() {
    // Invisible until the first change, which colours it blue.
    TextOf(*this).color = Colors::Clear;
}

void scrDifficultyText::OnUpdate() {
    if (Input::WentDown(Key::I)) Change(-DIFFICULTY_STEP_DEGREES);
    if (Input::WentDown(Key::O)) Change(DIFFICULTY_STEP_DEGREES);
}

void scrDifficultyText::Change(float degrees) const {
    GCS::HITMARGIN_COUNTED += degrees;
    Preferences::SetFloat("difficulty", GCS::HITMARGIN_COUNTED);
    Preferences::Flush();
    ui::Text& text = TextOf(*this);
    text.color = Colors::Blue;
    text.text = fmt::format("{}", GCS::HITMARGIN_COUNTED);
    Log::Info("{}", text.text);
}

}  // namespace twofold
