// The platform layer: waits and the clock, the players, the screen stack's
// activation rule, image buttons and the panel.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>

#include <cmath>
#include <fstream>
#include <string>

#include "PageServer.h"
#include "ScreenTestSupport.h"
#include "platform/Clock.h"
#include "platform/FrameProbe.h"
#include "platform/Http.h"
#include "platform/Media.h"
#include "platform/Pictures.h"
#include "platform/Screen.h"
#include "platform/ScreenStack.h"
#include "platform/Sprites.h"
#include "state/GameState.h"
#include "state/SettingsFile.h"

namespace frb {
namespace {

using test::darkestOnWhite;
using test::sendMouse;
using test::settle;

// ---------- HTTP ----------

TEST(HttpTest, OnlyABrokenTransferIsAnErrorNotAnErrorStatusNorTheSizeCap) {
    // Each row gives what the server sends: a status, a body, and a promised Content-Length (-1
    // keeps the body's own length). It also gives the byte cap and the expected outcome. With a
    // promise of 1000 but a shorter body, the server closes early, so the transfer is broken: an
    // error is expected, yet the bytes read so far are kept. The last row sends 300,000 bytes
    // under a cap of 1000 and expects exactly 1000 bytes with no error.
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        int promised;  // Content-Length; -1 the body's own
        std::size_t maxBytes;
        bool error;
        std::string bodyRead;
    } cases[] = {
        {"whole page", 200, "FRB.exe Version 2.0.134", -1, 5'000'000, false, "FRB.exe Version 2.0.134"},
        {"cut off after the marker", 200, "FRB.exe Version 2.0.100", 1000, 5'000'000, true,
         "FRB.exe Version 2.0.100"},
        {"cut off empty", 200, "", 1000, 5'000'000, true, ""},
        {"404 answer", 404, "404 Not Found", -1, 5'000'000, false, "404 Not Found"},
        {"500 answer", 500, "kaputt", -1, 5'000'000, false, "kaputt"},
        {"stopped at the cap", 200, QByteArray(300'000, 'a'), -1, 1000, false, std::string(1000, 'a')},
    };
    // Each case gets its own server, so no state from one case reaches the next.
    for (const Case& c : cases) {
        test::PageServer server(c.status, c.body, test::PageServer::Mode::Answers, c.promised);
        HttpRequest req;
        req.url = server.url();
        req.userAgent = "Wininet Test";
        // Only the last row's cap of 1000 is below its body size; every other row's cap is far
        // above it.
        req.maxBytes = c.maxBytes;
        const HttpReply r = httpGet(req);
        // The server always answers here, so each case must be connected and not timed out.
        EXPECT_TRUE(r.connected) << c.name;
        EXPECT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        // Only whether an error text exists is compared, not its wording. A whole 404 or 500
        // answer counts as no error, because only a broken transfer is one.
        EXPECT_EQ(!r.error.empty(), c.error) << c.name << ": " << r.error;
        EXPECT_EQ(r.body, c.bodyRead) << c.name;
    }
}

// The page text serves as the expected body of the packed, chunked and redirected replies below.
const QByteArray kPage = "FRB.exe Version 2.0.135";

// A response of status 200 with the given header lines and no length.
QByteArray ok(const QByteArray& fields) { return "HTTP/1.1 200 OK\r\n" + fields + "Connection: close\r\n\r\n"; }
// Appends a Content-Length equal to the body's size, so the reply ends by length rather than by
// the close. For example, the 23-byte page gives "Content-Length: 23".
QByteArray okWithLength(const QByteArray& fields, const QByteArray& body) {
    return ok(fields + "Content-Length: " + QByteArray::number(body.size()) + "\r\n") + body;
}
// Frames data as one chunk of chunked transfer coding: the size in hex, CRLF, the data, CRLF. For
// example, 16 bytes give the size line "10".
QByteArray chunk(const QByteArray& data) { return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n"; }

// Each case sends a raw reply as is. The reading must undo chunking and gzip or deflate packing.
// It must reject a bad chunk size, a missing gzip trailer, a wrong checksum, unpacked text
// labelled as gzip and an encoding never requested. In those cases the body keeps only what was
// decoded before the fault.
TEST(HttpTest, ChunkedAndPackedPagesAreReadAsTheirText) {
    const QByteArray gz = test::packed(kPage);
    // Packs small, but unpacks to 300,023 bytes, far past the cap of 1000 used with it.
    const QByteArray longPage = kPage + QByteArray(300'000, 'a');
    // In a gzip stream the last 8 bytes are the CRC-32 and then the length. Byte size-6 lies
    // inside the CRC, so flipping it spoils only the checksum while the data still inflates.
    QByteArray badSum = gz;
    badSum[badSum.size() - 6] = static_cast<char>(badSum[badSum.size() - 6] ^ 0x55);
    const QByteArray chunked = "Transfer-Encoding: chunked\r\n";
    // A status of 0 means no status line was ever read. The "chunked" row's size line "10;x=y"
    // carries an extension and its end has a trailer line: both must be skipped. " Version
    // 2.0.135" is 16 bytes, hence size 10 hex.
    struct Case {
        const char* name;
        QByteArray response;
        std::size_t maxBytes;
        int status;
        bool error;
        std::string bodyRead;
    } cases[] = {
        {"chunked", ok(chunked) + "7\r\nFRB.exe\r\n10;x=y\r\n Version 2.0.135\r\n0\r\nX-Nach: 1\r\n\r\n", 5'000'000,
         200, false, kPage.toStdString()},
        {"chunked, cut off before the last chunk", ok(chunked) + "7\r\nFRB.exe\r\n", 5'000'000, 200, true, "FRB.exe"},
        {"chunk size not a number", ok(chunked) + "zz\r\nFRB.exe\r\n0\r\n\r\n", 5'000'000, 200, true, ""},
        {"gzip", okWithLength("Content-Encoding: gzip\r\n", gz), 5'000'000, 200, false, kPage.toStdString()},
        {"deflate", okWithLength("Content-Encoding: deflate\r\n", test::packed(kPage, false)), 5'000'000, 200, false,
         kPage.toStdString()},
        {"gzip in chunks",
         ok(chunked + "Content-Encoding: gzip\r\n") + chunk(gz.left(9)) + chunk(gz.mid(9)) + "0\r\n\r\n",
         5'000'000, 200, false, kPage.toStdString()},
        // Counted unpacked, and stopped there like a plain page.
        {"gzip past the cap", okWithLength("Content-Encoding: gzip\r\n", test::packed(longPage)), 1000, 200, false,
         longPage.left(1000).toStdString()},
        {"gzip without its end", okWithLength("Content-Encoding: gzip\r\n", gz.chopped(8)), 5'000'000, 200, true,
         kPage.toStdString()},
        {"gzip with a wrong checksum", okWithLength("Content-Encoding: gzip\r\n", badSum), 5'000'000, 200, true,
         kPage.toStdString()},
        {"plain text sent as gzip", okWithLength("Content-Encoding: gzip\r\n", kPage), 5'000'000, 200, true, ""},
        {"a packing never asked for", okWithLength("Content-Encoding: br\r\n", kPage), 5'000'000, 200, true, ""},
        {"100 Continue first", "HTTP/1.1 100 Continue\r\n\r\n" + okWithLength("", kPage), 5'000'000, 200, false,
         kPage.toStdString()},
        {"read to the close, LF line ends", "HTTP/1.0 200 OK\nContent-Type: text/html\n\n" + kPage, 5'000'000, 200,
         false, kPage.toStdString()},
        {"not HTTP", "SSH-2.0-Server\r\n\r\n", 5'000'000, 0, true, ""},
        {"closed without an answer", "", 5'000'000, 0, true, ""},
    };
    // The server is given a list holding this one raw reply.
    for (const Case& c : cases) {
        test::PageServer server({c.response});
        HttpRequest req;
        req.url = server.url();
        req.maxBytes = c.maxBytes;
        const HttpReply r = httpGet(req);
        EXPECT_EQ(r.status, c.status) << c.name;
        // A reply without a status line counts as never connected: status 0 goes with connected
        // false.
        EXPECT_EQ(r.connected, c.status > 0) << c.name;
        EXPECT_FALSE(r.timedOut) << c.name;
        EXPECT_EQ(!r.error.empty(), c.error) << c.name << ": " << r.error;
        EXPECT_EQ(r.body, c.bodyRead) << c.name;
    }
}

// A redirect must be followed to its target. An endless one must end with an error, and one with
// no target is taken as the final answer.
TEST(HttpTest, RedirectsAreFollowedButNotForever) {
    // The 5-byte body "moved" of this 302 must be dropped once the redirect is followed.
    const QByteArray moved = "HTTP/1.1 302 Found\r\nLocation: /frb/neu.php\r\nContent-Length: 5\r\n\r\nmoved";
    // A 301 with only this answer on offer: following it cannot reach a page. The client must stop
    // with status 301 and an error, after at most 20 requests.
    const QByteArray loop = "HTTP/1.1 301 Moved\r\nLocation: /frb/download.php\r\nContent-Length: 0\r\n\r\n";
    // A 302 without a Location header has nowhere to go, so its own body is the result and no
    // error is reported.
    const QByteArray nowhere = "HTTP/1.1 302 Found\r\nContent-Length: 5\r\n\r\nmoved";
    struct Case {
        const char* name;
        std::vector<QByteArray> responses;
        int status;
        bool error;
        std::string bodyRead;
    } cases[] = {
        {"to another page", {moved, okWithLength("", kPage)}, 200, false, kPage.toStdString()},
        {"without end", {loop}, 301, true, ""},
        // An answer of its own, judged like any other page.
        {"without a target", {nowhere}, 302, false, "moved"},
    };
    for (const Case& c : cases) {
        test::PageServer server(c.responses);
        HttpRequest req;
        req.url = server.url();
        const HttpReply r = httpGet(req);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(!r.error.empty(), c.error) << c.name << ": " << r.error;
        EXPECT_EQ(r.body, c.bodyRead) << c.name;
        // This bound holds for every case, the endless redirect included.
        EXPECT_LE(server.requests(), 20) << c.name;
        // With two answers queued there must be exactly two requests, and the second (index 1)
        // must ask for the Location path on the same server.
        if (c.responses.size() > 1) {
            ASSERT_EQ(server.requests(), 2) << c.name;
            EXPECT_TRUE(server.request(1).startsWith("GET /frb/neu.php HTTP/1.1\r\n")) << c.name;
        }
    }
}

// Returns the number after a field of Linux's /proc/self/status, in kB. rfind(field, 0) == 0 is a
// prefix test. std::stol skips the leading blanks and stops at " kB". The result is -1 if no line
// starts with the field or the file cannot be read.
long statusKb(const char* field) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
    return -1;
}

// A page that never ends, plain or as a gzip flood, must stop at exactly 5,000,000 bytes with no
// error and no timeout. Resident memory must stay within a bound although the sender far outruns
// the reader.
TEST(HttpTest, AnEndlessPageStopsAtTheCapWithoutFillingMemory) {
    // A few kilobytes of this unpack to gigabytes.
    const test::GzipFlood flood = test::gzipFlood(kPage.toStdString() + " ");
    // Joins 64 copies of the flood's block into one string for the endless server to send.
    std::string blocks;
    for (int i = 0; i < 64; ++i) blocks += flood.block;
    struct Case {
        const char* name;
        test::Endless what;
        std::string start;
    } cases[] = {
        {"plain", {}, "xxxxxxxx"},
        {"gzip", {"HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" + flood.start, blocks},
         kPage.toStdString() + "    "},
    };
    for (const Case& c : cases) {
        test::EndlessPage server(c.what);
        ASSERT_TRUE(server.listening()) << c.name;
        // The peak is counted from here on.
        ASSERT_TRUE(std::ofstream("/proc/self/clear_refs") << "5") << "the peak memory cannot be reset";
        // Resident size before the exchange, the baseline for the memory bound.
        const long before = statusKb("VmRSS:");
        // Once the page flows, the interface thread is busy for a while
        // (painting, say) and takes nothing, while the network could go on
        // delivering at full speed.
        QTimer busy;
        // Every millisecond the timer checks whether 1 MiB (1 << 20 = 1,048,576 bytes) has been
        // sent. It then stops itself, so it fires at most once after that, and spins the thread
        // for 400 ms. Meanwhile httpGet's loop cannot read while data keeps arriving.
        busy.setInterval(1);
        QObject::connect(&busy, &QTimer::timeout, [&] {
            if (server.sent() < (1 << 20)) return;
            busy.stop();
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 400) {
            }
        });
        busy.start();
        HttpRequest req;
        req.url = server.url();
        req.userAgent = "Wininet Test";
        req.maxBytes = 5'000'000;
        // Far beyond the test's patience: the page must end at the cap.
        req.timeoutMs = 60'000;
        const HttpReply r = httpGet(req);
        // Stops the timer in case the page ended before 1 MiB was sent.
        busy.stop();
        // VmHWM is the peak resident size since the reset above, in kB.
        const long peak = statusKb("VmHWM:");
        ASSERT_GT(before, 0);
        EXPECT_EQ(r.status, 200) << c.name;
        EXPECT_TRUE(r.error.empty()) << c.name << ": " << r.error;
        EXPECT_FALSE(r.timedOut) << c.name;
        // Stopping at the cap is not an error: the body is exactly the cap and must begin with the
        // expected start.
        EXPECT_EQ(r.body.size(), 5'000'000u) << c.name;
        // The bound below is 24 × 1024 kB = 24 MiB above the baseline, whatever the server sent.
        EXPECT_EQ(r.body.substr(0, c.start.size()), c.start) << c.name;
        // The page itself, twice over for copies, and room for the loop's own
        // needs; the server may well have sent much more by then.
        EXPECT_LT(peak - before, 24 * 1024) << c.name << ": kB above the start; " << server.sent() << " bytes sent";
    }
}

// The time limit counts from the request, so a slow trickle of bytes cannot stretch it. A head
// that grows without end must be refused on its own.
TEST(HttpTest, TheTimeLimitHoldsForTheWholeExchange) {
    std::string flood;
    // 4096 header lines with no blank line, tens of kilobytes of a head that never ends.
    for (int i = 0; i < 4096; ++i) flood += "X-Zeile: " + std::to_string(i) + "\r\n";
    struct Case {
        const char* name;
        test::Endless what;
        int timeoutMs;
        bool timedOut;
    } cases[] = {
        // Bytes keep coming, a few at a time, for eight seconds: the limit
        // counts from the request, not from the last byte or the body's first.
        {"header lines, slowly", {"HTTP/1.1 200 OK\r\n", "X-Zeile: 1\r\n", 20, 400}, 1000, true},
        {"a page, slowly", {"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + kPage.toStdString(), "x", 20, 400},
         1000, true},
        // A head that never ends is given up long before any limit.
        {"header lines without end, at full speed", {"HTTP/1.1 200 OK\r\n", flood}, 60'000, false},
    };
    // Every case must end with an error and connected false. This holds even when a full head with
    // status 200 arrived before the timeout.
    for (const Case& c : cases) {
        test::EndlessPage server(c.what);
        ASSERT_TRUE(server.listening()) << c.name;
        HttpRequest req;
        req.url = server.url();
        req.timeoutMs = c.timeoutMs;
        QElapsedTimer t;
        t.start();
        const HttpReply r = httpGet(req);
        const qint64 took = t.elapsed();
        EXPECT_EQ(r.timedOut, c.timedOut) << c.name << ": " << r.error;
        EXPECT_FALSE(r.error.empty()) << c.name;
        EXPECT_FALSE(r.connected) << c.name;
        // A timed-out exchange must last at least the limit and end within 3 seconds after it. The
        // head-flood case has a 60-second limit, so it must end for another reason with timedOut
        // false.
        if (c.timedOut) {
            EXPECT_GE(took, c.timeoutMs) << c.name;
            EXPECT_LT(took, c.timeoutMs + 3000) << c.name;
        }
    }
}

// ---------- Clock and waits ----------

TEST(Wait, ReturnsWhenAQueuedEventSetsTheFlag) {
    // checks counts how often waitUntil evaluates its condition.
    bool flag = false;
    int checks = 0;
    // A zero-delay timer queues the callback. It sets the flag and calls wakeWaiters so the
    // sleeping wait looks at its condition again.
    QTimer::singleShot(0, [&] {
        flag = true;
        wakeWaiters();
    });
    waitUntil([&] {
        ++checks;
        return flag;
    });
    EXPECT_TRUE(flag);
    // Woken by the event: one look before, one after.
    EXPECT_LE(checks, 3);
}

// A wait sleeps until it is woken: no spinning and no timer looking at the
// flag in between, on real time as on virtual time.
TEST(Wait, SleepsUntilWokenWithoutLookingInBetween) {
    // Both runs must show the same sleeping behaviour. Virtual time is switched on before the loop
    // ends, because the ClockTest cases assert it.
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant ? "virtual time" : "real time");
        Clock::setInstant(instant);
        bool flag = false;
        int checks = 0;
        QElapsedTimer waited;
        waited.start();
        // On virtual time too, the wait lasts for this real 150 ms timer: the wall-clock check
        // allows 10 ms of timer slack.
        QTimer::singleShot(150, [&] {
            flag = true;
            wakeWaiters();
        });
        waitUntil([&] {
            ++checks;
            return flag;
        });
        EXPECT_TRUE(flag);
        EXPECT_GE(waited.elapsed(), 140);
        EXPECT_LE(checks, 2) << "only the first look and the one after the wake-up";
    }
    // Leaves virtual time on, as other tests expect.
    Clock::setInstant(true);
}

// The outer callback runs its own wait inside the event loop. The outer flag is set only after the
// inner wait returns, so the outer wait must not end before innerDone. The inner wakeWaiters also
// wakes the outer wait, which must then go back to sleep on its false flag.
TEST(Wait, NestedWaitsEachEndOnTheirOwnFlag) {
    bool inner = false, outer = false, innerDone = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            inner = true;
            wakeWaiters();
        });
        waitUntil([&] { return inner; });
        innerDone = true;
        outer = true;
        wakeWaiters();
    });
    waitUntil([&] { return outer; });
    EXPECT_TRUE(innerDone);
}

