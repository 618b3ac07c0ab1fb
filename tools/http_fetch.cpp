// One fetch of the update check's HTTP layer from the command line, for
// measuring how it copes with misbehaving servers:
//   http_fetch URL [TIMEOUT_MS]
#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

#include "platform/Http.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s URL [TIMEOUT_MS]\n", argv[0]);
        return 2;
    }
    frb::HttpRequest req;
    req.url = argv[1];
    req.userAgent = "Wininet Test";
    if (argc > 2) req.timeoutMs = std::atoi(argv[2]);
    QElapsedTimer t;
    t.start();
    const frb::HttpReply r = frb::httpGet(req);
    const qint64 ms = t.elapsed();
    std::printf("elapsed_ms=%lld status=%d timed_out=%d bytes=%zu error=\"%s\" start=\"%.40s\"\n",
                static_cast<long long>(ms), r.status, r.timedOut ? 1 : 0, r.body.size(), r.error.c_str(),
                r.body.c_str());
    return 0;
}
