/*
 * Walks the structure of a PNG, JPEG or GIF without decompressing pixels, and checks the sizes it
 * declares against the limits of Image. VetImage picks a walker by signature and hands it a
 * Cursor, which throws as soon as a read would pass the end. Each walker returns the bytes it has
 * passed, so whatever follows the end of the picture is cut off.
 */
#include "platform/media/ImageVetting.h"

#include "platform/media/Image.h"

namespace twofold {
namespace {

// Each scan of a progressive picture is a pass over all its pixels. Real files have about ten.
constexpr int MAX_JPEG_SCANS = 64;

[[noreturn]] void Malformed() {
    throw ImageError("The image is malformed");
}

// The walkers take it by value and start at the first byte; helpers take it by reference, so that
// their reads move the caller's position.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::string_view Take(std::size_t count) {
        // Comparing with what remains cannot overflow, as position_ + count might; position_ never
        // exceeds the size.
        if (count > bytes_.size() - position_) throw ImageError("The image is cut short");
        position_ += count;
        return bytes_.substr(position_ - count, count);
    }

    unsigned Byte() { return static_cast<unsigned char>(Take(1)[0]); }

    unsigned BigEndian(int length) {
        unsigned value = 0;
        while (length-- > 0) value = value << 8 | Byte();
        return value;
    }

    unsigned LittleEndian16() {
        // A separate statement fixes the order of the two reads, which a single expression would
        // leave open.
        const unsigned low = Byte();
        return low | Byte() << 8;
    }

    std::string_view taken() const { return bytes_.substr(0, position_); }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

std::string_view VetPng(Cursor file) {
    constexpr int SIGNATURE_BYTES = 8;
    constexpr int CHECKSUM_BYTES = 4;
    file.Take(SIGNATURE_BYTES);
    for (bool first = true;; first = false) {
        const unsigned length = file.BigEndian(4);
        const std::string_view type = file.Take(4);
        Cursor chunk(file.Take(length));
        file.Take(CHECKSUM_BYTES);
        // IHDR must be the first chunk and may not occur again.
        if (first != (type == "IHDR")) Malformed();
        if (first) {
            const unsigned width = chunk.BigEndian(4);
            // The width was read in its own statement because it comes first in the chunk.
            Image::CheckSize(width, chunk.BigEndian(4));
        }
        if (type == "IEND") return file.taken();
    }
}

// Passes over compressed data, with its stuffed bytes and restart marks.
unsigned NextJpegMarker(Cursor& file) {
    for (;;) {
        // In compressed data FF 00 is a stuffed byte and FF D0 to FF D7 are restart marks; both
        // count as standing alone, and so does the opening FF D8.
        if (file.Byte() != 0xFF) continue;
        unsigned marker = file.Byte();
        while (marker == 0xFF) marker = file.Byte();
        const bool standsAlone = marker <= 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        if (!standsAlone) return marker;
    }
}

bool StartsJpegFrame(unsigned marker) {
    // C4, C8 and CC lie within the range but do not start a frame.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::string_view VetJpeg(Cursor file) {
    constexpr unsigned END_OF_IMAGE = 0xD9;
    constexpr unsigned START_OF_SCAN = 0xDA;
    int scans = 0;
    for (unsigned marker = NextJpegMarker(file); marker != END_OF_IMAGE; marker = NextJpegMarker(file)) {
        const unsigned length = file.BigEndian(2);
        // The length includes its own two bytes, so less than 2 would wrap around in the
        // subtraction below.
        if (length < 2) Malformed();
        Cursor segment(file.Take(length - 2));
        if (marker == START_OF_SCAN && ++scans > MAX_JPEG_SCANS) throw ImageError("The image has too many scans");
        if (StartsJpegFrame(marker)) {
            segment.Byte();  // bits a sample
            // JPEG stores the height before the width.
            const unsigned height = segment.BigEndian(2);
            Image::CheckSize(segment.BigEndian(2), height);
        }
    }
    return file.taken();
}

void SkipGifPalette(Cursor& file, unsigned flags) {
    // The low three bits give the palette size: flags of 0x81 mean 6 << 1 = 12 bytes, four colours
    // of three bytes.
    if (flags & 0x80) file.Take(6u << (flags & 7));
}

void SkipGifBlocks(Cursor& file) {
    while (const unsigned length = file.Byte()) file.Take(length);
}

void SkipGifExtension(Cursor& file) {
    constexpr unsigned FRAME_CONTROL = 0xF9;
    constexpr unsigned FRAME_CONTROL_BYTES = 4;
    if (file.Byte() == FRAME_CONTROL) {
        if (file.Byte() != FRAME_CONTROL_BYTES) Malformed();
        file.Take(FRAME_CONTROL_BYTES);
    }
    // For a frame control this reads the closing zero byte; other extensions have their data
    // blocks here.
    SkipGifBlocks(file);
}

void VetGifSize(Cursor& file) {
    const unsigned width = file.LittleEndian16();
    Image::CheckSize(width, file.LittleEndian16());
}

// Ends after the first frame, so that the decoder meets no size that was not checked.
std::string_view VetGif(Cursor file) {
    file.Take(6);  // signature
    // The screen and the frame each declare a size, and both are checked.
    VetGifSize(file);
    const unsigned screenFlags = file.Byte();
    file.Take(2);  // background, aspect
    SkipGifPalette(file, screenFlags);

    unsigned introducer = file.Byte();
    for (; introducer == '!'; introducer = file.Byte()) SkipGifExtension(file);
    if (introducer != ',') Malformed();
    file.Take(4);  // position
    VetGifSize(file);
    SkipGifPalette(file, file.Byte());
    const unsigned codeBits = file.Byte();
    // The minimum code size, which depends on the colour depth.
    if (codeBits < 2 || codeBits > 8) Malformed();
    SkipGifBlocks(file);
    return file.taken();
}

}  // namespace

VettedImage VetImage(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return {ImageKind::Png, VetPng(Cursor(bytes))};
    if (bytes.starts_with("\xFF\xD8\xFF")) return {ImageKind::Jpeg, VetJpeg(Cursor(bytes))};
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) return {ImageKind::Gif, VetGif(Cursor(bytes))};
    throw ImageError("The file is not a PNG, JPEG or GIF image");
}

}  // namespace twofold