// On virtual time a sleep moves Clock::now by exactly its length and still runs the events already
// queued.
TEST(ClockTest, InstantSleepAdvancesVirtualTimeAndRunsPendingEvents) {
    ASSERT_TRUE(Clock::instant());
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const auto before = Clock::now();
    Clock::sleepMs(3000);
    EXPECT_EQ(Clock::now() - before, 3000);
    EXPECT_TRUE(ran);
}

// A real sleep lasts at least its length by Clock::now and runs the event loop meanwhile, so a 5
// ms timer fires inside it. Virtual time is restored before the checks.
TEST(ClockTest, RealSleepKeepsTheLoopRunningForItsLength) {
    Clock::setInstant(false);
    bool ran = false;
    QTimer::singleShot(5, [&] { ran = true; });
    const auto before = Clock::now();
    Clock::sleepMs(40);
    const auto slept = Clock::now() - before;
    Clock::setInstant(true);
    EXPECT_GE(slept, 40);
    EXPECT_TRUE(ran);
}

// The match's pauses are seconds long: a coarse timer would end them up to
// 5 % early or late. What counts is what the event dispatcher was given.
TEST(ClockTest, RealSleepEndsOnAPreciseTimer) {
    // During the sleep, a zero-delay callback asks the event dispatcher how the sleep's own timer
    // was registered. registeredTimers takes a non-const QObject*, hence the const_cast.
    Clock::setInstant(false);
    QList<QAbstractEventDispatcher::TimerInfo> registered;
    bool looked = false;
    QTimer::singleShot(0, [&] {
        looked = true;
        if (const QTimer* t = Clock::runningSleep())
            registered = QAbstractEventDispatcher::instance()->registeredTimers(const_cast<QTimer*>(t));
    });
    Clock::sleepMs(60);
    const QTimer* afterwards = Clock::runningSleep();
    // Restored before the ASSERTs, which would otherwise leave real time on for later tests when
    // they fail.
    Clock::setInstant(true);
    ASSERT_TRUE(looked);
    ASSERT_EQ(registered.size(), 1);
    EXPECT_EQ(registered[0].timerType, Qt::PreciseTimer);
    EXPECT_EQ(registered[0].interval, 60);
    EXPECT_EQ(afterwards, nullptr) << "the sleep's timer is gone with the sleep";
}

