/*
 * Accepts clients on a loopback socket and answers each from a table of paths. One background
 * thread reads a request, records it, looks up its answer and sends it, then closes the
 * connection. The table and the record are shared with the test's thread under one mutex. Every
 * wait for input also watches the stop token, so the destructor can end the thread even while a
 * client is silent.
 */
#include "support/LoopbackServer.h"

#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system/Strings.h"

namespace twofold::test {
namespace {

constexpr std::string_view BLANK_LINE = "\r\n\r\n";

// Polls in slices of 10 ms, since a blocked poll would not notice a stop request. A peer that
// hangs up also ends the wait with true, and the next recv then reports it.
bool WaitForInput(int socket, const std::stop_token& stop) {
    constexpr int STOP_CHECK_MS = 10;
    pollfd waiting{socket, POLLIN, 0};
    while (!stop.stop_requested()) {
        if (poll(&waiting, 1, STOP_CHECK_MS) > 0) return true;
    }
    return false;
}

bool ReceiveMore(int socket, std::string& received, const std::stop_token& stop) {
    char buffer[4096];
    // A stop counts as 0 bytes, like a closed connection, and an error gives -1. All three return
    // false and end the reading.
    const ssize_t count = WaitForInput(socket, stop) ? recv(socket, buffer, sizeof buffer, 0) : 0;
    if (count > 0) received.append(buffer, count);
    return count > 0;
}

// Empty if the opening is missing. If only the closing is missing, find gives npos and the rest of
// the text is returned.
std::string_view Between(std::string_view text, std::string_view opening, std::string_view closing) {
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start + opening.size());
    return text.substr(0, text.find(closing));
}

std::optional<LoopbackServer::Request> ReceiveRequest(int socket, const std::stop_token& stop) {
    std::string received;
    while (!Strings::Contains(received, BLANK_LINE)) {
        if (!ReceiveMore(socket, received, stop)) return std::nullopt;
    }
    const std::size_t headerSize = received.find(BLANK_LINE) + BLANK_LINE.size();
    // The last read may have run past the blank line, so what follows it is already the start of
    // the body.
    LoopbackServer::Request request{.headers = received.substr(0, headerSize), .body = received.substr(headerSize)};
    std::istringstream(request.headers) >> request.method >> request.path;

    // A request that tells no length is taken to have no body beyond what has arrived.
    const std::size_t length = Strings::ParseInt(Between(request.headers, "Content-Length:", "\r\n")).value_or(0);
    while (request.body.size() < length) {
        if (!ReceiveMore(socket, request.body, stop)) return std::nullopt;
    }
    return request;
}

std::string BytesOf(const LoopbackServer::Answer& answer) {
    std::string bytes = fmt::format("HTTP/1.1 {} Answer\r\nConnection: close\r\n", answer.status);
    if (answer.tellsLength) bytes += fmt::format("Content-Length: {}\r\n", answer.body.size());
    if (!answer.location.empty()) bytes += fmt::format("Location: {}\r\n", answer.location);
    const bool whole = answer.fault == LoopbackServer::Answer::Fault::None;
    // A fault cuts the body but not the length told above: of 10 bytes, 5 are sent under a
    // Content-Length of 10.
    return bytes + "\r\n" + answer.body.substr(0, whole ? answer.body.size() : answer.body.size() / 2);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LoopbackServer::Request::FormFields() const {
    const std::string boundary = fmt::format("\r\n--{}", Between(headers, "boundary=", "\r\n"));
    std::vector<std::pair<std::string, std::string>> fields;
    // The first boundary opens the body with no line break before it, so it does not match. Each
    // match is therefore the end of a field, and everything before it in rest is that field.
    for (std::string_view rest = body; Strings::Contains(rest, boundary);) {
        fields.emplace_back(Between(rest, "name=\"", "\""), Between(rest, BLANK_LINE, boundary));
        rest.remove_prefix(rest.find(boundary) + boundary.size());
    }
    return fields;
}

LoopbackServer::LoopbackServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy set on the developer's machine could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system pick a free one. getsockname then reads back which
    // it was.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);

    // Started last, when the listener and the port are ready.
    thread_ = std::jthread([this](const std::stop_token& stop) {
        while (WaitForInput(listener_, stop)) {
            const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            AnswerClient(client, stop);
            close(client);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    thread_.request_stop();
    // The thread must have ended before the listener it polls is closed.
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex_);
    answers_[path] = std::move(answer);
    return Address(path);
}

std::string LoopbackServer::Address(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::AnswerClient(int client, const std::stop_token& stop) {
    const auto request = ReceiveRequest(client, stop);
    if (!request) return;

    Answer answer{.status = 404};
    {
        const std::scoped_lock lock(mutex_);
        // Recorded before the answer goes out, so a client that has its answer will find its
        // request in requests().
        requests_.push_back(*request);
        if (answers_.contains(request->path)) answer = answers_[request->path];
    }
    const std::string bytes = BytesOf(answer);
    send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // The client's hanging up counts as input and ends this wait.
    if (answer.fault == Answer::Fault::Stalls) WaitForInput(client, stop);
}

}  // namespace twofold::test
