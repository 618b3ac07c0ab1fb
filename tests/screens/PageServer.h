#pragma once
// Web servers on 127.0.0.1 for the update check and the HTTP layer: never
// the Internet.
#include <QByteArray>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace frb::test {

// Answers every request with one page, or takes the connection and never
// answers. A page may promise more bytes than it has: the connection then
// closes after what it has, cutting the page short.
class PageServer : public QObject {
public:
    enum class Mode { Answers, Silent };
    PageServer(int status, QByteArray body, Mode mode = Mode::Answers, int promised = -1)
        : status_(status), body_(std::move(body)), answers_(mode == Mode::Answers),
          promised_(promised < 0 ? static_cast<int>(body_.size()) : promised) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++requests_;
                if (!answers_) {
                    held_.push_back(s);
                    continue;
                }
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    request_ += s->readAll();
                    if (!request_.contains("\r\n\r\n")) return;
                    s->write("HTTP/1.1 " + QByteArray::number(status_) + " Status\r\nContent-Type: text/html\r\n" +
                             "Content-Length: " + QByteArray::number(promised_) +
                             "\r\nConnection: close\r\n\r\n" + body_);
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/frb/download.php";
    }
    int requests() const { return requests_; }
    const QByteArray& request() const { return request_; }

private:
    QTcpServer server_;
    int status_;
    QByteArray body_;
    bool answers_;
    int promised_;
    int requests_ = 0;
    QByteArray request_;
    std::vector<QTcpSocket*> held_;
};

// A page without end, written by a thread of its own as fast as the
// loopback takes it, until the client lets go. Nothing here waits on the
// event loop of the client under test.
class EndlessPage {
public:
    EndlessPage() {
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
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n";
        bool ok = ::send(c, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        const std::string chunk(1 << 20, 'x');
        while (ok && !stop_) {
            const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            if (n > 0) sent_ += n;
            ok = n > 0 || errno == EAGAIN || errno == EWOULDBLOCK;
        }
        ::close(c);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread writer_;
    std::atomic<bool> stop_{false};
    std::atomic<std::int64_t> sent_{0};
};

}  // namespace frb::test