// Two timers on virtual time tick in the order of their deadlines, each at
// its own deadline, whether a sleep passes them or a wait needs them.
TEST(ClockTest, TimersOnVirtualTimeTickInDeadlineOrder) {
    // minute wakes waiters at each tick. crowd sets its own interval to 0 from inside its
    // callback, so it ticks once only.
    ASSERT_TRUE(Clock::instant());
    std::vector<std::pair<char, std::int64_t>> ticks;
    const std::int64_t t0 = Clock::now();
    ClockTimer minute([&] {
        ticks.push_back({'m', Clock::now() - t0});
        wakeWaiters();
    });
    ClockTimer crowd([&] {
        ticks.push_back({'c', Clock::now() - t0});
        crowd.setInterval(0);
    });
    minute.setInterval(1000);
    crowd.setInterval(2500);
    Clock::sleepMs(3200);
    // Sleeping 3200 ms from t0 must pass the deadlines in order: minute at 1000, 2000 and 3000 and
    // crowd at 2500, each stamped with its own deadline rather than the sleep's end.
    const std::vector<std::pair<char, std::int64_t>> want = {{'m', 1000}, {'m', 2000}, {'c', 2500}, {'m', 3000}};
    EXPECT_EQ(ticks, want);
    EXPECT_EQ(Clock::now() - t0, 3200);

    // Nobody sleeps: the wait itself moves the time on to the next tick.
    ticks.clear();
    // At 3200 no one sleeps. The wait must move virtual time to minute's next deadline, 4000,
    // whose wakeWaiters ends the wait.
    waitUntil([&] { return !ticks.empty(); });
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks[0].second, 4000);

    // Interval 0 stops the timer: 5000 ms of sleep give no tick.
    minute.setInterval(0);
    ticks.clear();
    Clock::sleepMs(5000);
    EXPECT_TRUE(ticks.empty()) << "a stopped timer stays silent";
    // The new interval counts from now: no tick after 299 ms, exactly one at 300.
    minute.setInterval(300);
    Clock::sleepMs(299);
    EXPECT_TRUE(ticks.empty()) << "a new interval counts from when it is set";
    Clock::sleepMs(1);
    EXPECT_EQ(ticks.size(), 1u);
    minute.setInterval(0);
}

