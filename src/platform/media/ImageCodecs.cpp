// The members of Image that read and write files.
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/media/Image.h"
#include "platform/media/ImageVetting.h"
#include "platform/system/Files.h"

namespace twofold {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Reads SDL's last error, so call it before another SDL call can replace that message.
[[noreturn]] void Fail(std::string_view action) {
    throw ImageError(fmt::format("Cannot {} the image: {}", action, SDL_GetError()));
}

Surface DecodeSurface(const VettedImage& file) {
    // The stream borrows the bytes, so they must outlive the decoding.
    const Stream stream(SDL_RWFromConstMem(file.bytes.data(), TruncateToInt(file.bytes.size())), SDL_RWclose);
    if (!stream) Fail("decode");
    // Naming the loader by the vetted kind keeps the decoder from making its own choice of format.
    const auto decode = file.kind == ImageKind::Png    ? IMG_LoadPNG_RW
                        : file.kind == ImageKind::Jpeg ? IMG_LoadJPG_RW
                                                       : IMG_LoadGIF_RW;
    Surface surface(decode(stream.get()), SDL_FreeSurface);
    if (!surface) Fail("decode");
    return surface;
}

// SDL expects the number of items written, not bytes; returning less than count would signal a
// failure.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Image Image::Decode(std::string_view bytes) {
    // Vetting comes first, so a size beyond the limits is refused before a decoder allocates for
    // it.
    Surface surface = DecodeSurface(VetImage(bytes));
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_HasColorKey(surface.get())) {
        // Converting also turns a colour key into transparent alpha. The new surface is made
        // before reset frees the old one.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) Fail("decode");
    }
    Image image({surface->w, surface->h});
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    // Rows are copied one at a time because the pitch may include padding after the pixels.
    for (int y = 0; y < image.height(); ++y, row += surface->pitch) {
        std::memcpy(static_cast<void*>(&image.at(0, y)), row, image.width() * sizeof(Pixel));
    }
    return image;
}

Image Image::Load(const std::filesystem::path& file) {
    try {
        return Decode(Files::ReadBytes(file));
    } catch (const FileError& error) {
        // Callers then have one exception type to catch, whether reading or decoding failed.
        throw ImageError(error.what());
    }
}

std::string Image::EncodePng() const {
    // An empty image throws here, before its null pixel pointer reaches SDL.
    CheckSize(width(), height());
    // The surface only borrows the pixels, and the encoder only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width(), height(), 32,
                                                             width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    // The 0 tells the encoder not to close the stream, which lives on the stack and has no close
    // callback.
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) Fail("encode");
    return png;
}

}  // namespace twofold
