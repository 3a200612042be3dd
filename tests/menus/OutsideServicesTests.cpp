#include <cstring>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "drive/TestPlayer.h"
#include "foundation/GCS.h"
#include "foundation/JXConstants.h"
#include "foundation/save/Persistence.h"
#include "foundation/strings/JXString.h"
#include "menus/presentation/LavaPath.h"
#include "menus/presentation/QPManager.h"
#include "menus/services/DiscordController.h"
#include "menus/services/WebPortals.h"
#include "menus/widgets/SmallWidgets.h"
#include "platform/scene/Stage.h"
#include "platform/services/HostingPage.h"
#include "platform/ui/graphics/Graphic.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace std::chrono;

// The chat client's end of a real local socket.
class Presence : public testing::Test {
protected:
    // The variable is set and the socket listens before Start creates the game, so the first
    // search can already find it. This fixture opens only number 1, so the game must not give up
    // when number 0 is absent.
    Presence() {
        setenv("XDG_RUNTIME_DIR", test::Home().c_str(), 1);
        // The unnamed fields start at zero, and the copy below stops one short of the array, so
        // the path stays terminated.
        sockaddr_un address{.sun_family = AF_UNIX};
        (test::Home() / "discord-ipc-1").string().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        listen(listener_, 4);
    }

    // The id has to be in place before the Driver starts the game. Greet expects 42, so tests that
    // call it pass that id here.
    void Start(const std::string& applicationId, std::string scene = "1-1") {
        JXConstants::data().addresses.chatApplicationId = applicationId;
        game.emplace(LaunchOptions{.scene = std::move(scene), .build = Build::Desktop});
    }

