// A real HTTP server on a free loopback port, answering one request at a time on a thread of its own.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace twofold::test {

class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
        bool tellsLength = true;
        // Sends only half of the body, then either hangs up or stays silent until the client does.
        enum class Fault { None, HangsUp, Stalls } fault = Fault::None;
    };

    struct Request {
        std::string method;
        std::string path;
        std::string headers;
        std::string body;

        // The names and values of a multipart form, in order.
        std::vector<std::pair<std::string, std::string>> FormFields() const;
    };

    LoopbackServer();
    ~LoopbackServer();

    // Sets the answer for a path, such as "/level.zip", and returns its address. Other paths answer 404.
    std::string Serve(const std::string& path, Answer answer);
    std::string Address(std::string_view path = "") const;

    std::vector<Request> requests() const;

private:
    void AnswerClient(int client, const std::stop_token& stop);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Request> requests_;
    std::jthread thread_;
};

}  // namespace twofold::test
