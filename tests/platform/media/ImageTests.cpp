/*
 * Checks reading, writing and resizing of pixel images and the rasterising of SVG. Small PNG, JPEG
 * and GIF files are made on the spot, then decoded whole, with a forged size, cut short or with
 * random bytes overwritten. Damaged input must give either pixels or an ImageError, the one
 * exception the tests accept.
 */
#include <random>

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/media/Image.h"
#include "platform/media/Svg.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

Image Gradient() {
    Image image({31, 18});
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = Pixel::FromColor({x / 31.0f, y / 18.0f, 0.5f, 1});
    }
    return image;
}

std::string Jpeg() {
    Image image = Gradient();
    // The surface borrows the image's pixels, so image must outlive it, and SDL_FreeSurface leaves
    // them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                                              image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    const std::filesystem::path file = test::Home() / "gradient.jpg";
    IMG_SaveJPG(surface, file.c_str(), 95);
    SDL_FreeSurface(surface);
    return test::ReadFile(file);
}

// Two pixels: red, then the transparent colour.
std::string Gif() {
    return "GIF89a\2\0\1\0\x80\0\0"s + "\xFF\0\0\0\0\xFF"s + "!\xF9\4\1\0\0\1\0"s + ",\0\0\0\0\2\0\1\0\0"s +
           "\2\2\x44\x0A\0;"s;
}

// Overwrites bytes in place, counting distance from the start of the first match of after, so the
// length stays the same. The file must contain after.
std::string Patched(std::string file, std::string_view after, std::size_t distance, const std::string& bytes) {
    return file.replace(file.find(after) + distance, bytes.size(), bytes);
}

TEST(Image, SurvivesPngExactly) {
    Image image = Gradient();
    // A nearly transparent pixel would betray a detour through premultiplied alpha: 200 * 7 / 255
    // rounds to 5, which comes back as 182.
    image.at(3, 1) = {200, 100, 50, 7};
    // The contents decide the kind, not the extension.
    const Image read = Image::Load(test::WriteFile("named-wrongly.jpg", image.EncodePng()));
    EXPECT_EQ(read.size(), image.size());
    EXPECT_TRUE(std::ranges::equal(read.pixels(), image.pixels()));
}

TEST(Image, DecodesJpegAndGif) {
    const Image photo = Image::Decode(Jpeg());
    ASSERT_EQ(photo.size(), IVec2(31, 18));
    EXPECT_NEAR(photo.at(25, 4).r, Gradient().at(25, 4).r, 6);
    EXPECT_NEAR(photo.at(25, 4).g, Gradient().at(25, 4).g, 6);
    EXPECT_EQ(photo.at(25, 4).a, 255);

    const Image gif = Image::Decode(Gif());
    ASSERT_EQ(gif.size(), IVec2(2, 1));
    EXPECT_EQ(gif.at(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(gif.at(1, 0).a, 0);
}

TEST(Image, RefusesHugeClaimedSizes) {
    // EA60 is 60000. PNG and JPEG store the high byte first, GIF the low byte; the GIF is forged
    // once in its screen size and once in its frame size.
    const std::string files[] = {
        Patched(Gradient().EncodePng(), "IHDR", 4, "\0\0\xEA\x60\0\0\xEA\x60"s),
        Patched(Jpeg(), "\xFF\xC0", 5, "\xEA\x60\xEA\x60"),
        Patched(Gif(), "GIF", 6, "\x60\xEA\x60\xEA"),
        Patched(Gif(), ",", 5, "\x60\xEA\x60\xEA"),
    };
    for (const std::string& file : files) {
        EXPECT_THAT([&] { Image::Decode(file); }, ThrowsMessage<ImageError>(HasSubstr("60000 x 60000")));
    }
}

TEST(Image, RefusesFilesThatAreCutShort) {
    for (const std::string& file : {Gradient().EncodePng(), Jpeg(), Gif()}) {
        for (std::size_t length = 0; length < file.size() - 1; ++length) {
            EXPECT_THROW(Image::Decode(file.substr(0, length)), ImageError) << length;
        }
    }
}

TEST(Image, DecodesOrRefusesDamagedFiles) {
    std::mt19937 random(1);
    int refused = 0;
    for (const std::string& file : {Gradient().EncodePng(), Jpeg(), Gif()}) {
        for (int round = 0; round < 200; ++round) {
            std::string damaged = file;
            // Overwrites one to four bytes, depending on the round. The fixed seed gives the same
            // random sequence in every run.
            for (int i = 0; i <= round % 4; ++i) damaged[random() % damaged.size()] = static_cast<char>(random());
            try {
                EXPECT_FALSE(Image::Decode(damaged).empty());
            } catch (const ImageError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 200);
}

TEST(Image, LoadsOnlyRegularFilesOfKnownKinds) {
    // Opening a pipe that has no writer can block, and /dev/zero has no end, so neither may be
    // read like a normal file.
    const std::filesystem::path pipe = test::Home() / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path paths[] = {pipe, "/dev/zero", test::Home(), test::Home() / "missing.png",
                                           test::WriteFile("drawing.png", R"(<svg width="1" height="1"/>)")};
    for (const auto& path : paths) EXPECT_THROW(Image::Load(path), ImageError) << path;
}

TEST(Image, ShrinksWithoutSkippingPixelsOrBleedingHiddenColour) {
    Image stripes({64, 8}, {0, 255, 0, 0});
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; x += 4) stripes.at(x, y) = {255, 0, 0, 255};
    }
    // Each result pixel covers 8 columns, 2 of them red: alpha is 255 * 2 / 8, rounded to 64. The
    // hidden green of the clear columns must not tint the red.
    EXPECT_EQ(stripes.Resized({8, 1}).at(4, 0), (Pixel{255, 0, 0, 64}));
}

TEST(Svg, StretchesOverThePixelsWithStraightAlpha) {
    const Svg svg(R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" viewBox="0 0 20 10">
        <rect width="10" height="5" fill="#f00" opacity="0.5"/></svg>)");
    EXPECT_EQ(svg.size(), Vec2(20, 10));
    const Image image = svg.Rasterise({8, 8});
    // The 20 x 10 box is stretched to 8 x 8, so the rectangle, half as wide and half as high,
    // fills pixels 0 to 3 each way. Half opacity gives alpha 128 while red stays 255, not
    // premultiplied.
    EXPECT_EQ(image.at(3, 3), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(image.at(4, 3).a, 0);
    EXPECT_EQ(image.at(3, 4).a, 0);

    EXPECT_THROW(Svg("<svg/>"), ImageError);
    EXPECT_THROW(Svg(R"(<svg width="1" height="1"><g></svg>)").Rasterise({1, 1}), ImageError);
}

}  // namespace
}  // namespace twofold
