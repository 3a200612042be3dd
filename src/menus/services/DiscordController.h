// Shows what the player is doing as their presence in the chat client. Only computers have one, for the whole process.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "foundation/KRVBase.h"
#include "foundation/Services.h"
#include "gameplay/PlayRoles.h"
#include "platform/services/ChatClient.h"

namespace twofold {

class DiscordController final : public KRVBase, public ChatPresenceRole {
public:
    static inline Handle<DiscordController> instance;
    static inline std::string currentUsername;
    static inline std::string currentUserID;
    static inline bool isBirthday = false;
    static inline bool shouldUpdatePresence = true;
    // One "month/day,user id" a line. Read from the shipped list when a user is first known.
    static inline std::optional<std::string> birthdays;

    // For Services::chatPresence.
    static std::unique_ptr<ChatPresenceService> MakeService();

    // Cuts a text to the 60 16-bit units that the client shows, never inside a character.
    static std::string Validate(std::string_view text);
    // `birthdays` has one "month/day,user id" a line; the first line of another form ends it.
    static bool HasBirthday(std::string_view birthdays, std::string_view userId, std::chrono::month_day today);

    void UpdatePresence() override;
    bool IsUsersBirthday() const override { return isBirthday; }
    std::string_view UserName() const override { return currentUsername; }

    void RequestRespondYes() { Respond(true); }
    void RequestRespondNo() { Respond(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    ChatClient::Handlers MakeHandlers();
    void Respond(bool accept);

    // Empty without an application id.
    std::optional<ChatClient> client_;
    ChatUser joinRequest_;
};

}  // namespace twofold
