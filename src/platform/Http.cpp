#include "platform/Http.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtNetwork/qtnetworkglobal.h>
#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/Clock.h"

// The exchange is our own HTTP/1.1 on a socket of the interface thread, not
// Qt's network access manager: that one reads the header in a thread of its
// own, a byte at a time, and while a server keeps sending header lines it
// never looks up to take the abort, so a flood outlasted the time limit and
// held the program in the manager's destructor. Here every step is bounded
// and the time limit can always cut in.

namespace frb {

namespace {

// The socket's own buffer: a server that never stops can make it no bigger.
constexpr qint64 kReadBuffer = 64 * 1024;
// Status line and header lines of one response. Real servers send a few
// kilobytes; more than this is a flood, and the page is given up at once.
constexpr std::size_t kMaxHead = 64 * 1024;
// One chunk-size line of a chunked page, extensions included.
constexpr std::size_t kMaxChunkLine = 1024;
constexpr int kMaxRedirects = 10;
// Unpacking works in slices of this much, so one slice of a packed page that
// swells a thousandfold never needs more room than the page may take.
constexpr std::size_t kInflateSlice = 256 * 1024;

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// What the head of a response says about its body.
struct Head {
    int status = 0;
    std::optional<std::uint64_t> length;
    bool chunked = false;
    std::string encoding;  // lower case; empty when the page is sent as it is
    std::string location;
};

// The head without its closing blank line. Lines may end in CRLF or LF alone.
std::optional<Head> parseHead(std::string_view text, std::string& error) {
    Head h;
    std::size_t eol = text.find('\n');
    const std::string_view statusLine = trimmed(text.substr(0, eol));
    // "HTTP/1.1 200 OK": the version, a blank, three digits.
    if (statusLine.size() < 12 || statusLine.substr(0, 5) != "HTTP/" ||
        statusLine.find(' ') == std::string_view::npos) {
        error = "not an HTTP response";
        return std::nullopt;
    }
    const std::string_view code = trimmed(statusLine.substr(statusLine.find(' ') + 1)).substr(0, 3);
    if (code.size() != 3 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        error = "bad status line";
        return std::nullopt;
    }
    h.status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
    while (eol != std::string_view::npos) {
        const std::size_t start = eol + 1;
        eol = text.find('\n', start);
        const std::string_view line = text.substr(start, eol == std::string_view::npos ? eol : eol - start);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name = lowerAscii(trimmed(line.substr(0, colon)));
        const std::string_view value = trimmed(line.substr(colon + 1));
        if (name == "content-length") {
            std::uint64_t n = 0;
            if (value.empty() || value.size() > 18 ||
                !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                error = "bad content length";
                return std::nullopt;
            }
            for (char c : value) n = n * 10 + static_cast<std::uint64_t>(c - '0');
            // Two different lengths leave the end of the page open to guessing.
            if (h.length && *h.length != n) {
                error = "conflicting content lengths";
                return std::nullopt;
            }
            h.length = n;
        } else if (name == "transfer-encoding") {
            const std::string v = lowerAscii(value);
            h.chunked = v.size() >= 7 && v.compare(v.size() - 7, 7, "chunked") == 0;
        } else if (name == "content-encoding") {
            h.encoding = lowerAscii(value);
        } else if (name == "location") {
            h.location = std::string(value);
        }
    }
    if (h.encoding == "identity") h.encoding.clear();
    return h;
}

// Unpacks a gzip or deflate body as it arrives, never past the cap.
class Inflater {
public:
    explicit Inflater(bool gzip) { ready_ = inflateInit2(&z_, gzip ? 16 + MAX_WBITS : MAX_WBITS) == Z_OK; }
    ~Inflater() {
        if (ready_) inflateEnd(&z_);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Appends the text that [p, p + n) unpacks to, until out holds cap
    // bytes. False for data that is not what the encoding promised.
    bool feed(const char* p, std::size_t n, std::string& out, std::size_t cap) {
        if (!ready_) return false;
        // Whatever follows the end of the packed stream is not part of the page.
        if (ended_) return true;
        z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p));
        z_.avail_in = static_cast<uInt>(n);
        while (out.size() < cap) {
            const std::size_t before = out.size();
            const std::size_t room = std::min(cap - before, kInflateSlice);
            out.resize(before + room);
            z_.next_out = reinterpret_cast<Bytef*>(out.data() + before);
            z_.avail_out = static_cast<uInt>(room);
            const int rc = inflate(&z_, Z_NO_FLUSH);
            out.resize(before + (room - z_.avail_out));
            if (rc == Z_STREAM_END) {
                ended_ = true;
                return true;
            }
            // No progress without more input.
            if (rc == Z_BUF_ERROR) return true;
            if (rc != Z_OK) return false;
            // All input taken and the output not full: nothing is pending.
            if (z_.avail_in == 0 && z_.avail_out > 0) return true;
        }
        return true;
    }
    // The packed stream has come to its end and its checksum held.
    bool ended() const { return ended_; }

private:
    z_stream z_{};
    bool ready_ = false;
    bool ended_ = false;
};

// One GET with its redirects, from the first connection to the last byte.
class Exchange {
public:
    explicit Exchange(const HttpRequest& req) : req_(req) {}
    ~Exchange() { drop(); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    void open(const QUrl& url);
    void timeOut() {
        if (done_) return;
        timedOut_ = true;
        finish("timed out");
    }
    // The program ends: let go without a verdict.
    void abandon() { drop(); }

    bool done() const { return done_; }
    bool timedOut() const { return timedOut_; }
    int status() const { return status_; }
    const std::string& error() const { return error_; }
    std::string takeBody() { return std::move(body_); }

private:
    enum class Phase { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer, UntilClose };

    void sendRequest();
    void readSome();
    void closedByServer(bool orderly);
    void process(const char* p, std::size_t n);
    bool headBytes(const char*& p, std::size_t& n);
    bool startBody(const Head& h);
    bool lineBytes(const char*& p, std::size_t& n, std::size_t limit, bool& full);
    bool chunkSize();
    bool deliver(const char* p, std::size_t n);
    void complete();
    void redirect(const std::string& location);
    void finish(std::string error = {});
    void drop();

    const HttpRequest& req_;
    QUrl url_;
    QPointer<QTcpSocket> socket_;
    int redirects_ = 0;
    Phase phase_ = Phase::Head;
    std::string line_;  // the head, a chunk-size line or a trailer line so far
    std::uint64_t left_ = 0;
    std::unique_ptr<Inflater> inflater_;
    std::string body_;
    int status_ = 0;
    bool done_ = false;
    bool timedOut_ = false;
    std::string error_;
};

void Exchange::open(const QUrl& url) {
    url_ = url;
    phase_ = Phase::Head;
    line_.clear();
    inflater_.reset();
    body_.clear();
    status_ = 0;
    const QString scheme = url.scheme().toLower();
    const bool tls = scheme == QStringLiteral("https");
    if (!tls && scheme != QStringLiteral("http")) {
        finish("unsupported address");
        return;
    }
    // A host under ".invalid" never resolves: no need to ask the resolver.
    if (url.host().endsWith(QStringLiteral(".invalid"), Qt::CaseInsensitive) ||
        url.host().compare(QStringLiteral("invalid"), Qt::CaseInsensitive) == 0) {
        finish("host not found");
        return;
    }
    QTcpSocket* s = nullptr;
#if QT_CONFIG(ssl)
    if (tls && QSslSocket::supportsSsl()) s = new QSslSocket;
#endif
    if (tls && !s) {
        finish("no TLS support");
        return;
    }
    if (!s) s = new QTcpSocket;
    socket_ = s;
    s->setProxy(QNetworkProxy::NoProxy);
    s->setReadBufferSize(kReadBuffer);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this] { readSome(); });
    QObject::connect(s, &QTcpSocket::disconnected, s, [this] { closedByServer(true); });
    QObject::connect(s, &QTcpSocket::errorOccurred, s, [this](QAbstractSocket::SocketError e) {
        closedByServer(e == QAbstractSocket::RemoteHostClosedError);
    });
#if QT_CONFIG(ssl)
    if (auto* ssl = qobject_cast<QSslSocket*>(s)) {
        QObject::connect(ssl, &QSslSocket::encrypted, ssl, [this] { sendRequest(); });
        ssl->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
        return;
    }
#endif
    QObject::connect(s, &QTcpSocket::connected, s, [this] { sendRequest(); });
    s->connectToHost(url.host(), static_cast<quint16>(url.port(80)));
}

