/*
 * Runs HttpTransfer against a loopback server and checks the outcome, the error text and what
 * remains on disk. The fixture gives each test its own server and an existing level.zip, so a
 * download has something to lose. A test registers answers under paths and starts a transfer on
 * the address it gets back. Finished then waits for the end before the outcome is read, except in
 * the cancelling test, which ends the transfer itself.
 */
#include <gmock/gmock.h>

#include "platform/system/FolderContents.h"
#include "platform/system/HttpTransfer.h"
#include "support/LoopbackServer.h"
#include "support/Programs.h"
#include "support/TestSupport.h"

namespace twofold {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using test::Eventually;
using Fault = test::LoopbackServer::Answer::Fault;

// Polls until the transfer is done and hands it back. The check is not fatal, so after a timeout
// the caller's own checks still run and show the state reached.
HttpTransfer Finished(HttpTransfer transfer) {
    EXPECT_TRUE(Eventually([&] { return transfer.done(); }));
    return transfer;
}

class HttpTransferTest : public Test {
protected:
    // Listing the whole folder also catches a partial or temporary file left beside the target.
    void ExpectOnlyTheOldFile() {
        EXPECT_EQ(test::ReadFile(file), "old");
        EXPECT_THAT(test::FolderContents(file.parent_path()), ElementsAre("level.zip"));
    }

    test::LoopbackServer server;
    const std::filesystem::path file = test::WriteFile("downloads/level.zip", "old");
};

TEST_F(HttpTransferTest, DownloadsThroughARedirect) {
    // The zero bytes show up any step that treats the body as a C string, and "end" shows that the
    // tail arrived.
    const std::string content = std::string(300'000, '\0') + "end";
    const std::string target = server.Serve("/real", {.body = content});
    const std::string address = server.Serve("/short", {.status = 302, .body = "moved", .location = target});

    // Blanks around the address must be ignored. The limit equals the 300,003 bytes of the body,
    // so a download of exactly maxBytes has to pass.
    const auto transfer = Finished(HttpTransfer::Download(" " + address + "\n", file, {.maxBytes = content.size()}));

    EXPECT_TRUE(transfer.succeeded()) << transfer.error();
    EXPECT_EQ(transfer.progress(), 1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long strings.
    EXPECT_TRUE(test::ReadFile(file) == content);
}

TEST_F(HttpTransferTest, AFailedDownloadTellsWhyAndKeepsTheOldFile) {
    // This file really exists, so the refusal must come from the protocol and not from a missing
    // file.
    const std::string secret = "file://" + test::WriteFile("secret", "secret").string();
    // One byte above the limit of 1000 used below.
    const std::string large(1001, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {server.Address("/absent"), "HTTP 404"},
        {server.Serve("/nowhere", {.status = 302}), "HTTP 302"},
        {server.Serve("/loop", {.status = 302, .location = "/loop"}), "redirects"},
        {server.Serve("/large", {.body = large}), "larger than 1000"},
        {server.Serve("/unannounced", {.body = large, .tellsLength = false}), "larger than 1000"},
        {server.Serve("/cut", {.body = "whole file", .fault = Fault::HangsUp}), "partial"},
        {secret, "protocol"},
        {server.Serve("/to-file", {.status = 302, .location = secret}), "protocol"},
        {server.Serve("/to-ftp", {.status = 302, .location = "ftp://127.0.0.1:1/"}), "protocol"},
        {"", "URL"},
    };
    for (const auto& [address, reason] : cases) {
        SCOPED_TRACE(address);
        const auto transfer = Finished(HttpTransfer::Download(address, file, {.maxBytes = 1000}));
        EXPECT_FALSE(transfer.succeeded());
        EXPECT_THAT(transfer.error(), HasSubstr(reason));
        ExpectOnlyTheOldFile();
    }
}

TEST_F(HttpTransferTest, GivesUpOnASilentServer) {
    const std::string address = server.Serve("/slow", {.body = "whole file", .fault = Fault::Stalls});
    const auto transfer = Finished(HttpTransfer::Download(address, file, {.maxStall = 100ms}));
    EXPECT_THAT(transfer.error(), HasSubstr("stopped answering"));
    ExpectOnlyTheOldFile();
}

TEST_F(HttpTransferTest, ShowsProgressAndCancelsEvenUnderSimulatedTime) {
    BackgroundJobs::SetDeterministic(true);
    const std::string address = server.Serve("/slow", {.body = "whole file", .fault = Fault::Stalls});
    // With a stall limit of an hour, only Cancel can end this transfer within the test.
    auto transfer = HttpTransfer::Download(address, file, {.maxStall = 1h});
    ASSERT_TRUE(Eventually([&] { return transfer.progress() == 0.5f; }));
    EXPECT_FALSE(transfer.done());

    transfer.Cancel();

    // The state must change at once, while the folder is polled below because the partial file may
    // vanish a little later.
    EXPECT_TRUE(transfer.done());
    EXPECT_FALSE(transfer.succeeded());
    ASSERT_TRUE(Eventually([&] { return test::FolderContents(file.parent_path()).size() == 1; }));
    ExpectOnlyTheOldFile();
}

TEST_F(HttpTransferTest, UploadsFieldsInOrderToTheNamedAddressOnly) {
    const std::string address = server.Serve("/submit", {.body = "thanks"});
    // The names are not in alphabetical order, so sorted fields would be noticed. The values cover
    // a line break, quotes, a non-ASCII letter and an empty text.
    const std::vector<FormField> form{{"zeta", "line\r\nbreak \"é\""}, {"alpha", ""}, {"offset", "-12"}};

    EXPECT_TRUE(Finished(HttpTransfer::Upload(address, form)).succeeded());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_THAT(server.requests()[0].FormFields(),
                ElementsAre(Pair("zeta", form[0].value), Pair("alpha", ""), Pair("offset", "-12")));

    // A client that follows a 307 repeats the POST at the new address. The count going from 1 to
    // 2, not 3, shows that the form was not passed on.
    const std::string moved = server.Serve("/moved", {.status = 307, .location = address});
    EXPECT_EQ(Finished(HttpTransfer::Upload(moved, form)).error(), "HTTP 307");
    EXPECT_EQ(server.requests().size(), 2u);
}

}  // namespace
}  // namespace twofold
