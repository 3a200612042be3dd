// Rich text through the tag reader and the layout of the interface, in a box, style and font chosen by the input's
// first bytes, and then through the questions that input fields and links ask of the result.
#include <cstddef>
#include <cstdint>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "platform/text/RichText.h"
#include "platform/text/TextBlock.h"

namespace twofold {
namespace {

constexpr std::array FAMILIES{FontFamilies::SANS, FontFamilies::CJK, FontFamilies::ROUNDED};
constexpr std::array LANGUAGES{"en", "ja", "ko", "zh-cn", "zh-tw", "ru", "pl"};
// Bounds the box from 0 up and the asked point on both sides of 0, so the point can fall outside
// the box.
constexpr float LARGEST_BOX = 2000;

// FuzzedDataProvider takes numbers from the end of the input and gives the lowest value of a range
// once it runs out, so an empty input means SANS, "en", size 0 and line spacing -2. Each call
// shifts what the later ones read: adding or reordering one changes the meaning of inputs already
// collected.
void Style(TextBlock& block, FuzzedDataProvider& input) {
    block.font = Font::Get({.family = input.PickValueInArray(FAMILIES), .language = input.PickValueInArray(LANGUAGES)});
    block.fontSize = input.ConsumeIntegralInRange(0, 200);
    block.fontStyle = static_cast<FontStyle>(input.ConsumeIntegralInRange(0, 3));
    block.lineSpacing = input.ConsumeFloatingPointInRange(-2.0f, 4.0f);
    block.alignment = static_cast<TextAlign>(input.ConsumeIntegralInRange(0, 8));
    block.wrap = input.ConsumeBool();
    block.overflow = static_cast<TextOverflow>(input.ConsumeIntegralInRange(0, 2));
    block.richText = input.ConsumeBool();
    block.bestFit = input.ConsumeBool();
    // The two limits are drawn apart, so the smallest size can exceed the largest, and both can be
    // negative.
    block.bestFitMinSize = input.ConsumeIntegralInRange(-10, 100);
    block.bestFitMaxSize = input.ConsumeIntegralInRange(-10, 200);
    block.revealedCharacters = input.ConsumeBool() ? TextBlock::ALL_CHARACTERS : input.ConsumeIntegral<std::uint8_t>();
}

void Ask(const TextLayout& layout, const TextBlock& block, Vec2 point) {
    const std::size_t end = block.text.size();
    // Offsets count bytes: a text of 10 is asked at 0, 5, 10 and 11, the last one past its end.
    for (const std::size_t offset : {std::size_t{0}, end / 2, end, end + 1}) {
        layout.LineOf(offset);
        layout.CaretRect(offset);
    }
    layout.CaretAt(point);
    // Start and end come in reverse, as 10 and 3 for that text.
    layout.SelectionRects(end, end / 3);
    layout.LinkAt(point);
}

}  // namespace
}  // namespace twofold

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace twofold;
    FuzzedDataProvider input(data, size);
    TextBlock block;
    Style(block, input);
    const Vec2 size2{input.ConsumeFloatingPointInRange(0.0f, LARGEST_BOX),
                     input.ConsumeFloatingPointInRange(0.0f, LARGEST_BOX)};
    const Vec2 point{input.ConsumeFloatingPointInRange(-LARGEST_BOX, LARGEST_BOX),
                     input.ConsumeFloatingPointInRange(-LARGEST_BOX, LARGEST_BOX)};
    // Takes all that is left, so it must follow the other draws.
    block.text = input.ConsumeRemainingBytesAsString();

    // Called directly, so that both read the text even when block.richText came out false.
    RichText::Parse(block.text);
    RichText::RemoveTags(block.text);
    const TextLayout& layout = block.LayoutIn({{0, -size2.y}, {size2.x, 0}});
    Ask(layout, block, point);
    block.PreferredWidth();
    block.PreferredHeight(size2.x);
    block.CharacterCount();
    block.PlainText();
    return 0;
}