void Exchange::sendRequest() {
    if (!socket_) return;
    QByteArray target = url_.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (url_.hasQuery()) target += "?" + url_.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url_.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':')) host = "[" + host + "]";
    const bool tls = url_.scheme().toLower() == QStringLiteral("https");
    if (url_.port() != -1 && url_.port() != (tls ? 443 : 80)) host += ":" + QByteArray::number(url_.port());
    QByteArray agent;
    for (char c : req_.userAgent)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) agent += c;
    QByteArray r = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    if (!agent.isEmpty()) r += "User-Agent: " + agent + "\r\n";
    // Always from the server, never from a cache on the way.
    r += "Accept-Encoding: gzip, deflate\r\nCache-Control: no-cache\r\nPragma: no-cache\r\nConnection: close\r\n\r\n";
    socket_->write(r);
}

void Exchange::readSome() {
    // The socket holds at most kReadBuffer: one call never works on more.
    char buf[16 * 1024];
    const QTcpSocket* s = socket_;
    while (!done_ && s && socket_ == s) {
        const qint64 got = socket_->read(buf, sizeof buf);
        if (got <= 0) break;
        process(buf, static_cast<std::size_t>(got));
    }
}

void Exchange::closedByServer(bool orderly) {
    if (done_ || !socket_) return;
    const QTcpSocket* s = socket_;
    const QString why = s->errorString();
    readSome();
    // The bytes left may have ended the page, or led on to another server.
    if (done_ || socket_ != s) return;
    if (!orderly) {
        finish(why.toStdString());
        return;
    }
    switch (phase_) {
        case Phase::UntilClose:
            complete();
            return;
        // The last chunk came, only the blank line after it is missing.
        case Phase::Trailer:
            complete();
            return;
        case Phase::Head:
            finish(line_.empty() ? "closed without an answer" : "answer cut off");
            return;
        default:
            finish("page cut off");
            return;
    }
}

