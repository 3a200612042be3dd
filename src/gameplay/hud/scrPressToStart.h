// The prompt that shows while a level waits for its first press.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

namespace ui {
class Text;
}

class scrPressToStart final : public KRVBase {
public:
    void ShowText();
    void HideText();

private:
    void OnWake() override;

    Handle<ui::Text> text_;
};

}  // namespace twofold
