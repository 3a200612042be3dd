// Builds the notices that stand over every scene.
#pragma once

namespace twofold {

class SaveNotice;

// On a root object of its own, which the caller keeps across loads.
SaveNotice& BuildSaveNotice();

}  // namespace twofold
