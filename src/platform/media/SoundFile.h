// Owns an open libsndfile handle without showing the library's header to those who hold one.
#pragma once

#include <memory>

struct sf_private_tag;

namespace twofold {

using SoundFile = std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)>;

}  // namespace twofold
