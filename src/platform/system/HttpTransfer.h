// One download or upload, over http or https only. It runs on a thread of its own; no call here ever waits:
//
//     auto transfer = HttpTransfer::Download(address, path);
//     while (!transfer.done()) co_await NextFrame();
//     if (!transfer.succeeded()) Show(transfer.error());
//
// Dropping a transfer cancels it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/BackgroundJob.h"
#include "platform/system/Files.h"

namespace twofold {

struct HttpLimits {
    std::uint64_t maxBytes = 1024 * Files::MEBIBYTE;  // of the answer
    std::chrono::milliseconds maxStall{30'000};       // without a byte of content moving
};

struct FormField {
    std::string name;
    std::string value;
};

class HttpTransfer {
public:
    // Follows redirects. The file is created or replaced only when all of it has arrived.
    static HttpTransfer Download(std::string address, std::filesystem::path file, HttpLimits limits = {});
    // Posts a multipart form, to this address and no other: a redirect is a failure. The answer's content is dropped.
    static HttpTransfer Upload(std::string address, std::vector<FormField> form, HttpLimits limits = {});

    bool done() const;
    bool succeeded() const;
    // Why it failed, fit to be shown; empty while it runs and after success.
    std::string error() const;

    std::uint64_t receivedBytes() const;
    // From 0 to 1; stays 0 until the end when the server does not tell the size.
    float progress() const;

    // It is done, and has failed, at once. Does nothing to a transfer that is done already.
    void Cancel();

private:
    struct Request;
    struct Status;
    class Worker;

    explicit HttpTransfer(Request request);

    std::shared_ptr<Status> status_;
    std::optional<BackgroundWork> work_;  // empty once cancelled
};

}  // namespace twofold
