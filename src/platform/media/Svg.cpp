/*
 * Finds the size of an SVG from its root tag and draws it at a requested pixel size. The
 * constructor scans the text for width, height and viewBox without parsing the XML, and throws if
 * they give no positive size. Rasterise parses the text anew on each call, lets Cairo draw
 * straight into the image's memory, then converts those pixels in place.
 */
#include "platform/media/Svg.h"

#include <charconv>
#include <cstring>
#include <memory>

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace twofold {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

std::string_view RootTag(std::string_view text) {
    const std::size_t start = text.find("<svg");
    if (start == std::string_view::npos) return {};
    // Without a closing bracket the count is huge, and substr stops at the end of the text.
    return text.substr(start, text.find('>', start) - start);
}

std::string_view AttributeValue(std::string_view tag, std::string_view name) {
    const std::string key = fmt::format("{}=", name);
    // Starts at 1 so that tag[at - 1] exists.
    for (std::size_t at = tag.find(key, 1); at != std::string_view::npos; at = tag.find(key, at + 1)) {
        const std::string_view rest = tag.substr(at + key.size());
        // The blank keeps "width" from matching inside "stroke-width".
        if (BLANKS.find(tag[at - 1]) == std::string_view::npos || rest.empty()) continue;
        // The first character is taken as the quote, so single and double quotes both work: "24"
        // in quotes yields 24.
        return rest.substr(1, rest.find(rest.front(), 1) - 1);
    }
    return {};
}

[[noreturn]] void Fail(GError* error) {
    // Frees the error once the exception has copied its message.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw ImageError(fmt::format("Cannot draw the SVG: {}", error ? error->message : "no reason given"));
}

// Cairo keeps a pixel as one native word, alpha on top and premultiplied.
Pixel FromCairo(const Pixel& stored) {
    std::uint32_t word = 0;
    std::memcpy(&word, &stored, sizeof word);
    const auto byte = [word](int shift) { return static_cast<std::uint8_t>(word >> shift); };
    return Pixel{byte(16), byte(8), byte(0), byte(24)}.Unpremultiplied();
}

}  // namespace

Svg::Svg(std::string text) : text_(std::move(text)) {
    const std::vector<float> width = RootNumbers("width");
    const std::vector<float> height = RootNumbers("height");
    const std::vector<float> viewBox = RootNumbers("viewBox");
    // Width and height win over the viewBox, but only when both hold a number.
    if (!width.empty() && !height.empty()) {
        size_ = {width[0], height[0]};
    } else if (viewBox.size() == 4) {
        size_ = {viewBox[2], viewBox[3]};
    }
    // Written as a negation so that not-a-number is refused too.
    if (!(size_.x > 0 && size_.y > 0)) throw ImageError("The SVG has neither a size nor a viewBox");
}

std::vector<float> Svg::RootNumbers(std::string_view attribute) const {
    const std::string_view value = AttributeValue(RootTag(text_), attribute);
    std::vector<float> numbers;
    const char* const end = value.data() + value.size();
    for (const char* next = value.data(); next != end;) {
        float number = 0;
        const std::from_chars_result read = std::from_chars(next, end, number);
        if (read.ec == std::errc()) numbers.push_back(number);
        // Skips one character where no number starts, so "0 0 24 32" gives four numbers and "24px"
        // gives one.
        next = read.ec == std::errc() ? read.ptr : next + 1;
    }
    return numbers;
}

Image Svg::Rasterise(IVec2 pixels) const {
    Image image(pixels);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text_.data()), text_.size(), &error), g_object_unref);
    if (!drawing) Fail(error);

    // The surface borrows the image's pixels; image is declared earlier and so outlives it.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, pixels.x, pixels.y, pixels.x * sizeof(Pixel)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    // Each axis scales on its own: a 24 x 24 drawing in 48 x 96 pixels is stretched by 2 and 4.
    cairo_scale(canvas.get(), pixels.x / static_cast<double>(size_.x), pixels.y / static_cast<double>(size_.y));
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    if (!rsvg_handle_render_document(drawing.get(), canvas.get(), &viewport, &error)) Fail(error);
    // Cairo may hold back drawing until the flush, so it must come before the pixels are read
    // directly.
    cairo_surface_flush(surface.get());

    for (Pixel& pixel : image.pixels()) pixel = FromCairo(pixel);
    return image;
}

}  // namespace twofold
