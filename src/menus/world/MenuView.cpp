/*
 * Translates a place in the menu world into a camera state and an offset, and writes them to the
 * shared camera, which must exist by then. Aiming sets both, while offsetting leaves the state to
 * the caller.
 */
#include "menus/world/MenuView.h"

#include "gameplay/camera/scrCamera.h"

namespace twofold {
namespace {

// The same as after a jump to a portal.
constexpr Vec2 ROW_OFFSET{0, 3};
// Brings the choosers into view.
constexpr Vec2 JETTY_OFFSET{6.5f, -2};

Vec2 OffsetOf(MenuView view) {
    if (view == MenuView::FirstRow || view == MenuView::SecondRow) return ROW_OFFSET;
    return view == MenuView::Jetty ? JETTY_OFFSET : Vec2(0);
}

int PositionStateOf(MenuView view) {
    // There is no default case, so a compiler can warn when a new view lacks its state. The 0
    // below is reached only by a value outside the enum.
    switch (view) {
        case MenuView::Home: return scrCamera::moveToOrigin;
        case MenuView::FirstRow: return scrCamera::moveToLevels;
        case MenuView::SecondRow: return scrCamera::moveToDLC;
        case MenuView::ChangingRoom: return scrCamera::moveToChangingRoom;
        case MenuView::Jetty: return scrCamera::moveToXtra;
        case MenuView::Island: return scrCamera::xtraIsland;
    }
    return 0;
}

}  // namespace

void AimMenuCamera(MenuView view) {
    scrCamera::instance->positionState = PositionStateOf(view);
    OffsetMenuCamera(view);
}

void OffsetMenuCamera(MenuView view) {
    scrCamera::instance->offset = Vec3(OffsetOf(view), 0);
}

}  // namespace twofold
