#include "menus/pause/SecretTree.h"

#include "platform/input/Input.h"

namespace twofold {

bool SecretTree::OnDragBegin(const ui::Pointer& pointer) {
    offsetToPointer_ = Vec2(transform().position()) - pointer.pressPosition;
    return true;
}

void SecretTree::OnDrag(const ui::Pointer& pointer) {
    if (Input::touches().size() <= 1) transform().SetPosition(pointer.position + offsetToPointer_);
}

}  // namespace twofold