// A shot of 45 frames lasts its nominal length however late each sleep
// wakes, as long as no wake-up is later than a frame.
TEST(ClockTest, PacerKeepsAShotAtItsNominalLengthWithLateWakeUps) {
    // Pacer(14) charges 14 µs for each counted yield. 45 waits of 5001 yields cost 45 × 5001 × 14
    // = 3,150,630 µs, read as 3150 ms. Sleeps up to 69 ms late before each wait, short of a 70.014
    // ms frame, must not add to that total.
    ASSERT_TRUE(Clock::instant());
    struct Case {
        const char* name;
        std::vector<int> lateMs;  // repeated over the frames
    } cases[] = {
        {"on time", {0}},
        {"a little late every time", {1}},
        {"late by turns", {0, 3, 1, 7}},
        {"nearly a frame late", {69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pacer pacer(14);
        pacer.restart();
        const std::int64_t t0 = Clock::now();
        for (int f = 0; f < 45; ++f) {
            // The first frame has no late wake-up. Later frames take the lateness pattern in turn
            // by index modulo its length.
            if (f > 0) Clock::sleepMs(c.lateMs[static_cast<std::size_t>(f) % c.lateMs.size()]);
            pacer.wait(5001);
        }
        EXPECT_EQ(Clock::now() - t0, 3150) << "45 frames of 5001 yields at 14 us";
    }
}

// Counted yields cost a fixed slice each, fractions carried on; a step that
// starts late waits its own share and no less.
TEST(ClockTest, PacerSpendsAFixedSliceForEachYield) {
    // After the 3150 ms run, a one-second hold-up must not be paid back. The next wait(1001) still
    // costs its own 1001 × 14 µs = 14.014 ms, read as 14, neither skipped nor shortened.
    ASSERT_TRUE(Clock::instant());
    Pacer pacer(14);
    pacer.restart();
    const std::int64_t t0 = Clock::now();
    for (int f = 0; f < 45; ++f) pacer.wait(5001);
    EXPECT_EQ(Clock::now() - t0, 3150) << "45 frames of 5001 yields at 14 us";
    Clock::sleepMs(1000);  // something held the loop up
    const std::int64_t t1 = Clock::now();
    pacer.wait(1001);
    EXPECT_EQ(Clock::now() - t1, 14);
}

// Only exact key-colour pixels turn transparent (alpha 0). The neighbouring green (0,127,0) and
// the red pixel stay opaque.
TEST(SpritesTest, KeyColourTurnsTransparentAndOnlyIt) {
    QImage pic(4, 2, QImage::Format_RGB32);
    pic.fill(qRgb(0, 126, 0));
    pic.setPixel(1, 0, qRgb(0, 127, 0));  // the ball's key, not the figures'
    pic.setPixel(2, 1, qRgb(200, 30, 30));
    const KeyedPicture k(pic, qRgb(0, 126, 0));
    EXPECT_EQ(qAlpha(k.image().pixel(0, 0)), 0);
    EXPECT_EQ(k.image().pixel(1, 0), qRgb(0, 127, 0));
    EXPECT_EQ(k.image().pixel(2, 1), qRgb(200, 30, 30));

    // The 4×2 picture is drawn at (2,1), stretched to 8×2, so each source column covers two canvas
    // columns. Source (2,1) lands on canvas x 6 and 7, y 2. Source (0,0), the key, lands on (2,1),
    // which keeps the white canvas.
    QImage canvas(8, 4, QImage::Format_RGB32);
    canvas.fill(qRgb(255, 255, 255));
    {
        QPainter p(&canvas);
        drawKeyed(p, QPoint(2, 1), QSize(8, 2), k);  // twice as wide
    }
    EXPECT_EQ(canvas.pixel(2, 1), qRgb(255, 255, 255)) << "the key shows the canvas";
    EXPECT_EQ(canvas.pixel(6, 2), qRgb(200, 30, 30));
    EXPECT_EQ(canvas.pixel(7, 2), qRgb(200, 30, 30)) << "stretched to the size asked for";
    // A missing file gives a null picture rather than a failure.
    EXPECT_TRUE(KeyedPicture::load("_gif/none-such.gif", qRgb(0, 126, 0)).isNull());
}

// The start-up probe counts a frame only once the screen shows it: a
// widget repainted in memory but not yet on the screen, or one never
// shown, does not count.
TEST(FrameProbeTest, CountsAFrameOnlyOnceTheScreenShowsIt) {
    // The reference image is reset before each call so that a stale image cannot pass. After the
    // palette turns blue no paint has run yet, so the probe must report false until settle lets
    // the repaint reach the screen.
    QWidget top;
    top.setFixedSize(160, 120);
    auto* inner = new QWidget(&top);
    inner->setGeometry(20, 10, 100, 80);
    inner->setAutoFillBackground(true);
    auto paint = [&](QColor c) {
        QPalette p = inner->palette();
        p.setColor(QPalette::Window, c);
        inner->setPalette(p);
    };
    paint(Qt::red);
    QImage reference;
    EXPECT_FALSE(FrameProbe::shownOnScreen(inner, &reference)) << "not shown yet";

    top.show();
    test::settle();
    reference = QImage();
    EXPECT_TRUE(FrameProbe::shownOnScreen(inner, &reference));
    // Pixel (5,5) lies inside inner, and red shows the reference is cut to inner's own area.
    EXPECT_EQ(reference.pixel(5, 5), QColor(Qt::red).rgb()) << "the reference is the inner widget, not the window";

    paint(Qt::blue);  // the new frame is rendered, but no paint has run yet
    reference = QImage();
    EXPECT_FALSE(FrameProbe::shownOnScreen(inner, &reference));
    test::settle();
    reference = QImage();
    EXPECT_TRUE(FrameProbe::shownOnScreen(inner, &reference));
}

// ---------- Players ----------

TEST(MediaTest, FailuresAreReportedNotThrown) {
    // Runs in forced silence. An empty file named tone.mp3 in the working directory is enough for
    // setFile and play to succeed there.
    Media& m = Media::players();
    ASSERT_TRUE(m.isSilent());
    QFile f("tone.mp3");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string present = QDir::current().filePath("tone.mp3").toStdString();

    // After a missing file, play has nothing to start. Volumes 1 and -10001 are refused, while
    // -9000 and -1500 are accepted elsewhere.
    EXPECT_FALSE(m.setFile(Media::MediaPlayer10, "sounds/none-such.mp3"));
    EXPECT_FALSE(m.play(Media::MediaPlayer10)) << "nothing to play after a failed file name";
    EXPECT_FALSE(m.setVolume(Media::MediaPlayer10, 1));
    EXPECT_FALSE(m.setVolume(Media::MediaPlayer10, -10001));
    EXPECT_FALSE(m.play(7));

    ASSERT_TRUE(m.setFile(Media::MediaPlayer1, present));
    ASSERT_TRUE(m.setVolume(Media::MediaPlayer1, -9000));
    ASSERT_TRUE(m.play(Media::MediaPlayer1));
    EXPECT_TRUE(m.isPlaying(Media::MediaPlayer1));
    m.stopAll();
    EXPECT_FALSE(m.isPlaying(Media::MediaPlayer1));
    QFile::remove("tone.mp3");
}

// Forced silence (tests) plays as if heard; a machine without any sound
// output cannot play at all and says so, while the rest still checks out.
TEST(MediaTest, WithoutSoundOutputEveryPlayFails) {
    // forceNoOutput is set before reset so the rebuilt players take it up. Without output, setFile
    // and setVolume still succeed and only play and isPlaying fail. Both are restored at the end
    // for later tests.
    QFile f("tone.mp3");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const std::string present = QDir::current().filePath("tone.mp3").toStdString();
    for (bool noOutput : {false, true}) {
        SCOPED_TRACE(noOutput ? "no sound output" : "forced silent");
        Media::forceNoOutput(noOutput);
        Media::reset();
        Media& m = Media::players();
        EXPECT_EQ(m.hasNoOutput(), noOutput);
        EXPECT_TRUE(m.setFile(Media::MediaPlayer10, present));
        EXPECT_TRUE(m.setVolume(Media::MediaPlayer10, -1500));
        for (int p : {Media::MediaPlayer1, Media::MediaPlayer2, Media::MediaPlayer3, Media::MediaPlayer10}) {
            m.setFile(p, present);
            EXPECT_EQ(m.play(p), !noOutput) << p;
            EXPECT_EQ(m.isPlaying(p), !noOutput) << p;
        }
        m.stopAll();
    }
    Media::forceNoOutput(false);
    Media::reset();
    QFile::remove("tone.mp3");
}

// Volume v is in hundredths of a decibel, so gain = 10^(v / 2000). For example, -2000 is -20 dB,
// giving 0.1, and -600 is -6 dB, giving 0.50119. The tolerance is 0.1 % of the expected gain.
TEST(MediaTest, VolumeInHundredthsOfADecibelMapsToLinearGain) {
    struct Case {
        int volume;
        double gain;
    } cases[] = {{0, 1.0}, {-2000, 0.1}, {-600, 0.50119}, {-9000, 3.1623e-5}};
    for (const Case& c : cases) EXPECT_NEAR(Media::gain(c.volume), c.gain, c.gain * 1e-3) << c.volume;
}

// ---------- Pictures ----------

TEST(PicturesTest, LoadsTheGamesFormatsAndGivesNothingForAMissingFile) {
    // The same 7×5 green picture is saved as BMP and PNG in the working directory. Each must load
    // at its size with the colour at its centre. The image reader must offer GIF, and a missing
    // GIF gives a null picture.
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    ASSERT_TRUE(img.save("pic.bmp", "BMP"));
    ASSERT_TRUE(img.save("pic.png", "PNG"));
    for (const char* name : {"pic.bmp", "pic.png"}) {
        const QPixmap pm = loadPicture(name);
        EXPECT_EQ(pm.size(), QSize(7, 5)) << name;
        EXPECT_EQ(pm.toImage().pixelColor(3, 2), QColor(10, 200, 30)) << name;
    }
    EXPECT_TRUE(QImageReader::supportedImageFormats().contains("gif"));
    EXPECT_TRUE(loadPicture("images/none-such.gif").isNull());
    QFile::remove("pic.bmp");
    QFile::remove("pic.png");
}

TEST(PicturesTest, MissingButtonPicturesGetPlaceholdersOfTheRightSize) {
    // Each of the ten standard button pictures is present and as large as buttonSize gives for its
    // number.
    const ImageList& list = ImageList::standard();
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(list.picture(n).isNull()) << n;
        EXPECT_EQ(list.picture(n).size(), buttonSize(n)) << n;
    }
}

// ---------- Screen stack ----------

class Counted : public Screen {
public:
    using Screen::Screen;
    // Counts the calls to the two overrides, so tests can tell how often the stack loaded and
    // activated the screen.
    int loads = 0, activations = 0;

protected:
    void Load() override { ++loads; }
    void Activate() override { ++activations; }
};
// Three distinct classes because the stack keeps one screen per class (see the first stack test).
struct ScreenA : Counted {
    explicit ScreenA(QWidget* p) : Counted("A", p) {}
};
struct ScreenB : Counted {
    explicit ScreenB(QWidget* p) : Counted("B", p) {}
};
struct ScreenC : Counted {
    explicit ScreenC(QWidget* p) : Counted("C", p) {}
};

class StackTest : public ::testing::Test {
protected:
    // Each test starts from a fresh state with a shown 700×500 host under the singleton stack.
    void SetUp() override {
        test::freshStart();
        host_.resize(700, 500);
        host_.show();
        stack().setHost(&host_);
    }
    // Clears state after the test too, before the host is dropped.
    void TearDown() override {
        test::freshStart();
        // The host goes with the test: later tests must not build on it.
        stack().setHost(nullptr);
    }
    static ScreenStack& stack() { return ScreenStack::instance(); }
    QWidget host_;
};

// show returns the same screen for a class. It loads that screen once but activates it on every
// show. The screen becomes a child of the host and fills it.
TEST_F(StackTest, ShowLoadsOnceAndActivatesEveryTime) {
    ScreenA* a = stack().show<ScreenA>();
    stack().show<ScreenB>();
    EXPECT_EQ(stack().show<ScreenA>(), a) << "one screen of each class";
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(a->activations, 2);
    EXPECT_EQ(stack().top(), a);
    EXPECT_EQ(a->parentWidget(), &host_);
    EXPECT_EQ(a->geometry(), QRect(0, 0, 700, 500));
}

// Closing b defers a's activation to the event loop: it has not run when close returns, and settle
// runs it.
TEST_F(StackTest, UncoveredScreenActivatesOnlyAfterTheHandlerReturns) {
    ScreenA* a = stack().show<ScreenA>();
    ScreenB* b = stack().show<ScreenB>();
    stack().close(b);
    EXPECT_EQ(a->activations, 1) << "not inside the closing handler";
    settle();
    EXPECT_EQ(a->activations, 2);
    EXPECT_EQ(stack().top(), a);
}

// Shown before the deferred activation runs, C covers A, so A is never activated, even with a
// Clock::yield between. freshStart empties the stack for the next case.
TEST_F(StackTest, CloseThisOpenThatSkipsTheScreenInBetween) {
    struct Case {
        const char* name;
        bool yieldBetween;
    } cases[] = {{"in one go", false}, {"with a yield between", true}};
    for (const Case& c : cases) {
        ScreenA* a = stack().show<ScreenA>();
        ScreenB* b = stack().show<ScreenB>();
        const int before = a->activations;
        stack().close(b);
        if (c.yieldBetween) Clock::yield();
        ScreenC* s = stack().show<ScreenC>();
        settle();
        EXPECT_EQ(a->activations, before) << c.name;
        EXPECT_EQ(s->activations, 1) << c.name;
        EXPECT_EQ(stack().top(), s) << c.name;
        test::freshStart();
    }
}

// Closing the screen a caller waits on wakes it, one by one or all at once,
// whether it waits for the screen to leave the stack or to be deleted.
TEST_F(StackTest, ClosingAScreenWakesWhoWaitsForIt) {
    // All four combinations of close or closeAll and waiting for removal or deletion. The host is
    // set again at each pass. The close comes from a 50 ms timer, so it happens while waitUntil
    // sleeps.
    for (bool all : {false, true}) {
        for (bool deleted : {false, true}) {
            SCOPED_TRACE(std::string(all ? "closeAll" : "close") + (deleted ? ", deleted" : ", off the stack"));
            stack().setHost(&host_);
            QPointer<ScreenA> a = stack().show<ScreenA>();
            QTimer::singleShot(50, [&] {
                if (all) stack().closeAll();
                else stack().close(a);
            });
            // QPointer turns null when the screen is deleted, so this wait needs closing to delete
            // it.
            if (deleted) waitUntil([&] { return a.isNull(); });
            else waitUntil([&] { return !stack().find<ScreenA>(); });
            EXPECT_FALSE(stack().find<ScreenA>());
            if (deleted) {
                EXPECT_TRUE(a.isNull());
            }
            test::freshStart();
        }
    }
}

// A host deleted while still set is let go: a screen shown after it
// becomes a window of its own instead of a child of freed memory.
TEST_F(StackTest, ScreenShownAfterItsHostIsGoneIsAWindowOfItsOwn) {
    // The stack must notice the host's deletion by itself: host() turns null, and a later screen
    // becomes a top-level window.
    auto* gone = new QWidget;
    stack().setHost(gone);
    delete gone;
    EXPECT_EQ(stack().host(), nullptr);
    ScreenA* a = stack().show<ScreenA>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->parentWidget(), nullptr);
    EXPECT_TRUE(a->isWindow());
}

