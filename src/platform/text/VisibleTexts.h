// Lists every text on screen, so that a driven run can read what a player would read.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace twofold {

struct VisibleText {
    std::string text;  // without tags
    Vec2 centre{0};    // in screen pixels, y up
    bool fits = true;
};

// Whatever shows a text derives from this, and is listed for as long as it exists.
class VisibleTextSource {
public:
    VisibleTextSource();
    VisibleTextSource(const VisibleTextSource&) = delete;
    VisibleTextSource& operator=(const VisibleTextSource&) = delete;

    // Nothing while the text is hidden, transparent or off screen. Must not depend on a frame having been drawn.
    virtual std::optional<VisibleText> DescribeVisibleText() const = 0;

protected:
    ~VisibleTextSource();

private:
    std::list<const VisibleTextSource*>::iterator entry_;
};

// Oldest first. Texts of blanks alone are left out.
std::vector<VisibleText> VisibleTexts();

}  // namespace twofold