void Exchange::process(const char* p, std::size_t n) {
    const QTcpSocket* s = socket_;
    while (n > 0 && !done_ && socket_ == s) {
        switch (phase_) {
            case Phase::Head:
                if (!headBytes(p, n)) return;
                break;
            case Phase::Length:
            case Phase::ChunkData: {
                const std::size_t take = static_cast<std::size_t>(std::min<std::uint64_t>(n, left_));
                if (!deliver(p, take)) return;
                p += take;
                n -= take;
                left_ -= take;
                if (left_ > 0) break;
                if (phase_ == Phase::Length) {
                    complete();
                    return;
                }
                phase_ = Phase::ChunkEnd;
                break;
            }
            case Phase::UntilClose:
                deliver(p, n);
                return;
            case Phase::ChunkSize:
            case Phase::ChunkEnd:
            case Phase::Trailer: {
                bool full = false;
                const bool whole = lineBytes(p, n, phase_ == Phase::Trailer ? kMaxHead : kMaxChunkLine, full);
                if (full) {
                    finish("bad chunk");
                    return;
                }
                if (!whole) break;
                const std::string_view line = trimmed(line_);
                if (phase_ == Phase::ChunkSize) {
                    if (!chunkSize()) return;
                } else if (phase_ == Phase::ChunkEnd) {
                    if (!line.empty()) {
                        finish("bad chunk");
                        return;
                    }
                    phase_ = Phase::ChunkSize;
                } else if (line.empty()) {
                    complete();
                    return;
                }
                line_.clear();
                break;
            }
        }
    }
}

// Takes head bytes until the blank line; the rest of [p, n) is the body's.
// False once the exchange has ended or moved on to another address.
bool Exchange::headBytes(const char*& p, std::size_t& n) {
    const std::size_t from = line_.size() >= 2 ? line_.size() - 2 : 0;
    const std::size_t take = std::min(n, kMaxHead + 1 - line_.size());
    line_.append(p, take);
    std::size_t end = std::string::npos;
    for (std::size_t i = line_.find('\n', from); i != std::string::npos; i = line_.find('\n', i + 1)) {
        if (i + 1 < line_.size() && line_[i + 1] == '\n') {
            end = i + 2;
            break;
        }
        if (i + 2 < line_.size() && line_[i + 1] == '\r' && line_[i + 2] == '\n') {
            end = i + 3;
            break;
        }
    }
    if (end == std::string::npos) {
        if (line_.size() > kMaxHead) {
            finish("answer header too large");
            return false;
        }
        p += take;
        n -= take;
        return true;
    }
    const std::size_t used = take - (line_.size() - end);
    p += used;
    n -= used;
    std::string error;
    const std::optional<Head> h = parseHead(std::string_view(line_).substr(0, end), error);
    line_.clear();
    if (!h) {
        finish(error);
        return false;
    }
    // "100 Continue" and its kind come before the answer itself.
    if (h->status < 200) return true;
    return startBody(*h);
}