// The tests' click reaches a button only where a player could click it:
// not while it is hidden, nor while another screen lies over it.
TEST_F(StackTest, TestClickReachesOnlyWhatTheWindowShows) {
    // EXPECT_NONFATAL_FAILURE from gtest-spi passes only if test::click reports a failure
    // containing the quoted text. The button is hidden at first, then covered by B, so acted must
    // stay 0.
    ScreenA* a = stack().show<ScreenA>();
    ImageButton* b = a->addButton(0, 120, 120, "weiter");
    int acted = 0;
    b->setAction([&](int) { ++acted; });
    b->hide();
    EXPECT_NONFATAL_FAILURE(test::click(b), "which its window does not show");
    b->show();
    ScreenB* over = stack().show<ScreenB>();
    EXPECT_NONFATAL_FAILURE(test::click(b), "of another screen");
    EXPECT_EQ(acted, 0);
    // The click works once B is closed and A's deferred activation has run.
    stack().close(over);
    settle();
    test::click(b);
    EXPECT_EQ(acted, 1) << "uncovered, the click acts";
}

// Closing deletes the screen once the loop runs. The next show of that class builds a new one with
// fresh counts.
TEST_F(StackTest, ClosedScreenIsUnloadedAndLoadsAfreshWhenShownAgain) {
    stack().show<ScreenA>();
    QPointer<ScreenB> b = stack().show<ScreenB>();
    stack().close(b);
    settle();
    EXPECT_TRUE(b.isNull());
    ScreenB* again = stack().show<ScreenB>();
    EXPECT_EQ(again->loads, 1);
    EXPECT_EQ(again->activations, 1);
}

