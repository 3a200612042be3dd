#include "platform/device/desktop/ServerConnection.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/system/Strings.h"

namespace twofold {
namespace {

// A listening socket takes the connection even when its server is stopped: the kernel completes it, or finds the
// queue of waiting ones full.
bool Listens(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    const bool listens = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
                         errno == EAGAIN || errno == EINPROGRESS;
    close(probe);
    return listens;
}

// One address as clients write it: "unix:/path" or "/path" on this machine, anything else on another; a leading
// "{machine}" limits it to one machine, which this check does not need to know.
bool AnswersAt(std::string_view address) {
    if (address.starts_with('{')) {
        const std::size_t end = address.find('}');
        if (end == std::string_view::npos) return false;
        address.remove_prefix(end + 1);
    }
    if (address.starts_with("unix:")) address.remove_prefix(5);
    if (address.empty()) return false;
    return address.starts_with('/') ? Listens(std::string(address)) : true;
}

}  // namespace

timeval RetryTime() {
    timeval now{};
    pa_gettimeofday(&now);
    return *pa_timeval_add(&now, static_cast<pa_usec_t>(std::chrono::microseconds(RETRY_PERIOD).count()));
}

void RestartRetry(pa_threaded_mainloop* loop, pa_time_event* retry) {
    const timeval due = RetryTime();
    pa_threaded_mainloop_get_api(loop)->time_restart(retry, &due);
}

bool SoundServerIsThere() {
    const char* named = std::getenv("PULSE_SERVER");
    if (named && *named) {
        for (const std::string& address : Strings::Split(named, ' ')) {
            if (AnswersAt(Strings::Trim(address))) return true;
        }
        return false;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return (runtime && *runtime && Listens(std::string(runtime) + "/pulse/native")) || Listens("/run/pulse/native");
}

}  // namespace twofold