    bool Accept() {
        // Accepting never blocks: with nobody waiting it returns -1 and the game steps on until
        // the limit. Each try overwrites peer, which is therefore -1 after a failure. The accepted
        // socket does not block either, and Latest relies on that.
        return game->StepUntil([&] { return (peer = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; }, 20);
    }

    // Writes a header of two 32-bit words, opcode and length, followed by the body. A
    // claimedLength other than 0 replaces the true size, which lets a test announce more bytes
    // than it sends.
    void Send(std::uint32_t opcode, const std::string& body, std::uint32_t claimedLength = 0) {
        const std::uint32_t header[] = {opcode,
                                        claimedLength ? claimedLength : static_cast<std::uint32_t>(body.size())};
        const std::string bytes = std::string(reinterpret_cast<const char*>(header), sizeof header) + body;
        // MSG_NOSIGNAL turns a connection closed by the game into a failed check, where a signal
        // would end the whole test program.
        ASSERT_EQ(send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    }

    // The last message of the next second with that opcode.
    Json Latest(std::uint32_t opcode) {
        game->StepSeconds(1);
        Json latest;
        // Reads header and body in turn until nothing is waiting and recv returns -1. Messages
        // with other opcodes are used up as well, so a later call sees only newer ones. With no
        // match the result is an empty Json.
        for (std::uint32_t header[2]; recv(peer, header, sizeof header, 0) == sizeof header;) {
            std::string body(header[1], 0);
            EXPECT_EQ(recv(peer, body.data(), body.size(), 0), std::ssize(body));
            if (header[0] == opcode) latest = Json::Parse(body);
        }
        return latest;
    }

    // Waits for a new connection, checks the hello under opcode 0 and reports the user as ready.
    // Until this has run, peer is not connected to anything. The user goes through Json so that
    // quotes in a name are escaped.
    void Greet(std::string_view id = "7", std::string_view name = "tester") {
        ASSERT_TRUE(Accept());
        EXPECT_EQ(Latest(0).ToText(), R"({"v":1,"client_id":"42"})");
        const Json user(JsonObject{{"id", std::string(id)}, {"username", std::string(name)}});
        Send(1, R"({"cmd":"DISPATCH","evt":"READY","data":{"user":)" + user.ToText() + "}}");
    }

    Json Activity() { return Latest(1)["args"]["activity"]; }

    std::optional<Driver> game;
    int peer = -1;

private:
    // Opened by the member initialiser, so it is ready when the constructor's body binds it.
    int listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

TEST_F(Presence, FollowsThePlayerFromLevelToEditorAndMenu) {
    Start("42");
    Greet();
    const Json playing = Activity();
    EXPECT_EQ(playing["details"].AsString(), JXString::Get("discord.playing"));
    EXPECT_EQ(playing["state"].AsString(), KRVBase::GetLocalizedLevelName("1-1"));
    EXPECT_EQ(playing["assets"]["large_image"].AsString(), "presence_icon");
    EXPECT_EQ(DiscordController::currentUsername, "tester");

    KRVBase::GoToLevelEditor();
    const Json editing = Activity();
    EXPECT_EQ(editing["details"].AsString(), JXString::Get("discord.inLevelEditor"));
    // The editor's message leaves the state out altogether instead of sending it empty.
    EXPECT_FALSE(editing.Find("state"));

    // A ping under opcode 3 must come back with the same body under opcode 4.
    Send(3, R"({"ping":5})");
    EXPECT_EQ(Latest(4)["ping"].AsInt(), 5);
}

TEST_F(Presence, CutsALongCaptionBetweenCharacters) {
    Start("42");
    Greet();
    // Uses up the message about the first level, so the next one read belongs to the long title.
    Activity();
    std::string planets;
    for (int i = 0; i < 40; ++i) planets += "🪐";
    // The title is wrapped in bold tags, and the expected state has none: they are removed before
    // the text is cut.
    game->Play(test::WriteFile("long.korvan", R"({"pathData": "RRRR", "settings": {"version": 2, "bpm": 120,
        "song": "<b>)" + planets + R"(</b>"}, "actions": []})"));
    const Json playing = Activity();
    EXPECT_EQ(playing["details"].AsString(), JXString::Get("discord.playing"));
    // Each takes two of the sixty units.
    EXPECT_EQ(playing["state"].AsString(), planets.substr(0, 28 * std::string_view("🪐").size()) + "...");
}

TEST_F(Presence, TellsWhereTheMenuPlayerHasGotTo) {
    Start("42", "scnNewIntro");
    Greet();
    const Json fresh = Activity();
    EXPECT_EQ(fresh["details"].AsString(), JXString::Get("discord.inLevelSelect"));
    EXPECT_FALSE(fresh.Find("state"));

    Persistence::CompleteAllMainLevels();
    // Restarting the scene makes the game report again with the progress just saved.
    KRVBase::RestartScene();
    EXPECT_EQ(Activity()["state"].AsString(), JXString::Get("levelSelect.GameComplete"));
    Persistence::Complete100();
    for (int world = 0; world <= 5; ++world) Persistence::SetBestPercentAccuracy(world, 1);
    KRVBase::RestartScene();
    EXPECT_EQ(Activity()["state"].AsString(), JXString::Get("levelSelect.GameCompleteFull"));
}

TEST_F(Presence, GreetsTheUserOnTheirBirthdayOnly) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    // A line reads month/day,user id, and tm_mon counts from 0. The entry is for user 8, so user 7
    // must get no greeting on the same day.
    DiscordController::birthdays = fmt::format("{}/{},8\n", today.tm_mon + 1, today.tm_mday);
    Start("42", "scnNewIntro");
    // Returns whether the greeting is on screen, and checks on the way that the particles are
    // active exactly when it is.
    const auto greeted = [&](std::string_view name) {
        game->StepSeconds(0.5);
        const bool shown = game->FindText(JXString::Get("levelSelect.happyBirthday", {{"[user]", name}})).has_value();
        EXPECT_EQ(shown, Stage::Get().FindFirst<scrBirthdayCheck>()->birthdayParticles->active());
        return shown;
    };
    Greet();
    EXPECT_FALSE(greeted("tester"));

    // Dropping the connection makes the game connect again, which lets the same running game meet
    // a second user.
    close(peer);
    Greet("8", "<b>birthday</b> person");
    EXPECT_TRUE(greeted("<b>birthday</b> person")) << "a name from outside is shown as it is, tags and all";
}

TEST_F(Presence, ComesBackAfterRubbishOrAVanishedClient) {
    Start("42");
    const std::function<void()> mishaps[] = {
        [&] { Send(1, "\xFF{{{"); }, [&] { Send(99, "{}"); }, [&] { Send(1, "{", 0xFFFFFFFF); },
        [&] { Send(1, R"({"cmd":"DISPATCH","evt":"ACTIVITY_JOIN_REQUEST","data":3})"); }, [&] { close(peer); }};
    // Greet waits for a fresh connection, so every mishap must lead the game to drop the old one
    // and call again. The Greet after the loop checks this for the last mishap.
    for (const auto& mishap : mishaps) {
        Greet();
        EXPECT_EQ(Activity()["details"].AsString(), JXString::Get("discord.playing"));
        mishap();
    }
    Greet();
}

TEST_F(Presence, NeverConnectsWithoutAnApplicationId) {
    Start("");
    EXPECT_FALSE(Accept());
}

TEST(PresenceTexts, AreCutAtSixtyUnitsAndNeverInsideACharacter) {
    const auto repeated = [](std::string_view piece, int times) {
        std::string text;
        while (times-- > 0) text += piece;
        return text;
    };
    // The limit counts UTF-16 units, not bytes: 60 of these characters take 180 bytes in UTF-8 and
    // still pass whole. With 61, the dots take three units and 57 characters remain.
    EXPECT_EQ(DiscordController::Validate(repeated("語", 60)), repeated("語", 60));
    EXPECT_EQ(DiscordController::Validate(repeated("語", 61)), repeated("語", 57) + "...");
    EXPECT_EQ(DiscordController::Validate(repeated("🪐", 31)), repeated("🪐", 28) + "...");
}

TEST(PresenceTexts, ABirthdayNeedsBothTheUserAndTheDay) {
    // The spaces around the 7 are ignored. In the next check user 7 has another day and that day
    // belongs to another user, so no single line fits both.
    EXPECT_TRUE(DiscordController::HasBirthday("3/4,6\n3/5,7\n3/4, 7 \n", "7", March / 4));
    EXPECT_FALSE(DiscordController::HasBirthday("3/4,6\n3/5,7\n", "7", March / 4));
    EXPECT_FALSE(DiscordController::HasBirthday("\n3/4,7", "7", March / 4));
}

// Notes every call in order, with the function name directly followed by its arguments as a JSON
// array. Listeners are kept by method name alone, so a second one with the same method replaces
// the first.
struct RecordingPage final : HostingPage {
    void Evaluate(std::string_view script) override { record.emplace_back(script); }
    void Call(std::string_view function, const JsonArray& arguments) override {
        record.push_back(std::string(function) + Json(arguments).ToText());
    }
    void Listen(std::string_view, std::string_view method, std::function<void(std::string_view)> listener) override {
        listeners[std::string(method)] = std::move(listener);
    }
    void ConnectToPortal() override { record.push_back("connect"); }
    void RequestMedalList() override { record.push_back("medals"); }