// ---------- Image buttons ----------

TEST_F(StackTest, ImageButtonShowsHoverPressedAndReleasePictures) {
    // The pictures seen here are 4 normal, 5 hover and 6 pressed. Each case adds a button with its
    // own index and deletes it at the end.
    ScreenA* a = stack().show<ScreenA>();
    struct Case {
        const char* name;
        bool normalAfterRelease;
        Qt::MouseButton mouse;
    } cases[] = {
        {"hover after release, left button", false, Qt::LeftButton},
        {"normal after release, right button", true, Qt::RightButton},
        {"middle button acts too", false, Qt::MiddleButton},
    };
    int i = 0;
    for (const Case& c : cases) {
        ImageButton* b = a->addButton(i++, 120, 120, "weiter");
        b->setNormalAfterRelease(c.normalAfterRelease);
        int acted = 0;
        int shownWhenActing = 0;
        // The action records the picture shown at that moment, to check the release sets the
        // picture before acting.
        b->setAction([&](int) {
            ++acted;
            shownWhenActing = b->shownPicture();
        });
        EXPECT_EQ(b->shownPicture(), 4) << c.name;
        sendMouse(b, QEvent::MouseMove, QPoint(10, 10));
        EXPECT_EQ(b->shownPicture(), 5) << c.name;
        // The right and bottom edges still count as inside.
        sendMouse(b, QEvent::MouseMove, QPoint(b->width(), b->height()));
        EXPECT_EQ(b->shownPicture(), 5) << c.name;
        sendMouse(b, QEvent::MouseMove, QPoint(b->width() + 1, 3));
        EXPECT_EQ(b->shownPicture(), 4) << c.name;
        sendMouse(b, QEvent::MouseButtonPress, QPoint(10, 10), c.mouse);
        EXPECT_EQ(b->shownPicture(), 6) << c.name;
        EXPECT_EQ(acted, 0) << "a press alone does nothing: " << c.name;
        sendMouse(b, QEvent::MouseButtonRelease, QPoint(10, 10), c.mouse);
        EXPECT_EQ(acted, 1) << c.name;
        EXPECT_EQ(shownWhenActing, c.normalAfterRelease ? 4 : 5) << "picture set before acting: " << c.name;
        delete b;
    }
}