bool Exchange::startBody(const Head& h) {
    status_ = h.status;
    if (isRedirect(h.status) && !h.location.empty()) {
        redirect(h.location);
        return false;
    }
    if (h.encoding == "gzip" || h.encoding == "x-gzip") {
        inflater_ = std::make_unique<Inflater>(true);
    } else if (h.encoding == "deflate") {
        inflater_ = std::make_unique<Inflater>(false);
    } else if (!h.encoding.empty()) {
        // Never asked for: the text could not be read.
        finish("unknown content encoding " + h.encoding);
        return false;
    }
    if (h.status == 204 || h.status == 304) {
        complete();
        return false;
    }
    if (h.chunked) {
        phase_ = Phase::ChunkSize;
    } else if (h.length) {
        phase_ = Phase::Length;
        left_ = *h.length;
        if (left_ == 0) {
            complete();
            return false;
        }
    } else {
        phase_ = Phase::UntilClose;
    }
    return true;
}

// Collects one line into line_, without its line end; true once that has
// come. Sets full when the line grows past limit without one.
bool Exchange::lineBytes(const char*& p, std::size_t& n, std::size_t limit, bool& full) {
    const void* nl = std::memchr(p, '\n', n);
    const std::size_t take = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - p) + 1 : n;
    if (line_.size() + take > limit) {
        full = true;
        return false;
    }
    line_.append(p, nl ? take - 1 : take);
    p += take;
    n -= take;
    return nl != nullptr;
}

bool Exchange::chunkSize() {
    std::string_view line = trimmed(line_);
    line = line.substr(0, line.find(';'));
    line = trimmed(line);
    std::uint64_t size = 0;
    if (line.empty() || line.size() > 15) {
        finish("bad chunk");
        return false;
    }
    for (char c : line) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) {
            finish("bad chunk");
            return false;
        }
        size = size * 16 + static_cast<std::uint64_t>(d);
    }
    left_ = size;
    phase_ = size == 0 ? Phase::Trailer : Phase::ChunkData;
    return true;
}

// Adds body bytes to the page, unpacked when they come packed. False once
// the page is complete enough: the cap is reached, or the data is broken.
bool Exchange::deliver(const char* p, std::size_t n) {
    const std::size_t cap = req_.maxBytes;
    if (inflater_) {
        if (!inflater_->feed(p, n, body_, cap)) {
            finish("damaged compressed page");
            return false;
        }
    } else {
        body_.append(p, std::min(n, cap - std::min(cap, body_.size())));
    }
    // Enough read: the rest of a big page is never looked at, and what was
    // read stands, packed or not.
    if (body_.size() >= cap) {
        finish();
        return false;
    }
    return true;
}

void Exchange::complete() {
    // A packed page must end as its packing says, or the text may be half.
    if (inflater_ && !inflater_->ended()) {
        finish("compressed page cut off");
        return;
    }
    finish();
}

void Exchange::redirect(const std::string& location) {
    const QUrl next = url_.resolved(QUrl(QString::fromStdString(location)));
    drop();
    if (!next.isValid() || next.host().isEmpty()) {
        finish("bad redirect");
        return;
    }
    // Never from an encrypted page to a plain one.
    if (url_.scheme().toLower() == QStringLiteral("https") && next.scheme().toLower() != QStringLiteral("https")) {
        finish("insecure redirect");
        return;
    }
    if (++redirects_ > kMaxRedirects) {
        finish("too many redirects");
        return;
    }
    open(next);
}

void Exchange::finish(std::string error) {
    if (done_) return;
    done_ = true;
    error_ = std::move(error);
    drop();
    wakeWaiters();
}

void Exchange::drop() {
    if (!socket_) return;
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    // Its signals may be on their way: none of them reaches the exchange now.
    s->disconnect();
    s->abort();
    s->deleteLater();
}

}  // namespace

HttpReply httpGet(const HttpRequest& req) {
    HttpReply out;
    const QUrl url(QString::fromStdString(req.url));
    if (!url.isValid() || url.host().isEmpty()) {
        out.error = "invalid address";
        return out;
    }

    // Its socket is silenced before it goes, whatever signals are still on
    // their way to it.
    Exchange ex(req);
    // One limit for the whole exchange, from the first connection to the
    // last byte, redirects included; it is never restarted.
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, [&ex] { ex.timeOut(); });
    limit.start(std::max(req.timeoutMs, 0));
    ex.open(url);

    waitUntil([&ex] { return ex.done() || Clock::stopping(); });
    limit.stop();
    if (!ex.done()) {
        out.stopping = true;
        ex.abandon();
        return out;
    }
    out.timedOut = ex.timedOut();
    out.status = out.timedOut ? 0 : ex.status();
    out.connected = out.status > 0;
    out.error = ex.error();
    out.body = ex.takeBody();
    if (Clock::stopping()) out.stopping = true;
    return out;
}

}  // namespace frb