    std::vector<std::string> record;
    std::map<std::string, std::function<void(std::string_view)>> listeners;
};

TEST(WebPortals, SubmitStatisticsOnlyOnceThePageHasAnswered) {
    // Declared before the game so that it outlives it, and made current before the game starts and
    // looks for its page.
    RecordingPage page;
    HostingPage::current = &page;
    GCS::d_kong = true;
    Driver game({.scene = "1-1", .build = Build::Web});
    game.StepSeconds(2);
    EXPECT_THAT(page.record, testing::ElementsAre(testing::HasSubstr("initAPI('KongregateAPI'"), "connect", "medals"));

    page.record.clear();
    // An answer that cannot be read must leave no trace in the record, which is compared in full
    // below.
    page.listeners.at("OnKongregateUserInfo")("nonsense");
    page.listeners.at("OnKongregateAPILoaded")("12|tester|secret");
    // The statistics go out with the scene started after the page has answered; the first start
    // sent none.
    KRVBase::RestartScene();
    game.StepSeconds(2);
    EXPECT_THAT(page.record, testing::ElementsAre(R"(kongregate.stats.submit["Highest Level",-1])",
                                                  R"(kongregate.stats.submit["Calibration Rank",0])"));
    // The third field of the page's answer must never reach the log.
    EXPECT_EQ(test::TimesLogged("secret"), 0);
}

TEST(WebPortals, AskForMedalsAtTheEndOfALevelOnlyInTheLofiBuild) {
    GCS::d_newgrounds = true;
    Driver game({.scene = "1-1", .build = Build::Lofi});
    TestPlayer player(game);
    player.Begin();
    ASSERT_TRUE(player.PlayToEnd());
    // This build never looks for the portal's package, so there is none to ask.
    EXPECT_THAT(scrNewgroundsAPIManager::output, testing::EndsWith("\nINSTANCE NOT FOUND"));
}

// Each pair holds the frame rate to simulate and the resolution in percent that the benchmark
// should settle on.
class ResolutionBenchmark : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ResolutionBenchmark, SettlesOnWhatTheFrameRateAllows) {
    const auto [framesPerSecond, percent] = GetParam();
    GCS::turnOnBenchmarkMode = true;
    Driver game({.scene = "1-1"}, {.framesPerSecond = framesPerSecond});
    game.StepSeconds(8);
    EXPECT_TRUE(game.FindText(fmt::format("Benchmark complete! Your resolution has been set to {}%", percent)));
}