// A screen's activation puts "weiter" into its hover state wherever the
// pointer is, and the button takes the mouse capture: the first pointer move
// anywhere off it gives back the normal picture and ends the capture.
TEST_F(StackTest, HoverStateFromAnActivationEndsAtTheFirstMoveOffTheButton) {
    // settle lets the screen and the label finish showing before the pointer is moved over them.
    ScreenA* a = stack().show<ScreenA>();
    QLabel* text = a->addLabel("Text", twRect(600, 2400, 3000, 300), verdana(9.75));
    settle();
    struct Case {
        const char* name;
        std::function<void(ImageButton* weiter, ImageButton* other)> move;
        bool weiterHovers, otherHovers;
    } cases[] = {
        {"over the bare panel", [&](ImageButton*, ImageButton*) { test::moveMouse(a, QPoint(300, 150)); }, false, false},
        {"over a label", [&](ImageButton*, ImageButton*) { test::moveMouse(text, QPoint(5, 5)); }, false, false},
        {"onto another button", [](ImageButton*, ImageButton* o) { test::moveMouse(o, QPoint(5, 5)); }, false, true},
        {"within the button", [](ImageButton* w, ImageButton*) { test::moveMouse(w, QPoint(3, 3)); }, true, false},
        {"onto its caption", [](ImageButton* w, ImageButton*) { test::moveMouse(w->caption(), QPoint(2, 2)); }, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // moveRule at (0,0) must put weiter into hover with the capture wherever the pointer is.
        // The move then decides: off the button, weiter drops both. Onto the other button, that
        // one takes them. Within weiter or onto its caption, weiter keeps them.
        ImageButton* weiter = a->addButton(0, 8400, 6960, "weiter");
        ImageButton* other = a->addButton(1, 120, 6960, "Gesamt");
        weiter->moveRule(QPoint(0, 0));
        EXPECT_EQ(weiter->shownPicture(), weiter->hoverPicture());
        EXPECT_TRUE(weiter->holdsCapture());
        c.move(weiter, other);
        EXPECT_EQ(weiter->shownPicture(), c.weiterHovers ? weiter->hoverPicture() : weiter->normalPicture());
        EXPECT_EQ(weiter->holdsCapture(), c.weiterHovers);
        EXPECT_EQ(other->shownPicture(), c.otherHovers ? other->hoverPicture() : other->normalPicture());
        EXPECT_EQ(other->holdsCapture(), c.otherHovers);
        // Whichever button still hovers lets go at the next move over the panel.
        test::moveMouse(a, QPoint(300, 150));
        for (ImageButton* b : {weiter, other}) {
            EXPECT_EQ(b->shownPicture(), b->normalPicture());
            EXPECT_FALSE(b->holdsCapture());
        }
        delete weiter;
        delete other;
    }
}

// A move over the caption shows hover (5) in each mode. In PressActs the press acts at once; in
// the two moving modes the press shows 6 and the release acts.
TEST_F(StackTest, ClickOnTheCaptionActsAsItsModeSays) {
    ScreenA* a = stack().show<ScreenA>();
    struct Case {
        ImageButton::CaptionMode mode;
        bool releaseActs;
        bool pressActs;
    } cases[] = {
        // A click on the text of any button works like one on the button.
        {ImageButton::CaptionMode::Moves, true, false},
        {ImageButton::CaptionMode::MovesAtOrigin, true, false},
        {ImageButton::CaptionMode::PressActs, false, true},
    };
    for (const Case& c : cases) {
        ImageButton* b = a->addButton(9, 4320, 6960, "Update-Check");
        b->setCaptionMode(c.mode);
        int acted = 0;
        b->setAction([&](int) { ++acted; });
        QLabel* cap = b->caption();
        sendMouse(cap, QEvent::MouseMove, QPoint(2, 2));
        EXPECT_EQ(b->shownPicture(), 5) << int(c.mode);
        sendMouse(cap, QEvent::MouseButtonPress, QPoint(2, 2));
        EXPECT_EQ(acted, c.pressActs ? 1 : 0) << int(c.mode);
        if (!c.pressActs) {
            EXPECT_EQ(b->shownPicture(), 6) << "pressed picture, mode " << int(c.mode);
        }
        sendMouse(cap, QEvent::MouseButtonRelease, QPoint(2, 2));
        EXPECT_EQ(acted, (c.pressActs || c.releaseActs) ? 1 : 0) << int(c.mode);
        delete b;
    }
}

// Each kind of button disabled must look different from its enabled image, with its caption's
// darkest colour kGreyOnLight. A click must do nothing and leave the normal picture. Enabled
// again, the button must give back the exact first image and act. An invalid QColor marks the
// check box, which has no caption.
TEST_F(StackTest, DisabledButtonsLookDisabledWhateverTheirKindOrCaptionColour) {
    ScreenA* a = stack().show<ScreenA>();
    settle();
    const QColor blue(0, 0, 128);
    struct Case {
        const char* name;
        std::function<ImageButton*()> make;
        QColor caption;  // invalid: no caption text
    } cases[] = {
        {"big button", [&] { return a->addBigButton(1, 120, 600, "Tabelle"); }, Qt::black},
        {"button", [&] { return a->addButton(1, 120, 1200, "weiter"); }, Qt::black},
        {"button with a screen's own colour",
         [&] {
             // A caption with its own stylesheet colour must still turn grey when disabled and
             // return to that blue.
             ImageButton* b = a->addButton(2, 120, 1800, "Neue Saison");
             b->caption()->setStyleSheet("color: rgb(0, 0, 128); background: transparent;");
             return b;
         },
         blue},
        {"title button", [&] { return a->addEndButton(3, 9960, 120, "X"); }, Qt::black},
        {"check box", [&] { return a->addCheckBox(4, 600, 3000, true); }, QColor()},
    };
    for (const Case& c : cases) {
        ImageButton* b = c.make();
        int acted = 0;
        b->setAction([&](int) { ++acted; });
        settle();
        const QImage enabled = b->grab().toImage();
        if (c.caption.isValid()) {
            EXPECT_EQ(darkestOnWhite(b->caption()), c.caption) << c.name;
        }

        b->setEnabled(false);
        settle();
        EXPECT_NE(b->grab().toImage(), enabled) << c.name << " looks enabled";
        if (c.caption.isValid()) {
            EXPECT_EQ(darkestOnWhite(b->caption()), kGreyOnLight) << c.name;
        }
        test::click(b);
        EXPECT_EQ(acted, 0) << c.name;
        EXPECT_EQ(b->shownPicture(), b->normalPicture()) << c.name;

        b->setEnabled(true);
        settle();
        EXPECT_EQ(b->grab().toImage(), enabled) << c.name;
        test::click(b);
        EXPECT_EQ(acted, 1) << c.name;
        delete b;
    }
}

// The click ticks the box. A release on the tick label, its child, must reach the button's action
// and untick it.
TEST_F(StackTest, CheckBoxTickPassesItsReleaseToTheButton) {
    ScreenA* a = stack().show<ScreenA>();
    ImageButton* box = a->addCheckBox(2, 600, 600, false);
    box->setAction([box](int) { box->setTicked(!box->ticked()); });
    test::click(box);
    ASSERT_TRUE(box->ticked());
    QLabel* tick = box->findChild<QLabel*>();
    ASSERT_NE(tick, nullptr);
    sendMouse(tick, QEvent::MouseButtonRelease, QPoint(1, 1));
    EXPECT_FALSE(box->ticked());
}

// The list starts hidden. Each click flips it, and the open state shows picture 8.
TEST_F(StackTest, DropDownButtonFlipsItsList) {
    ScreenA* a = stack().show<ScreenA>();
    Screen::DropDown d = a->addDropDown(4, QRect(1200, 1200, 3000, 375), QRect(1200, 1575, 3375, 1500));
    ASSERT_TRUE(d.list->isHidden());
    test::click(d.button);
    EXPECT_FALSE(d.list->isHidden());
    EXPECT_EQ(d.button->shownPicture(), 8);
    test::click(d.button);
    EXPECT_TRUE(d.list->isHidden());
}

// ---------- Panel ----------

TEST_F(StackTest, PanelBlendsTheColourOverTheBackgroundWithTheGivenAlpha) {
    // The source alpha is 255 minus alphaBlending: 0 → 255, 100 → 155. The colour keeps red in its
    // low byte, so 0x0000FF is pure red.
    struct Case {
        std::uint8_t alphaBlending;
        int sourceAlpha;
    } cases[] = {{0, 255}, {1, 254}, {100, 155}, {250, 5}};
    const std::uint32_t red = 0x0000FF;
    for (const Case& c : cases) {
        EXPECT_EQ((Screen::blendFunction(c.alphaBlending) >> 16) & 0xFF, c.sourceAlpha);
        Screen::setPanelStyle(red, c.alphaBlending);
        // A screen not yet activated shows the bare background.
        const QImage bg = Screen(QString(), nullptr).surface();
        ScreenA* fresh = stack().show<ScreenA>();
        const QPoint in = fresh->panelRect().center();
        const QPoint out(2, 2);
        const QRgb p = fresh->surface().pixel(in);
        const QRgb b = bg.pixel(in);
        // Rounds to nearest. For example, at alpha 155, red 255 over background red 100: (39525 +
        // 10000 + 127) / 255 = 194.
        auto mix = [&](int col, int back) { return (col * c.sourceAlpha + back * (255 - c.sourceAlpha) + 127) / 255; };
        EXPECT_EQ(qRed(p), mix(255, qRed(b))) << int(c.alphaBlending);
        EXPECT_EQ(qGreen(p), mix(0, qGreen(b))) << int(c.alphaBlending);
        EXPECT_EQ(qBlue(p), mix(0, qBlue(b))) << int(c.alphaBlending);
        // Outside the panel the background must stay untouched. freshStart clears the stack so the
        // next case's screen is built fresh.
        EXPECT_EQ(fresh->surface().pixel(out), bg.pixel(out)) << "outside the panel";
        test::freshStart();
    }
}

// Contrast of two colours as WCAG 2 measures it, from 1 to 21.
double contrast(QRgb a, QRgb b) {
    // Each channel is linearised from sRGB and weighted into a relative luminance. The ratio adds
    // 0.05 to both. For example, white against black gives 1.05 / 0.05 = 21.
    auto luminance = [](QRgb c) {
        auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Uses the delivered settings' panel colour and alpha over the real background picture. Every
// pixel inside the border is checked. Each ink's worst contrast must reach 4.5 for black text and
// 3.0 for the others, and its place is reported on failure.
TEST_F(StackTest, DeliveredPanelOverTheBackgroundLetsWhatIsDrawnOnItStandOut) {
    ASSERT_FALSE(loadPicture(QStringLiteral("images/newbg4.bmp")).isNull()) << "the real background is needed";
    GameState g;
    applySettingsLines(g, deliveredSettingsLines());
    Screen::setPanelStyle(static_cast<std::uint32_t>(g.AlphaFarbCode), g.AlphaBlending);
    ScreenA* a = stack().show<ScreenA>();
    // The largest panel any screen has: every other one lies inside it.
    a->setPanelRect(120, 720, 10215, 5895);
    a->drawPanel();
    const QRect inside = a->panelRect().adjusted(1, 1, -1, -1);  // within the black border
    const struct {
        const char* ink;
        QRgb colour;
        double need;
    } inks[] = {{"black text", qRgb(0, 0, 0), 4.5},
                {"dark blue captions", qRgb(0, 0, 128), 3.0},
                {"white graph lines", qRgb(255, 255, 255), 3.0},
                {"yellow zone line", qRgb(255, 255, 0), 3.0}};
    for (const auto& ink : inks) {
        double worst = 21;
        QPoint at;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (const double c = contrast(ink.colour, a->surface().pixel(x, y)); c < worst) {
                    worst = c;
                    at = QPoint(x, y);
                }
        EXPECT_GE(worst, ink.need) << ink.ink << " at " << at.x() << ", " << at.y();
    }
}

// Ten activations, the first plus nine uncoverings, must leave the exact first image. A panel
// blended again over itself would change colour each time.
TEST_F(StackTest, PanelOfAScreenActivatedTenTimesIsTheFirstOne) {
    Screen::setPanelStyle(0x00804020, 60);
    ScreenA* a = stack().show<ScreenA>();
    settle();
    const QImage first = a->grab().toImage();
    for (int i = 0; i < 9; ++i) {
        stack().show<ScreenB>();
        // Closes B, which sits on top, so A is uncovered and activated again once settle runs the
        // deferred step.
        stack().close(stack().top());
        settle();
    }
    ASSERT_EQ(a->activations, 10);
    EXPECT_EQ(a->grab().toImage(), first);
}


// The first button's action hides it and shows next in its place. The double-click event that
// follows at that spot is the second press of one double click, whose first press went to the
// first button. So next must not act on it, either on the button or on its caption.
TEST_F(StackTest, SecondPressOfADoubleClickActsOnlyOnTheButtonThatTookTheFirst) {
    ScreenA* a = stack().show<ScreenA>();
    // Two buttons in one place, as "weiter" of one screen and of the next.
    ImageButton* first = a->addButton(0, 120, 120, "weiter");
    ImageButton* next = a->addButton(1, 120, 120, "weiter");
    next->hide();
    int firstActed = 0, nextActed = 0;
    first->setAction([&](int) {
        ++firstActed;
        first->hide();
        next->show();
    });
    next->setAction([&](int) { ++nextActed; });
    struct Case {
        const char* name;
        bool onCaption;
    } cases[] = {{"on the button", false}, {"on its caption", true}};
    for (const Case& c : cases) {
        firstActed = nextActed = 0;
        first->show();
        next->hide();
        // static_cast gives both branches of the conditional the same type.
        QWidget* w1 = c.onCaption ? static_cast<QWidget*>(first->caption()) : first;
        QWidget* w2 = c.onCaption ? static_cast<QWidget*>(next->caption()) : next;
        sendMouse(w1, QEvent::MouseButtonPress, QPoint(5, 5));
        sendMouse(w1, QEvent::MouseButtonRelease, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonDblClick, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonRelease, QPoint(5, 5));
        EXPECT_EQ(firstActed, 1) << c.name;
        EXPECT_EQ(nextActed, 0) << "the second press went to the first button: " << c.name;
        // A later click of its own acts as ever.
        sendMouse(w2, QEvent::MouseButtonPress, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonRelease, QPoint(5, 5));
        EXPECT_EQ(nextActed, 1) << c.name;
        // A double click on one button is two clicks of it.
        sendMouse(w2, QEvent::MouseButtonPress, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonRelease, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonDblClick, QPoint(5, 5));
        sendMouse(w2, QEvent::MouseButtonRelease, QPoint(5, 5));
        EXPECT_EQ(nextActed, 3) << c.name;
    }
}

}  // namespace
}  // namespace frb
