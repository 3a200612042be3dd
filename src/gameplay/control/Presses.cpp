/*
 * Sorts the current frame's raw input into taps and other presses. SpecialKeyWentDown can rule out
 * the whole frame, while Any and Count tell whether it holds taps and how many. Nothing is stored
 * between calls, and on mobile both take fingers from NewTouches, which drops those on the pause
 * button.
 */
#include "gameplay/control/Presses.h"

#include <algorithm>
#include <array>

#include "foundation/KRVBase.h"
#include "foundation/input/JXInput.h"
#include "foundation/util/scrMisc.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Interface.h"

namespace twofold::Presses {
namespace {

constexpr float PAUSE_CORNER_SHARE_OF_HEIGHT = 0.2f;

constexpr std::array RESERVED_KEYS{Key::LeftBracket, Key::RightBracket, Key::BackQuote, Key::Print, Key::SysReq,
                                   Key::LeftAlt,     Key::RightAlt,     Key::Tab,       Key::End};
constexpr std::array BROWSER_KEYS{Key::Up, Key::Down, Key::I, Key::R, Key::S, Key::W, Key::Delete};

bool IsSpecial(Key key) {
    const auto among = [key](const auto& keys) { return std::ranges::find(keys, key) != keys.end(); };
    // Digits 8 and 9 stay playable, and the browser's keys are reserved only while Singletons::cls
    // is set.
    return among(RESERVED_KEYS) || (key >= Key::Digit0 && key <= Key::Digit7) || (key >= Key::F1 && key <= Key::F12) ||
           (Singletons::cls && among(BROWSER_KEYS));
}

bool IsMainMouseButton(Key key) {
    return key == Key::MouseLeft || key == Key::MouseRight;
}

int NewTouches() {
    // A click on one of the browser's buttons must not also walk the planets into a level.
    if (Singletons::cls && ui::PointerIsOverInterface()) return 0;
    return static_cast<int>(std::ranges::count_if(Input::touches(), [](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !IsScreenPointInsidePauseButton(touch.position);
    }));
}

}  // namespace

bool IsScreenPointInsidePauseButton(Vec2 point) {
    const Vec2 screen = Screen::size();
    // On a 2000 by 1000 screen the side is 200, so the square covers x above 1800 and y above 800.
    const float side = screen.y * PAUSE_CORNER_SHARE_OF_HEIGHT;
    return point.x > screen.x - side && point.y > screen.y - side;
}

bool SpecialKeyWentDown() {
    return JXInput::cancelPressed() || std::ranges::any_of(Input::presses(), IsSpecial);
}

bool Any(bool gameworld, bool padDirection) {
    if (scrMisc::IsMobile()) {
        // False for no presses and for main mouse buttons alone, which leaves fingers to
        // NewTouches and its exclusions.
        const bool key = !std::ranges::all_of(Input::presses(), IsMainMouseButton);
        return key || NewTouches() > 0 || (padDirection && KRVBase::isLevelEditor());
    }
    // Outside playable levels, a click on the interface voids the whole frame, even a key pressed
    // along with it.
    const bool clickedInterface =
        !gameworld && std::ranges::any_of(Input::presses(), IsMainMouseButton) && ui::PointerIsOverInterface();
    return (Input::AnyWentDown() || padDirection) && !clickedInterface;
}

int Count(bool padDirection) {
    const int pointers = scrMisc::IsMobile() ? NewTouches() : Input::PressCount(KeyKind::Mouse);
    return pointers + Input::PressCount(KeyKind::Keyboard) + Input::PressCount(KeyKind::Pad) + (padDirection ? 1 : 0);
}

}  // namespace twofold::Presses
