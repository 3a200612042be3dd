/*
 * Turns the current scene into a short text and sends it to the chat client. The service creates
 * one object, whose OnEnable claims the single instance and opens the client if an application id
 * is configured. From then on OnUpdate polls the client and sends a new presence whenever
 * shouldUpdatePresence is set. DescribeScene chooses the words and Validate cuts them to length.
 * The client's handlers record the user, the birthday and the latest join request.
 */
#include "menus/services/DiscordController.h"

#include <ctime>

#include "foundation/GCNS.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "gameplay/control/scrController.h"
#include "levels/custom/CustomLevel.h"
#include "platform/system/Resources.h"
#include "platform/system/Strings.h"
#include "platform/system/Utf8.h"

namespace twofold {
namespace {

constexpr size_t LONGEST_TEXT_UNITS = 60;
constexpr std::string_view ELLIPSIS = "...";
constexpr int STAGE_COMPLETE = 5;
constexpr int STAGE_FULLY_COMPLETE = 9;

class PresenceService final : public ChatPresenceService {
    void CreatePresenceObject() override { SceneObject::Create("DiscordController").Add<DiscordController>(); }
};

// The longest start of the text that has no more than that many 16-bit units.
std::string_view FirstUnits(std::string_view text, size_t units) {
    size_t end = 0;
    // `end` moves up only after a character has fitted, so a break leaves it in front of the one
    // that did not. With room for 3 units, two letters and an emoji use 1, 2 and then 4, and the
    // two letters are returned.
    for (size_t next = 0, used = 0; next < text.size(); end = next) {
        // Characters above 0xFFFF take a surrogate pair in UTF-16, hence two units.
        used += Utf8::Next(text, next) > 0xFFFF ? 2 : 1;
        if (used > units) break;
    }
    return text.substr(0, end);
}

std::chrono::month_day Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0, while std::chrono::month counts from 1.
    return std::chrono::month(local.tm_mon + 1) / local.tm_mday;
}

ChatPresence InLevelSelect() {
    ChatPresence presence{.details = JXString::Get("discord.inLevelSelect")};
    const int stage = Persistence::GetOverallProgressStage();
    // Stages 5 to 8 read as complete, 9 and above as fully complete; below 5 there is no second
    // line.
    if (stage >= STAGE_COMPLETE) {
        presence.state =
            JXString::Get(stage >= STAGE_FULLY_COMPLETE ? "levelSelect.GameCompleteFull" : "levelSelect.GameComplete");
    }
    return presence;
}

ChatPresence InEditorScene() {
    const CustomLevel& level = KRVBase::customLevel();
    const std::string caption = level.levelData.fullCaption();
    if (GCS::standaloneLevelMode) {
        return {.state = scrController::WithMultiplier(caption), .details = JXString::Get("discord.playing")};
    }
    // A level without a path yet is not named.
    return {.state = level.levelPath.empty() ? "" : JXString::Get("discord.editedLevel", {{"[level]", caption}}),
            .details = JXString::Get("discord.inLevelEditor")};
}

ChatPresence DescribeScene() {
    const std::string scene = KRVBase::sceneName();
    if (KRVBase::isEngineEditor()) return {.state = "Development run", .details = "Testing the presence"};
    // The menus are recognised by scene name before the controller is asked for. The check for a
    // controller must stay ahead of the last cases, which read the level being played from it.
    if (scene == GCNS::sceneLevelSelect) return InLevelSelect();
    if (scene == GCNS::sceneCustomLevelSelect) return {.details = JXString::Get("discord.inCustomLevelSelect")};
    if (!Singletons::controller || !scrController::isGameWorld()) return {};
    if (KRVBase::isLevelEditor()) return InEditorScene();

    const std::string level = scrController::WithMultiplier(KRVBase::controller().caption);
    return {.largeImageText = level, .state = level, .details = JXString::Get("discord.playing")};
}

}  // namespace

std::unique_ptr<ChatPresenceService> DiscordController::MakeService() {
    return std::make_unique<PresenceService>();
}

