#pragma once
// One HTTP GET that waits in the game clock's nested loop, so the window
// keeps repainting: woken by the reply or by the time limit, never polled.
#include <string>

namespace frb {

struct HttpReply {
    bool connected = false;  // a response came, whatever its status
    bool timedOut = false;
    // The program is ending: the caller must not touch any window.
    bool stopping = false;
    int status = 0;
    std::string error;  // empty when the request went through
    std::string body;   // at most maxBytes
};

struct HttpRequest {
    std::string url;
    std::string userAgent;
    int timeoutMs = 10000;
    std::size_t maxBytes = 5'000'000;
};

// Always from the server: no proxy, no cache. A host under ".invalid" never
// resolves, so such a request fails at once without asking the resolver.
HttpReply httpGet(const HttpRequest& request);

}  // namespace frb
