// The MD5 digest, for naming things by their content. It is no protection against tampering.
#pragma once

#include <string>
#include <string_view>

namespace twofold {

// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace twofold
