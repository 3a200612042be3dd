// Looks over an image file before a decoder is trusted with it: decoders allocate whatever size a file claims, and
// some pass off a file that is cut short as whole.
#pragma once

#include <string_view>

namespace twofold {

enum class ImageKind { Png, Jpeg, Gif };

struct VettedImage {
    ImageKind kind;
    std::string_view bytes;  // what the decoder may see
};

// Throws ImageError.
VettedImage VetImage(std::string_view bytes);

}  // namespace twofold
