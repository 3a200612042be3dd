/*
 * Fills the help bubble with a topic, places it beside the property and scales it in and out. One
 * flag and one tween guard both directions, so Show works only on a hidden bubble at rest and Hide
 * only on a fully grown one.
 */
#include "editor/overlays/PropertyHelp.h"

#include "foundation/look/Widgets.h"
#include "platform/device/Application.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Interface.h"

namespace twofold {
namespace {

constexpr float SCALE_SECONDS = 0.15f;
constexpr float DISTANCE_UNITS = 27;

}  // namespace

void PropertyHelp::Show(const ui::Box& location, const HelpTopic& topic) {
    if (showing_ || scaling_.active()) return;
    showing_ = true;
    text->text = topic.text;
    look::LabelOf(*linkButton).text = topic.buttonText;
    linkButton->object().SetActive(!topic.buttonURL.empty());
    // The bubble is reused, so without this a click would also open the addresses of earlier
    // topics.
    linkButton->clicked.DisconnectAll();
    linkButton->clicked.Connect(*this, [address = topic.buttonURL] { Application::OpenAddress(address); });

    bubble->object().SetActive(true);
    // PlaceAt reads the size of the bubble, which has to be laid out with the new text first.
    ui::UpdateLayout();
    PlaceAt(location);
    bubble->transform().SetLocalScale(Vec3(0, 0, 1));
    scaling_ = Tweens::Scale(bubble->object(), 1, SCALE_SECONDS).Eased(Ease::OutCubic).Unscaled();
}

// Below the place, or above it for lack of room. It stays on the screen, and grows out of the place.
void PropertyHelp::PlaceAt(const ui::Box& location) const {
    const Rect room = ui::Insets(look::GAP).Shrink(box().rect());
    const Vec2 place = box().ScreenToLocal(location.ScreenRect().centre()).value_or(room.centre());
    const Vec2 size = bubble->size();
    const bool below = place.y - DISTANCE_UNITS - size.y >= room.min.y;
    const float left = std::max(room.min.x, std::min(place.x - size.x / 2, room.max.x - size.x));
    // The pivot marks where the place lies along the bubble. With a place at 100, a width of 200
    // and a left limit of 50, the bubble starts at 50 and its pivot is 0.25.
    bubble->SetPivot({(place.x - left) / size.x, below ? 1 : 0});
    bubble->SetAnchoredPosition(place - room.centre() + Vec2(0, below ? -DISTANCE_UNITS : DISTANCE_UNITS));
}

void PropertyHelp::Hide() {
    if (!showing_ || scaling_.active()) return;
    showing_ = false;
    scaling_ = Tweens::Scale(bubble->object(), 0, SCALE_SECONDS).Eased(Ease::InCubic).Unscaled();
    // Switched off only after shrinking, or the animation would not be seen.
    scaling_.WhenComplete([this] { bubble->object().SetActive(false); });
}

}  // namespace twofold
