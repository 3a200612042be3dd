// The digest that names a custom level in the saved progress.
#pragma once

#include "platform/system/Md5.h"

namespace twofold::MD5Hash {

inline std::string GetHash(std::string_view text) {
    return Md5Hex(text);
}

}  // namespace twofold::MD5Hash