std::string DiscordController::Validate(std::string_view text) {
    // A text of 60 units passes whole. One of 61 is cut to 57 at most, which leaves room for the
    // three dots.
    if (FirstUnits(text, LONGEST_TEXT_UNITS) == text) return std::string(text);
    return std::string(FirstUnits(text, LONGEST_TEXT_UNITS - ELLIPSIS.size())).append(ELLIPSIS);
}

bool DiscordController::HasBirthday(std::string_view birthdays, std::string_view userId, std::chrono::month_day today) {
    for (const std::string_view line : Strings::Split(birthdays, '\n')) {
        const auto columns = Strings::Split(line, ',');
        // An empty line has one column and so ends the search as well, even with more entries
        // after it.
        if (columns.size() < 2) return false;
        // Skips other users before their dates are parsed, so a malformed date ends the search
        // only on a line of this user.
        if (Strings::Trim(columns[1]) != userId) continue;

        const auto date = Strings::Split(columns[0], '/');
        const std::optional<int> month = Strings::ParseInt(date.front());
        const std::optional<int> day = date.size() == 2 ? Strings::ParseInt(date.back()) : std::nullopt;
        if (!month || !day) return false;
        // For "3/14,42" and user 42 this holds on 14 March. On another day the search goes on, so
        // a user may have several lines.
        if (std::cmp_equal(*month, unsigned{today.month()}) && std::cmp_equal(*day, unsigned{today.day()})) return true;
    }
    return false;
}

void DiscordController::OnEnable() {
    // A second controller stops here: it neither takes over the role nor opens another client.
    if (instance) return;
    instance = this;
    Singletons::chatPresence.Fill(*this);
    object().KeepAcrossLoads();
    if (const std::string& id = gc().addresses.chatApplicationId; !id.empty()) client_.emplace(id, MakeHandlers());
}

ChatClient::Handlers DiscordController::MakeHandlers() {
    const auto onReady = [](const ChatUser& user) {
        currentUsername = user.username;
        currentUserID = user.userId;
        printe("Discord: connected to {}#{}: {}", user.username, user.discriminator, user.userId);
        // Read once and kept, so a reconnection only compares the dates again.
        if (!birthdays) birthdays = Resources::Text("data/birthdays.txt");
        isBirthday = HasBirthday(*birthdays, currentUserID, Today());
    };
    const auto onJoinRequest = [this](const ChatUser& user) {
        printe("Discord: join request {}#{}: {}", user.username, user.discriminator, user.userId);
        // Holds one request: a newer one replaces it, and Respond answers whichever came last.
        joinRequest_ = user;
    };
    return {.ready = onReady,
            .disconnected = [] { printe("Discord: Disconnected"); },
            .error = [](int code, const std::string& message) { printe("Discord: error {}: {}", code, message); },
            .join = [] { printe("Discord: a join arrived"); },
            .spectate = [] { printe("Discord: a spectate request arrived"); },
            .joinRequest = onJoinRequest};
}

void DiscordController::OnDisable() {
    if (client_) printe("Discord: shutdown");
    // Without a client, updates and answers send nothing.
    client_.reset();
}

void DiscordController::OnUpdate() {
    if (!client_) return;
    client_->Poll(Time::unscaledNow());
    // The flag starts out true, so the first update with a client sends a presence without being
    // asked.
    if (shouldUpdatePresence) UpdatePresence();
}

void DiscordController::UpdatePresence() {
    if (!client_) return;
    const ChatPresence presence = DescribeScene();
    client_->SetPresence({.largeImageKey = "presence_icon",
                          .largeImageText = Validate(presence.largeImageText),
                          .state = Validate(presence.state),
                          .details = Validate(presence.details)});
    // Cleared only once a presence has been handed over; a call without a client returns earlier
    // and leaves the request standing.
    shouldUpdatePresence = false;
}

void DiscordController::Respond(bool accept) {
    printe("Discord: responding {} to Ask to Join request", accept ? "yes" : "no");
    if (client_) client_->Respond(joinRequest_.userId, accept);
}

}  // namespace twofold
