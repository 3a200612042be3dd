/*
 * Builds a clickable bar that waits beyond the left edge of the screen, and hands it, with its
 * still empty text, to a Notification on the same root. Canvas, bar, surface, label and icon nest
 * in that order below the root. A click on the surface goes to the notice's MoreInfo.
 */
#include "audio/calibration/Notification.h"
#include "foundation/look/Widgets.h"
#include "scenes/templates/Templates.h"

namespace twofold {
namespace {

// Over the play HUD and the pause menu.
constexpr int SORTING_ORDER = 900;
constexpr Vec2 BAR_SIZE{560, 96};
constexpr float BAR_TOP = 8 * look::GAP;
constexpr float PADDING = 2 * look::GAP;
constexpr look::TextRole MESSAGE{20};

}  // namespace

void BuildNotification(SceneObject& root) {
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Canvas", SORTING_ORDER, &root);
    // Starts one full bar width to the left of the screen, so nothing shows until the bar is
    // moved.
    ui::Box& bar = ui::Box::Create("Bar", canvas.object()).Pin(ui::At::TopLeft, {-BAR_SIZE.x, -BAR_TOP}, BAR_SIZE);

    // Its left corners lie off the screen, so that it reads as a tab drawn out of the edge.
    ui::Panel& surface = look::Panel(bar, "Surface");
    surface.box().Fill({-look::CORNER_RADIUS, 0, 0, 0});
    surface.color = look::WELL;
    surface.borderColor = Colors::White;
    surface.shadowColor = Colors::Clear;
    ui::Button& button = surface.box().Add<ui::Button>();
    button.background = surface;
    button.borderColors = {look::BORDER_HOVER, look::ACCENT, look::ACCENT};

    ui::Text& message = look::Label(surface, "", MESSAGE);
    // The surface begins CORNER_RADIUS left of the bar, so the left inset adds that back and the
    // text starts PADDING inside the bar. On the right, the chevron gets PADDING on both of its
    // sides.
    message.box().Fill({look::CORNER_RADIUS + PADDING, look::GAP, 2 * PADDING + look::ICON_SIZE, look::GAP});
    message.wrap = true;
    message.bestFit = true;
    message.bestFitMinSize = look::CAPTION.size;
    message.bestFitMaxSize = MESSAGE.size;
    look::Icon(surface, "chevron-right", look::ACCENT).box().Pin(ui::At::Right, {-PADDING, 0});

    Notification& notice = root.Add<Notification>();
    notice.bar = bar;
    notice.text = message;
    button.clicked.Connect(notice, [&notice] { notice.MoreInfo(); });
}

}  // namespace twofold
