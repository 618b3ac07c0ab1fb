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
    // the way (a packed page too), a refused redirect. Empty when the whole
    // page came, or as much of it as maxBytes lets through; an error status
    // such as 404 is an answer, not a failed transfer.
    std::string error;
    std::string body;  // at most maxBytes, unpacked
};

struct HttpRequest {
    std::string url;
    std::string userAgent;
    int timeoutMs = 10000;
    std::size_t maxBytes = 5'000'000;
};

// Always from the server: no proxy, no cache. A host under ".invalid" never
// resolves, so such a request fails at once without asking the resolver.
// timeoutMs holds for the whole exchange, from the request to the last byte,
// redirects included. A page sent packed (gzip or deflate) is unpacked as it
// comes, and maxBytes counts its unpacked text, so it is cut where the same
// page sent plain would be. However long the page, however far it unpacks,
// no more than maxBytes, a small read buffer and a header of at most 64 KiB
// are ever held in memory; a longer header is a failed transfer.
HttpReply httpGet(const HttpRequest& request);

}  // namespace frb
