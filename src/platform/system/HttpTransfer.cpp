/*
 * Runs one libcurl transfer on a background job and reports on it through a shared Status. The job
 * builds a Worker, which configures its handles, drives the transfer in short steps, judges the
 * outcome and only then commits the downloaded file. Failures inside the job are exceptions, whose
 * text becomes the error in Status before the done flag is set. The owner's methods read that
 * Status without waiting, and an empty work_ means cancelled whatever the job still does.
 */
#include "platform/system/HttpTransfer.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "platform/system/Strings.h"

namespace twofold {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* WEB_PROTOCOLS = "http,https";
constexpr const char* CANCELLED = "Cancelled";
constexpr long MAX_REDIRECTS = 10;
// The longest sleep between two looks at the stop token and the stall limit.
constexpr int POLL_INTERVAL_MS = 20;

}  // namespace

// Download fills in the file and Upload the form; Run tells the two apart by whether there is a
// file.
struct HttpTransfer::Request {
    std::string address;
    HttpLimits limits;
    std::optional<std::filesystem::path> file;  // empty for an upload
    std::vector<FormField> form;
};

// Written by the job and read by the owner, hence the atomics. Both hold it by shared pointer, so
// it lasts as long as either needs it.
struct HttpTransfer::Status {
    std::atomic<std::uint64_t> receivedBytes = 0;
    std::atomic<std::int64_t> expectedBytes = 0;
    std::string error;  // belongs to the worker until `done` is set
    std::atomic<bool> done = false;
};

