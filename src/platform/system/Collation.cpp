/*
 * Orders UTF-8 texts and changes their case through ICU with US English rules. The first
 * comparison builds the collator, which later ones share.
 */
#include "platform/system/Collation.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/unistr.h>

namespace twofold::Collation {
namespace {

std::unique_ptr<icu::Collator> MakeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getUS(), status));
    // ICU's warnings, such as falling back to default rules, do not count as failures. After a
    // throw, the next comparison tries again.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("No collation rules: ") + u_errorName(status));
    return collator;
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace

std::weak_ordering Compare(std::string_view a, std::string_view b) {
    static const auto collator = MakeCollator();
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a, b, status) <=> UCOL_EQUAL;
}

std::string Lower(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getUS()));
}

// The result can be longer than the text: "ß" becomes "SS".
std::string Upper(std::string_view text) {
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getUS()));
}

}  // namespace twofold::Collation
