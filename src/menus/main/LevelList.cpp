/*
 * Builds a row of buttons for a world's levels and keeps track of which one has the focus. Open
 * rebuilds the row, picks a first focus and slides it in; Close slides it out. Hovering and the
 * keys both go through Focus, which keeps the ring, the caption and focus_ in agreement. Clicking
 * a button or confirming by key enters the level through the mobile menu.
 */
#include "menus/main/LevelList.h"

#include "foundation/GCNS.h"
#include "foundation/look/Widgets.h"
#include "foundation/save/Persistence.h"
#include "menus/main/scnMobileMenu.h"
#include "menus/portals/WorldPictures.h"
#include "platform/render/Art.h"
#include "platform/scene/Stage.h"
#include "platform/ui/InterfaceTweens.h"

namespace twofold {
namespace {

constexpr float SPACING = 135;
constexpr float BUTTON_SIZE = 96;
constexpr float BOSS_SCALE = 1.25f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float RING_WIDTH = 3;
constexpr float RING_GAP = 3;
constexpr ui::StateColors BUTTON_TINTS{
    .normal = {0.88f, 0.88f, 0.9f}, .hover = Colors::White, .pressed = {0.7f, 0.7f, 0.74f}, .disabled = Colors::White};

// The row is centred, with the wider boss button last.
float ButtonX(int level, int count) {
    // Three levels give first = -(168.75 + 135) / 2 = -151.875, and centres at -151.875, -16.875
    // and 135. The outer edges then lie at -219.375 and 219.375. A lone level is the boss and
    // lands on 0.
    const float first = -(SPACING * BOSS_SCALE + SPACING * static_cast<float>(count - 2)) / 2;
    const float bossShift = level == count - 1 ? SPACING * (BOSS_SCALE - 1) / 2 : 0;
    return first + SPACING * static_cast<float>(level) + bossShift;
}

// An ordinary level shows its number, counted from 1, on a plain tile; the boss shows the world's
// picture, with another material while locked. The result serves as the button's background.
ui::Image& AddPicture(ui::Box& box, std::string_view world, int level, bool boss, bool open) {
    const Sprite tile = Art::Get(open ? "menu/submenu_blank" : "menu/submenu_blank_locked");
    auto& picture = box.Add<ui::Image>(boss ? WorldPictures::Boss(world) : tile);
    if (!boss) {
        const look::TextRole role{44, open ? look::TRACK_EDGE : look::TEXT_DIM, true};
        look::Label(box, std::to_string(level + 1), role, TextAlign::Centre);
    } else if (!open) {
        picture.material = WorldPictures::LockedMaterial();
    }
    if (!open) look::Icon(box, "lock", look::TEXT_DIM, 20).box().Pin(ui::At::BottomRight, {-look::GAP, look::GAP});
    return picture;
}

void AddFocusRing(ui::Box& box) {
    constexpr float OUTSET = RING_WIDTH + RING_GAP;
    // The negative fill pushes the ring out past the button by its gap and width, and the corner
    // radius grows by as much to keep the curves parallel. Focus finds the ring by this name.
    auto& ring = box.CreateChild("Focus").Fill(-OUTSET).Add<ui::Panel>(look::ACCENT, look::CORNER_RADIUS + OUTSET);
    ring.hollow = true;
    ring.borderWidth = RING_WIDTH;
}

}  // namespace

void LevelList::Open(std::string_view world) {
    GenerateSubmenu(world);
    caption->text.clear();
    // The level that the player is most likely to want: the furthest reached.
    const int index = GCNS::worldIndex(world);
    const int last = static_cast<int>(entries_.size()) - 1;
    // A completed world starts at its first level, any other at the last open one. With no open
    // level nothing gets the focus, and the caption stays empty as cleared above.
    if (last >= 0) Focus(Persistence::IsWorldComplete(index) ? 0 : last);
    Slide(true);
}

void LevelList::Close() {
    Slide(false);
}

void LevelList::Slide(bool shown) {
    object().Require<ui::Group>().takesPointer = shown;
    for (const Handle<ui::Box>& box : {row, selectLevelTextContainer}) {
        // A finished close has switched the box off, so it must be on again before it can be seen
        // to move.
        box->object().SetActive(true);
        // Stops a slide still under way; otherwise the end of an earlier close could hide a box
        // that is opening again.
        Tweens::KillOwnedBy(*box);
        // Pivot 1 hangs the box from its top edge, and 0 raises it by its own height.
        Tweens::MovePivot(*box, Tweens::Axis::Y, shown ? 0 : 1, SLIDE_SECONDS)
            .Eased(Ease::OutBack)
            .WhenComplete([box, shown] { box->object().SetActive(shown); });
    }
}

void LevelList::GenerateSubmenu(std::string_view world) {
    row->object().DestroyChildren();
    // The entries hold handles to the buttons just destroyed, so they go together with them.
    entries_.clear();
    const int count = GCNS::worldData(world).levelCount;
    for (int level = 0; level < count; ++level) AddButton(world, level, count);
}

void LevelList::AddButton(std::string_view world, int level, int count) {
    const std::string name = MenuRules::LevelName(world, level);
    const bool boss = level == count - 1;
    // A level must be open by the rules and also have a scene to load.
    const bool open = MenuRules::IsLevelOpen(world, level) && Stage::Get().HasScene(name);

    ui::Box& box = row->CreateChild(name).Pin(ui::At::Centre, {ButtonX(level, count), 0}, Vec2(BUTTON_SIZE));
    box.transform().SetLocalScale(boss ? BOSS_SCALE : 1);
    auto& button = box.Add<ui::Button>();
    button.background = AddPicture(box, world, level, boss, open);
    button.colors = BUTTON_TINTS;
    button.interactable = open;
    // A closed level gets no ring, no signals and no entry, so the keys pass over it.
    if (!open) return;

    AddFocusRing(box);
    // The place among the open levels, which may differ from the level's number when an earlier
    // one is closed.
    const int index = static_cast<int>(entries_.size());
    entries_.push_back({name, button});
    box.Add<ui::PointerSignals>().entered.Connect(*this, [this, index] { Focus(index); });
    button.clicked.Connect(*this, [name] { mobileMenu().EnterLevel(name, false); });
}

// The index must lie within entries_, since the caption reads it unchecked.
void LevelList::Focus(int index) {
    focus_ = index;
    for (int i = 0; i < std::ssize(entries_); ++i)
        entries_[i].button->object().FindChild("Focus")->SetActive(i == index);
    caption->text = GetLocalizedLevelName(entries_[index].level);
}

bool LevelList::MoveFocus(int direction) {
    const int index = focus_ + direction;
    // The focus stops at both ends and does not wrap round. With no entries this refuses either
    // direction, whatever focus_ still holds.
    if (index < 0 || index >= std::ssize(entries_)) return false;
    Focus(index);
    return true;
}

void LevelList::EnterFocused() const {
    if (!entries_.empty()) mobileMenu().EnterLevel(entries_[focus_].level, false);
}

}  // namespace twofold