class HttpTransfer::Worker {
public:
    Worker(const Request& request, Status& status) : request_(request), status_(status) {}
    // The easy handle must leave the multi handle before either is cleaned up, and the members are
    // destroyed only after this body.
    ~Worker() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    // Throws the reason for a failure.
    void Run(const std::stop_token& stop) {
        if (!easy_ || !multi_) throw std::runtime_error("The network cannot be used");
        Configure();
        if (request_.file) {
            ConfigureDownload();
        } else {
            ConfigureUpload();
        }
        Transfer(stop);
        // Commit comes after this check, so that a failed or cancelled download leaves the old
        // file untouched and its temporary file is removed.
        CheckOutcome();
        if (file_) file_->Commit();
    }

private:
    // A restriction that did not take hold must not go unnoticed.
    template <typename Value>
    void Set(CURLoption option, Value value) {
        // The option function is variadic and converts nothing, so the value must already have the
        // type that curl reads: 1L rather than 1, and curl_off_t for sizes.
        const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    void Configure() {
        // curl copies the text, so the temporary string may go right after the call.
        Set(CURLOPT_URL, std::string(Strings::Trim(request_.address)).c_str());
        Set(CURLOPT_DEFAULT_PROTOCOL, "https");
        Set(CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
        // Without this limit a redirect could lead to a protocol that the first address may not
        // use.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
        Set(CURLOPT_USERAGENT, "TwofoldOrbit");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_FAILONERROR, 1L);
        // Lets curl refuse early when the server announces too large a size. Receive counts the
        // bytes as well, for a size that was not announced.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.limits.maxBytes));
        Set(CURLOPT_WRITEFUNCTION, &Worker::OnReceive);
        Set(CURLOPT_WRITEDATA, this);
    }

    void ConfigureDownload() {
        // Opens the temporary file before anything is sent, so a destination that cannot be
        // written fails without network traffic.
        file_.emplace(*request_.file);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }

    void ConfigureUpload() {
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormField& field : request_.form) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, field.name.c_str());
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        Set(CURLOPT_MIMEPOST, form_.get());
    }

    void Transfer(const std::stop_token& stop) {
        curl_multi_add_handle(multi_.get(), easy_.get());
        for (int running = 1; running > 0;) {
            const CURLMcode code = curl_multi_perform(multi_.get(), &running);
            if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
            // Checked after every step, even the last, so a stop that arrives by then prevents the
            // commit.
            if (stop.stop_requested()) throw std::runtime_error(CANCELLED);
            WatchProgress();
            if (running > 0) curl_multi_poll(multi_.get(), nullptr, 0, POLL_INTERVAL_MS, nullptr);
        }
    }

    void WatchProgress() {
        status_.expectedBytes = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // Bytes in both directions count as movement, so a long upload is not taken for a stall
        // while the answer is still empty.
        const std::uint64_t moved = status_.receivedBytes + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        if (moved != movedBytes_) {
            movedBytes_ = moved;
            lastMovement_ = Clock::now();
        } else if (Clock::now() - lastMovement_ > request_.limits.maxStall) {
            throw std::runtime_error("The server stopped answering");
        }
    }

    void CheckOutcome() {
        // Goes first, because curl itself would report only a general write error for an exception
        // caught in OnReceive.
        if (receiveFailure_) std::rethrow_exception(receiveFailure_);
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi_.get(), &queued);
        const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_FILESIZE_EXCEEDED) throw TooLarge();
        // An HTTP error passes through here, so that the message below can give its number.
        if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) throw std::runtime_error(curl_easy_strerror(code));
        const long answer = Info<long>(CURLINFO_RESPONSE_CODE);
        // Redirects are not followed for an upload, so a 302 gives 302 / 100 = 3 and fails as
        // "HTTP 302".
        if (answer / 100 != 2) throw std::runtime_error(fmt::format("HTTP {}", answer));
    }

    // An exception must not pass through the C library; it waits in receiveFailure_.
    static std::size_t OnReceive(char* bytes, std::size_t, std::size_t count, void* self) {
        // The unnamed parameter is the element size, which curl documents as always 1; count is
        // therefore the number of bytes.
        auto& worker = *static_cast<Worker*>(self);
        try {
            worker.Receive({bytes, count});
            return count;
        } catch (...) {
            worker.receiveFailure_ = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void Receive(std::string_view bytes) {
        // Tested before the append, so the file never grows past the limit. An answer of exactly
        // maxBytes still passes.
        if (status_.receivedBytes + bytes.size() > request_.limits.maxBytes) throw TooLarge();
        if (file_) file_->Append(bytes);
        status_.receivedBytes += bytes.size();
    }

    std::runtime_error TooLarge() const {
        return std::runtime_error(fmt::format("The answer is larger than {} bytes", request_.limits.maxBytes));
    }

    template <typename T>
    T Info(CURLINFO which) const {
        T value = 0;
        curl_easy_getinfo(easy_.get(), which, &value);
        return value;
    }

    // Both referents belong to the job, which outlives the Worker.
    const Request& request_;
    Status& status_;
    std::optional<PendingFile> file_;
    std::exception_ptr receiveFailure_;
    std::uint64_t movedBytes_ = 0;
    Clock::time_point lastMovement_ = Clock::now();
    // Declared before the easy handle and so destroyed after it, as that handle refers to the
    // form.
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form_{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
};

HttpTransfer HttpTransfer::Download(std::string address, std::filesystem::path file, HttpLimits limits) {
    return HttpTransfer({.address = std::move(address), .limits = limits, .file = std::move(file)});
}

HttpTransfer HttpTransfer::Upload(std::string address, std::vector<FormField> form, HttpLimits limits) {
    return HttpTransfer({.address = std::move(address), .limits = limits, .form = std::move(form)});
}

// The outcome travels through Status rather than the job: under simulated time a job is waited for, and a server that
// says nothing would then hold up the frame.
HttpTransfer::HttpTransfer(Request request) : status_(std::make_shared<Status>()) {
    work_.emplace([request = std::move(request), status = status_](const std::stop_token& stop) {
        // A static local is initialized once even when several jobs start together; the others
        // wait for it.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        try {
            Worker(request, *status).Run(stop);
        } catch (const std::exception& failure) {
            status->error = failure.what();
        }
        // Set last, so whoever sees it true can read the finished error text.
        status->done = true;
    });
}

bool HttpTransfer::done() const {
    return !work_ || status_->done;
}

bool HttpTransfer::succeeded() const {
    return done() && error().empty();
}

std::string HttpTransfer::error() const {
    // Asked before Status, so a cancelled transfer keeps this answer even if its job ends later.
    if (!work_) return CANCELLED;
    return status_->done ? status_->error : "";
}

std::uint64_t HttpTransfer::receivedBytes() const {
    return status_->receivedBytes;
}

float HttpTransfer::progress() const {
    if (succeeded()) return 1;
    // Not positive while the size is unknown, which gives 0. With 512 of 2048 bytes received the
    // result is 0.25.
    const std::int64_t expected = status_->expectedBytes;
    return expected > 0 ? std::min(1.0f, static_cast<float>(receivedBytes()) / static_cast<float>(expected)) : 0;
}

void HttpTransfer::Cancel() {
    // The check keeps the result of a finished transfer from turning into "Cancelled".
    if (!done()) work_.reset();
}

}  // namespace twofold
