// The tree in the pause menu that can be dragged aside to find a hidden world.
#pragma once

#include "platform/ui/PointerListener.h"

namespace twofold {

// Below an overlay canvas.
class SecretTree final : public ui::PointerListener {
    bool OnPointerDown(const ui::Pointer&) override { return true; }
    bool OnDragBegin(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;

    Vec2 offsetToPointer_{0};
};

}  // namespace twofold
