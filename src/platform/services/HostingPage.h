// The web page around a browser build, and the game portal that serves it. A desktop program has none.
#pragma once

#include <functional>
#include <string_view>

#include "platform/system/Json.h"

namespace twofold {

class HostingPage {
public:
    // Null unless a host has installed one.
    static inline HostingPage* current = nullptr;

    virtual void Evaluate(std::string_view script) = 0;
    // The arguments travel as values, never as script.
    virtual void Call(std::string_view function, const JsonArray& arguments) = 0;
    // Lets the page send texts to the game under these two names.
    virtual void Listen(std::string_view object, std::string_view method,
                        std::function<void(std::string_view)> listener) = 0;

    // Both start requests to the portal and return at once.
    virtual void ConnectToPortal() = 0;
    virtual void RequestMedalList() = 0;

protected:
    ~HostingPage() = default;
};

}  // namespace twofold
