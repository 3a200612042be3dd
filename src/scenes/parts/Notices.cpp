#include "scenes/parts/Notices.h"

#include "foundation/KRVBase.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/SaveNotice.h"
#include "scenes/parts/Hud.h"

namespace twofold {
namespace {

using look::GAP;

// Over the wipes too, so that it reads on through the change of scene that follows the save of a win.
constexpr int SORTING_ORDER = TRANSITION_ORDER + 100;
constexpr float WIDTH = 560;
// Clear of the corner buttons. The menus and the editor have their buttons along the bottom, so it stands at the top,
// over no more than a caption. It drops in from a little higher.
constexpr float SHOWN_Y = -GAP;
constexpr float HIDDEN_Y = SHOWN_Y + 2 * GAP;
constexpr look::TextRole HEADLINE{look::BODY.size, look::TEXT, true};

ui::Text& AddLine(ui::ColumnLayout& column, const look::TextRole& role) {
    ui::Text& line = look::Label(column, "", role);
    line.wrap = true;
    return line;
}

}  // namespace

SaveNotice& BuildSaveNotice() {
    // For the language of its texts.
    KRVBase::Startup();
    SceneObject& root = SceneObject::Create("Save notice");
    ui::Canvas& canvas = ui::Canvas::CreateOverlay("Canvas", SORTING_ORDER, &root);

    ui::ColumnLayout& card = look::Card(canvas, WIDTH);
    card.box().Pin(ui::At::Top, {0, SHOWN_Y}).SetPivot(ui::At::Top);
    card.padding = {2 * GAP, 2 * GAP};
    // A tap on it is still a tap on the game.
    card.box().takesPointer = false;
    auto& surface = card.object().Require<ui::Panel>();
    surface.color = look::RAISED;
    surface.borderColor = look::BAD;

    ui::RowLayout& row = look::Row(card, ui::At::TopLeft, 2 * GAP);
    look::Icon(row, "save-failed", look::BAD);
    ui::ColumnLayout& lines = look::Column(row, GAP / 2);
    lines.box().SetGrow();

    auto& notice = root.Add<SaveNotice>();
    notice.card = card.box();
    notice.hiddenY = HIDDEN_Y;
    notice.shownY = SHOWN_Y;
    notice.fade = card.box().Add<ui::Group>();
    notice.fade->takesPointer = false;
    notice.headline = AddLine(lines, HEADLINE);
    notice.reason = AddLine(lines, look::BODY_DIM);
    card.object().SetActive(false);
    return notice;
}

}  // namespace twofold
