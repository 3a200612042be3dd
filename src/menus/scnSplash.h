// The first scene's controller: it starts the process, and leaves for the menu or for calibration.
#pragma once

#include "foundation/KRVBase.h"

namespace twofold {

class scnSplash final : public KRVBase {
public:
    static void GoToMenu();

private:
    void OnWake() override { Startup(); }
    void OnStart() override { GoToMenu(); }
};

}  // namespace twofold
