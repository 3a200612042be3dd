/*
 * Places each glyph's atlas picture in a batch, choosing between exact pixels and a filtered,
 * scaled picture. The constructor compares the text's matrix with that of its last drawing, and
 * Paint uses the outcome, with the size on screen, to pick the path for each glyph. Both paths
 * round their sizes, which keeps the number of different rasters in the shared atlas small.
 */
#include "platform/text/GlyphPainter.h"

#include <glm/ext/matrix_transform.hpp>

#include "platform/scene/Time.h"
#include "platform/text/GlyphAtlas.h"

namespace twofold {
namespace {

constexpr float SMALLEST_EM_PIXELS = 1;
// Larger glyphs are magnified from this size.
constexpr float LARGEST_EM_PIXELS = 640;
constexpr float WIDEST_OUTLINE_PIXELS = 64;
// Up to here legibility matters more than smooth movement, and a fraction of a pixel shows in the spacing.
constexpr float SMALL_EM_PIXELS = 28;
// Filtering softens edges less when it has more to work from.
constexpr float OVERSAMPLING = 1.4f;
constexpr float SIZES_PER_DOUBLING = 3;
// No glyph strays further than this from its origin.
constexpr float GLYPH_REACH_EMS = 2;

float ToQuarter(float pixels) {
    return std::round(pixels * 4) / 4;
}

// Widths under an eighth of a pixel round to 0, which leaves the glyph without an outline.
float OutlinePixels(float pixels) {
    return pixels > 0 ? ToQuarter(std::min(pixels, WIDEST_OUTLINE_PIXELS)) : 0;
}

// Rungs lie a third of a doubling apart, and the next one up is taken. An em of 20 asks for 28 and
// gets 32, as does every em from about 18.2 to 22.8, so slow growth seldom needs a new raster.
float LadderSize(float em) {
    const float rung = std::exp2(std::ceil(std::log2(em * OVERSAMPLING) * SIZES_PER_DOUBLING) / SIZES_PER_DOUBLING);
    return std::min(ToQuarter(rung), LARGEST_EM_PIXELS);
}

bool IsUpright(const Mat4& m) {
    // A mirrored or collapsed x axis makes the tolerance negative or zero, so no comparison holds
    // and the text counts as not upright.
    const float tolerance = m[0][0] * 1e-3f;
    return std::abs(m[0][1]) < tolerance && std::abs(m[1][0]) < tolerance && std::abs(m[1][1] - m[0][0]) < tolerance;
}

Mat4 ToTargetPixels(const Batcher& batcher, const Mat4& matrix) {
    const Vec2 size = batcher.targetSize();
    // The translation applies first: clip -1 to 1 becomes 0 to 2, then 0 to the target's size.
    const Mat4 clipToPixels = glm::translate(glm::scale(Mat4(1), Vec3(size * 0.5f, 1)), Vec3(1, 1, 0));
    return clipToPixels * batcher.viewProjection() * matrix;
}

}  // namespace

GlyphPainter::GlyphPainter(Batcher& batcher, const Material& material, const Mat4& matrix, TextPlacement& last)
    : batcher_(batcher), material_(material), matrix_(matrix), toPixels_(ToTargetPixels(batcher, matrix)) {
    visiblePixels_ = batcher.clip().value_or(Rect{{0, 0}, batcher.targetSize()});

    const Vec2 scale = batcher.PixelsPerUnit(matrix);
    pixelsPerUnit_ = std::max(scale.x, scale.y);
    // The z column is not checked because the layout's points have z = 0. ToPixels does not divide
    // by w, so its result counts only when this holds.
    flat_ = toPixels_[0][3] == 0 && toPixels_[1][3] == 0 && toPixels_[3][3] == 1;

    // The initial frame of -2 makes a text count as new even in frame 0.
    const bool justAppeared = Time::frame() > last.frame + 1;
    resting_ = justAppeared || toPixels_ == last.toPixels;
    // Only the scale has to match the last drawing, so text that merely slides is still steady,
    // though not resting.
    uprightAndSteady_ = flat_ && IsUpright(toPixels_) && (justAppeared || toPixels_[0][0] == last.toPixels[0][0]);
    last = {toPixels_, Time::frame()};
}

void GlyphPainter::Paint(const TextLayout::Glyph& glyph, Vec2 offset, float outlineWidth, Color color) const {
    const float em = glyph.em * pixelsPerUnit_;
    // Written as a negation so that an em that is not a number is dropped too.
    if (!(em >= SMALLEST_EM_PIXELS && color.a > 0)) return;

    const Vec2 origin = glyph.origin + offset;
    const float reach = em * GLYPH_REACH_EMS + outlineWidth * pixelsPerUnit_;
    if (flat_ && !visiblePixels_.Overlaps(Rect::Around(ToPixels(origin), Vec2(2 * reach)))) return;

    if (uprightAndSteady_ && em <= (resting_ ? LARGEST_EM_PIXELS : SMALL_EM_PIXELS)) {
        PaintOnPixels(glyph, origin, outlineWidth, color);
    } else {
        PaintFiltered(glyph, origin, outlineWidth, color);
    }
}

void GlyphPainter::PaintOnPixels(const TextLayout::Glyph& glyph, Vec2 origin, float outlineWidth, Color color) const {
    const float em = ToQuarter(glyph.em * pixelsPerUnit_);
    const bool small = em <= SMALL_EM_PIXELS;
    const Vec2 wanted = ToPixels(origin);
    // Small glyphs keep a quarter of a pixel: 10.3 becomes pixel 10 with a shift of 0.25. Larger
    // ones go to a whole pixel and so have no shift.
    const float x = small ? ToQuarter(wanted.x) : std::round(wanted.x);
    const Vec2 pixel(std::floor(x), std::round(wanted.y));

    const GlyphRaster raster{em, x - pixel.x, OutlinePixels(outlineWidth * pixelsPerUnit_), small};
    const GlyphAtlas::Picture& picture = GlyphAtlas::Shared().Get(*glyph.face, glyph.id, raster);
    // Goes back from target pixels to layout units, so that matrix_ lands the corner on the chosen
    // pixel. This relies on an upright matrix with equal scales.
    const auto toLayout = [&](Vec2 corner) { return origin + (pixel + corner - wanted) / pixelsPerUnit_; };
    batcher_.AddRect(picture.texture, material_, matrix_, {toLayout(picture.pixels.min), toLayout(picture.pixels.max)},
                     picture.uv, color);
}

void GlyphPainter::PaintFiltered(const TextLayout::Glyph& glyph, Vec2 origin, float outlineWidth, Color color) const {
    const float em = LadderSize(glyph.em * pixelsPerUnit_);
    // A layout em of 10 drawn from a raster of 32 gives 0.3125 units per texel, which scales both
    // the outline and the rectangle.
    const float unitsPerTexel = glyph.em / em;
    const GlyphRaster raster{.em = em, .outlineWidth = OutlinePixels(outlineWidth / unitsPerTexel)};
    const GlyphAtlas::Picture& picture = GlyphAtlas::Shared().Get(*glyph.face, glyph.id, raster);
    const Rect rect{origin + picture.pixels.min * unitsPerTexel, origin + picture.pixels.max * unitsPerTexel};
    batcher_.AddRect(picture.texture, material_, matrix_, rect, picture.uv, color);
}

}  // namespace twofold
