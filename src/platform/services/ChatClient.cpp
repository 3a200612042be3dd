/*
 * Talks to the desktop chat client over a Unix socket, in messages made of an opcode, a length and
 * a JSON text. Poll drives everything: it connects when due, handles what has arrived and then
 * sends what is queued. Commands are dropped until the client reports READY, at which point the
 * events are subscribed to and the stored presence is sent. A false result from Receive or
 * Transmit makes Poll drop the connection, and a later Poll starts over.
 */
#include "platform/services/ChatClient.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <endian.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace twofold {
namespace {

constexpr int SOCKET_NAMES = 10;
constexpr size_t LARGEST_MESSAGE_BYTES = size_t{64} * 1024;
// A client that lets this much pile up has stopped reading.
constexpr size_t LARGEST_BACKLOG_BYTES = size_t{256} * 1024;

// Little-endian on the wire.
struct Header {
    std::uint32_t opcode;
    std::uint32_t length;
};

std::string SocketFolder() {
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "TMP", "TEMP"}) {
        // A variable that is set but empty is passed over like one that is missing.
        if (const char* folder = std::getenv(name); folder && *folder) return folder;
    }
    return "/tmp";
}

// Anyone can put a socket into a shared folder.
bool BelongsToThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

int OpenSocket(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // A path as long as the field is refused too, which leaves room for the closing zero that the
    // initialised address already holds.
    if (path.size() >= sizeof address.sun_path) return -1;
    path.copy(address.sun_path, path.size());
    const int opened = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (opened < 0) return -1;
    // A Unix socket connects at once or fails, even when non-blocking, so there is no pending
    // connection to follow up.
    if (connect(opened, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && BelongsToThisUser(opened)) {
        return opened;
    }
    close(opened);
    return -1;
}

bool WouldHaveWaited() {
    return errno == EAGAIN || errno == EINTR;
}

std::string TextAt(const Json& object, std::string_view key) {
    const Json* value = object.Find(key);
    // A missing key and a value of another type both give an empty text.
    return value && value->isString() ? value->AsString() : "";
}

ChatUser UserOf(const Json& data) {
    const Json& user = data["user"];
    return {TextAt(user, "id"), TextAt(user, "username"), TextAt(user, "discriminator")};
}

// The client refuses a presence with an empty text.
void SetUnlessEmpty(JsonObject& object, std::string_view key, const std::string& text) {
    if (!text.empty()) object.Set(key, text);
}

}  // namespace

ChatClient::ChatClient(std::string applicationId, Handlers handlers)
    : applicationId_(std::move(applicationId)), handlers_(std::move(handlers)) {}

ChatClient::~ChatClient() {
    if (socket_ >= 0) close(socket_);
}

void ChatClient::Poll(double now) {
    if (socket_ < 0 && now >= nextAttempt_) {
        // Set before the attempt, so that failures are spaced out too. After an attempt at 100, a
        // connection lost at 107 is retried from 115 on, one lost at 200 by the next Poll.
        nextAttempt_ = now + RETRY_SECONDS;
        Connect();
    }
    // Receiving comes first, so that replies queued while handling messages can leave in the same
    // call.
    if (socket_ >= 0 && !(Receive() && Transmit())) Disconnect();
}

void ChatClient::Connect() {
    for (int number = 0; number < SOCKET_NAMES && socket_ < 0; ++number) {
        socket_ = OpenSocket(fmt::format("{}/discord-ipc-{}", SocketFolder(), number));
    }
    // Queued directly, since Command would drop it before READY.
    if (socket_ >= 0) Queue(Opcode::Handshake, Json(JsonObject{{"v", 1}, {"client_id", applicationId_}}).ToText());
}

void ChatClient::Disconnect() {
    close(std::exchange(socket_, -1));
    // Half a message left from the old connection would shift every header of the next one.
    incoming_.clear();
    outgoing_.clear();
    // Reported just for connections that had reached READY, so each call pairs with an earlier
    // ready.
    if (std::exchange(ready_, false)) handlers_.disconnected();
}

