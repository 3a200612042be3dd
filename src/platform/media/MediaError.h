// Thrown when a sound or video file cannot be read or written. The message is fit for the log.
#pragma once

#include <stdexcept>

namespace twofold {

class MediaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace twofold
