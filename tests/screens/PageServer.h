#pragma once
// Web servers on 127.0.0.1 for the update check and the HTTP layer: never
// the Internet. And the packed pages they may send.
#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace frb::test {

// Answers every request with one page, or takes the connection and never
// answers. A page may promise more bytes than it has: the connection then
// closes after what it has, cutting the page short. Given whole responses,
// it answers the n-th request with the n-th and every later one with the last.
class PageServer : public QObject {
public:
    enum class Mode { Answers, Silent };
    // fields: more header lines, each ending in CRLF.
    PageServer(int status, const QByteArray& body, Mode mode = Mode::Answers, int promised = -1,
               const QByteArray& fields = {})
        : PageServer(std::vector<QByteArray>{"HTTP/1.1 " + QByteArray::number(status) +
                                             " Status\r\nContent-Type: text/html\r\n" + fields + "Content-Length: " +
                                             QByteArray::number(promised < 0 ? body.size() : promised) +
                                             "\r\nConnection: close\r\n\r\n" + body},
                     mode) {}
    explicit PageServer(std::vector<QByteArray> responses, Mode mode = Mode::Answers)
        : responses_(std::move(responses)), answers_(mode == Mode::Answers) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                const std::size_t n = requests_.size();
                requests_.emplace_back();
                if (!answers_) {
                    held_.push_back(s);
                    continue;
                }
                connect(s, &QTcpSocket::readyRead, s, [this, s, n] {
                    QByteArray& request = requests_[n];
                    if (request.contains("\r\n\r\n")) return;
                    request += s->readAll();
                    if (!request.contains("\r\n\r\n")) return;
                    s->write(responses_[std::min(n, responses_.size() - 1)]);
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/frb/download.php";
    }
    int requests() const { return static_cast<int>(requests_.size()); }
    // The last request, or the n-th.
    const QByteArray& request() const { return requests_.back(); }
    const QByteArray& request(int n) const { return requests_.at(static_cast<std::size_t>(n)); }

private:
    QTcpServer server_;
    std::vector<QByteArray> responses_;
    bool answers_;
    std::vector<QByteArray> requests_;
    std::vector<QTcpSocket*> held_;
};

// What an endless server sends: its head, then one piece again and again,
// with a pause between pieces, for a number of pieces or without end.
struct Endless {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
    std::string piece = std::string(1 << 20, 'x');
    int pauseMs = 0;
    long pieces = -1;  // -1: no end
};

// A page without end (or a very long one), written by a thread of its own as
// fast as the loopback takes it or at the pace asked for, until the client
// lets go. Nothing here waits on the event loop of the client under test.
class EndlessPage {
public:
    explicit EndlessPage(Endless what = {}) : what_(std::move(what)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        writer_ = std::thread([this] { serve(); });
    }
    ~EndlessPage() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        if (writer_.joinable()) writer_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    bool listening() const { return port_ != 0; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/frb/download.php"; }
    std::int64_t sent() const { return sent_; }

private:
    void serve() {
        const int c = ::accept(listener_, nullptr, nullptr);
        if (c < 0) return;
        std::string request;
        char in[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, in, sizeof in, 0);
            if (n <= 0) break;
            request.append(in, static_cast<std::size_t>(n));
        }
        // A send that waits long is tried again, so the thread can see stop_.
        const timeval patience{0, 200'000};
        ::setsockopt(c, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        // Whole pieces only: a piece cut in two would garble packed data.
        auto sendAll = [&](const std::string& bytes) {
            std::size_t off = 0;
            while (off < bytes.size() && !stop_) {
                const ssize_t n = ::send(c, bytes.data() + off, bytes.size() - off, MSG_NOSIGNAL);
                if (n > 0) {
                    off += static_cast<std::size_t>(n);
                    sent_ += n;
                } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    return false;
                }
            }
            return off == bytes.size();
        };
        bool ok = sendAll(what_.head);
        for (long i = 0; ok && (what_.pieces < 0 || i < what_.pieces); ++i) {
            ok = sendAll(what_.piece);
            if (what_.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(what_.pauseMs));
        }
        ::close(c);
    }

    Endless what_;
    int listener_ = -1;
    int port_ = 0;
    std::thread writer_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> sent_{0};
};

// The text packed whole, as gzip or as deflate (zlib) data.
inline QByteArray packed(const QByteArray& text, bool gzip = true) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(text.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

// A gzip stream that opens with the text and then unpacks to one mebibyte of
// blanks for every block sent after it. The packer starts afresh after each
// part, so a block stands on its own and may be repeated without end; the
// stream never comes to its end.
struct GzipFlood {
    std::string start;
    std::string block;
};
inline GzipFlood gzipFlood(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    auto part = [&z](const std::string& in) {
        std::string out(deflateBound(&z, static_cast<uLong>(in.size())) + 64, '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
        z.avail_in = static_cast<uInt>(in.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = static_cast<uInt>(out.size());
        deflate(&z, Z_FULL_FLUSH);
        out.resize(out.size() - z.avail_out);
        return out;
    };
    GzipFlood f;
    f.start = part(text);
    f.block = part(std::string(1 << 20, ' '));
    deflateEnd(&z);
    return f;
}

}  // namespace frb::test
