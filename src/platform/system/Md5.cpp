/*
 * Hashes the bytes with the MD5 library and copies the digits out of a local buffer.
 */
#include "platform/system/Md5.h"

#include <cstdint>

#include <md5.h>

namespace twofold {

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}

}  // namespace twofold