INSTANTIATE_TEST_SUITE_P(FastAndSlow, ResolutionBenchmark, testing::Values(std::pair(60, 100), std::pair(30, 32)));

TEST(Presentation, LightsItsPiecesAndTurnsTheLavaGreenOnTheWay) {
    Driver game({.scene = "scnPresentation"});
    TestPlayer player(game);
    player.Begin();
    const QPManager& manager = *QPManager::instance;
    const auto isGreen = [&] { return manager.lavaFloors[0]->material.GetTexture("_LavaTex") == manager.greenLava; };

    // Floor 32 is lit and 33 is not yet, so the glow has to follow the player floor by floor. The
    // very next tap, onto 33, turns the lava green.
    ASSERT_TRUE(player.PlayTo(32));
    EXPECT_FALSE(isGreen());
    EXPECT_EQ(manager.pathGenerator->floors[32]->material.color, manager.floorGlow.color);
    EXPECT_NE(manager.pathGenerator->floors[33]->material.color, manager.floorGlow.color);
    player.TapNextFloor();
    EXPECT_TRUE(isGreen());
    EXPECT_TRUE(player.PlayToEnd());
}

TEST(Presentation, TurnsTheLavaGreenOnKeyOneAndStaysInItsModeAfterwards) {
    Driver game({.scene = "scnPresentation"});
    game.StepSeconds(0.5);
    const QPManager& manager = *QPManager::instance;
    EXPECT_NE(manager.lavaFloors[0]->material.GetTexture("_LavaTex"), manager.greenLava);
    game.Tap(Key::Digit1);
    EXPECT_EQ(manager.lavaFloors[0]->material.GetTexture("_LavaTex"), manager.greenLava);
    // Checked right after the key, while the flash is still strong.
    EXPECT_GT(manager.flash->color.a, 0.5f);

    KRVBase::GoToScene("1-1");
    game.StepSeconds(0.5);
    EXPECT_EQ(game.scene(), "1-1");
    // The mode set by the presentation scene has to survive the change to an ordinary level.
    EXPECT_TRUE(GCS::qp);
}

}  // namespace
}  // namespace twofold
