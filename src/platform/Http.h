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
    // Why the transfer failed: no connection, a page cut off or garbled on
    // the way, a refused redirect. Empty when the whole page came, or as
    // much of it as maxBytes lets through; an error status such as 404 is
    // an answer, not a failed transfer.
    std::string error;
    std::string body;  // at most maxBytes
};

struct HttpRequest {
    std::string url;
    std::string userAgent;
    int timeoutMs = 10000;
    std::size_t maxBytes = 5'000'000;
};

// Always from the server: no proxy, no cache. A host under ".invalid" never
// resolves, so such a request fails at once without asking the resolver.
// However long the page, no more than maxBytes and a small read buffer are
// ever held in memory.
HttpReply httpGet(const HttpRequest& request);

}  // namespace frb
