// A short sound, built from layers of tones, noise and sound-font notes.
#pragma once

#include <string>
#include <vector>

#include "compose/render/SoundFont.h"
#include "levels/worlds/Statement.h"

namespace twofold::compose {

struct Recipe {
    Statement heading;
    std::vector<Statement> layers;

    // All the sounds of a file. Throws StatementError, as Render does.
    static std::vector<Recipe> FromStatements(const std::vector<Statement>& statements);

    const std::string& name() const { return heading.Word(0); }
    std::string Fingerprint() const;
    // Mono samples.
    std::vector<float> Render(SoundFont& font) const;
};

}  // namespace twofold::compose
