/*
 * Keeps a process-wide list of the live text sources, which they join and leave by construction
 * and destruction, and asks each one in turn what it shows.
 */
#include "platform/text/VisibleTexts.h"

namespace twofold {
namespace {

// Never destroyed: texts may still be leaving it while the process exits.
std::list<const VisibleTextSource*>& sources() {
    static auto* const list = new std::list<const VisibleTextSource*>;
    return *list;
}

}  // namespace

// A list iterator stays valid while others join or leave, so the destructor can erase its own
// entry without a search.
VisibleTextSource::VisibleTextSource() : entry_(sources().insert(sources().end(), this)) {}

VisibleTextSource::~VisibleTextSource() {
    sources().erase(entry_);
}

std::vector<VisibleText> VisibleTexts() {
    std::vector<VisibleText> texts;
    for (const VisibleTextSource* source : sources()) {
        auto visible = source->DescribeVisibleText();
        if (visible && visible->text.find_first_not_of(" \t\r\n") != std::string::npos) {
            texts.push_back(std::move(*visible));
        }
    }
    return texts;
}

}  // namespace twofold