// One read a frame, so that a flood cannot hold the frame up.
bool ChatClient::Receive() {
    char bytes[4096];
    const ssize_t count = recv(socket_, bytes, sizeof bytes, 0);
    // Zero means that the other side has closed; having nothing to read yet is no failure.
    if (count <= 0) return count < 0 && WouldHaveWaited();
    incoming_.append(bytes, static_cast<size_t>(count));

    while (incoming_.size() >= sizeof(Header)) {
        Header header{};
        std::memcpy(&header, incoming_.data(), sizeof header);
        const size_t length = le32toh(header.length);
        if (length > LARGEST_MESSAGE_BYTES) return false;
        // The rest comes with later reads: a length of 100 needs 108 bytes, header included.
        if (incoming_.size() < sizeof header + length) break;
        if (!Handle(Opcode{le32toh(header.opcode)}, std::string_view(incoming_).substr(sizeof header, length)))
            return false;
        // Erased after handling, because the body is a view into this buffer.
        incoming_.erase(0, sizeof header + length);
    }
    return true;
}

bool ChatClient::Transmit() {
    if (outgoing_.empty()) return true;
    // Without the flag, writing to a closed socket would raise SIGPIPE and by default end the
    // program.
    const ssize_t count = send(socket_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (count < 0 && !WouldHaveWaited()) return false;
    // The socket may take just a part; the remainder stays at the front for the next frame.
    if (count > 0) outgoing_.erase(0, static_cast<size_t>(count));
    return outgoing_.size() <= LARGEST_BACKLOG_BYTES;
}

bool ChatClient::Handle(Opcode opcode, std::string_view body) {
    if (opcode == Opcode::Ping) Queue(Opcode::Pong, body);
    // Close, Handshake and unknown opcodes end the connection.
    if (opcode != Opcode::Frame) return opcode == Opcode::Ping || opcode == Opcode::Pong;
    try {
        Dispatch(Json::Parse(body));
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void ChatClient::Dispatch(const Json& message) {
    const std::string event = TextAt(message, "evt");
    // Ahead of the filter on the command name, so an error is reported whichever command it
    // answers.
    if (event == "ERROR") handlers_.error(message["data"]["code"].ToInt(), TextAt(message["data"], "message"));
    if (TextAt(message, "cmd") != "DISPATCH") return;

    if (event == "ACTIVITY_JOIN") handlers_.join();
    if (event == "ACTIVITY_SPECTATE") handlers_.spectate();
    if (event == "ACTIVITY_JOIN_REQUEST") handlers_.joinRequest(UserOf(message["data"]));
    if (event != "READY" || ready_) return;

    const ChatUser user = UserOf(message["data"]);
    // Must precede the commands below, which Command would otherwise discard. It also makes a
    // second READY on the same connection have no effect.
    ready_ = true;
    for (const char* wanted : {"ACTIVITY_JOIN", "ACTIVITY_SPECTATE", "ACTIVITY_JOIN_REQUEST"}) {
        Command({{"cmd", "SUBSCRIBE"}, {"evt", wanted}});
    }
    SendPresence();
    handlers_.ready(user);
}

void ChatClient::Queue(Opcode opcode, std::string_view body) {
    const Header header{htole32(static_cast<std::uint32_t>(opcode)), htole32(static_cast<std::uint32_t>(body.size()))};
    outgoing_.append(reinterpret_cast<const char*>(&header), sizeof header).append(body);
}

void ChatClient::Command(JsonObject command) {
    if (!ready_) return;
    command.Set("nonce", std::to_string(++nonce_));
    Queue(Opcode::Frame, Json(std::move(command)).ToText());
}

void ChatClient::SetPresence(ChatPresence presence) {
    presence_ = std::move(presence);
    SendPresence();
}

void ChatClient::SendPresence() {
    // A presence set before READY waits in presence_ until Dispatch calls this again.
    if (!presence_) return;
    JsonObject assets;
    SetUnlessEmpty(assets, "large_image", presence_->largeImageKey);
    SetUnlessEmpty(assets, "large_text", presence_->largeImageText);
    JsonObject activity{{"assets", std::move(assets)}};
    SetUnlessEmpty(activity, "state", presence_->state);
    SetUnlessEmpty(activity, "details", presence_->details);
    Command({{"cmd", "SET_ACTIVITY"}, {"args", JsonObject{{"pid", getpid()}, {"activity", std::move(activity)}}}});
}

void ChatClient::Respond(const std::string& userId, bool accept) {
    Command({{"cmd", accept ? "SEND_ACTIVITY_JOIN_INVITE" : "CLOSE_ACTIVITY_JOIN_REQUEST"},
             {"args", JsonObject{{"user_id", userId}}}});
}

}  // namespace twofold
