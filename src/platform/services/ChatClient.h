// The local protocol of the desktop chat client, as far as showing a presence needs it. Nothing here ever waits: the
// socket is non-blocking, and a client that is absent, goes away or talks nonsense is tried again later.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/system/Json.h"

namespace twofold {

struct ChatUser {
    std::string userId;
    std::string username;
    std::string discriminator;
};

struct ChatPresence {
    std::string largeImageKey;
    std::string largeImageText;
    std::string state;
    std::string details;
};

class ChatClient {
public:
    // All are required, and are called from Poll.
    struct Handlers {
        std::function<void(const ChatUser&)> ready;
        std::function<void()> disconnected;
        std::function<void(int code, const std::string& message)> error;
        std::function<void()> join;
        std::function<void()> spectate;
        std::function<void(const ChatUser&)> joinRequest;
    };

    static constexpr double RETRY_SECONDS = 15;

    ChatClient(std::string applicationId, Handlers handlers);
    ~ChatClient();
    ChatClient(const ChatClient&) = delete;
    ChatClient& operator=(const ChatClient&) = delete;

    // Once per frame; `now` is any clock in seconds.
    void Poll(double now);
    // Kept, and sent again after every new connection.
    void SetPresence(ChatPresence presence);
    void Respond(const std::string& userId, bool accept);

private:
    enum class Opcode : std::uint32_t { Handshake, Frame, Close, Ping, Pong };

    void Connect();
    void Disconnect();
    // These return false when the connection is lost or cannot be trusted any more.
    bool Receive();
    bool Transmit();
    bool Handle(Opcode opcode, std::string_view body);

    void Dispatch(const Json& message);
    void Queue(Opcode opcode, std::string_view body);
    void Command(JsonObject command);
    void SendPresence();

    std::string applicationId_;
    Handlers handlers_;
    std::optional<ChatPresence> presence_;
    int socket_ = -1;
    bool ready_ = false;
    double nextAttempt_ = 0;
    int nonce_ = 0;
    std::string incoming_;
    std::string outgoing_;
};

}  // namespace twofold
