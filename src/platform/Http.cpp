#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

#include "platform/Clock.h"

namespace frb {

namespace {

// Qt reports an error status (403, 404, 500, ...) as an error of the reply
// too; those are answers of the server, not faults of the transfer.
bool statusError(QNetworkReply::NetworkError e, int status) {
    if (status < 400) return false;
    const int code = static_cast<int>(e);
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError) ||
           e == QNetworkReply::ProtocolInvalidOperationError || e == QNetworkReply::ProxyAuthenticationRequiredError ||
           (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

// Qt's own buffer of a reply grows without limit unless told otherwise,
// whatever the caller reads: a server that never stops would fill memory.
constexpr qint64 kReadBuffer = 64 * 1024;

}  // namespace

HttpReply httpGet(const HttpRequest& req) {
    HttpReply out;
    const QUrl url(QString::fromStdString(req.url));
    if (!url.isValid() || url.host().isEmpty()) {
        out.error = "invalid address";
        return out;
    }
    if (url.host().endsWith(QStringLiteral(".invalid"), Qt::CaseInsensitive) ||
        url.host().compare(QStringLiteral("invalid"), Qt::CaseInsensitive) == 0) {
        out.error = "host not found";
        return out;
    }

    QNetworkAccessManager net;
    net.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest r(url);
    if (!req.userAgent.empty())
        r.setHeader(QNetworkRequest::UserAgentHeader, QString::fromStdString(req.userAgent));
    r.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    r.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    // Both sides of the wait live on the heap: the reply's signals may come
    // while a nested loop further down the stack runs.
    struct State {
        bool done = false;
        bool timedOut = false;
        bool capped = false;  // stopped on purpose once maxBytes were read
        std::string body;
    };
    auto st = std::make_shared<State>();
    QPointer<QNetworkReply> reply = net.get(r);
    reply->setReadBufferSize(kReadBuffer);
    const std::size_t cap = req.maxBytes;
    auto take = [st, reply, cap] {
        if (!reply || !reply->isOpen()) return;
        const qint64 room = static_cast<qint64>(cap) - static_cast<qint64>(st->body.size());
        if (room > 0) {
            const QByteArray chunk = reply->read(room);
            st->body.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        }
        // Enough read: the rest of a big page is never looked at.
        if (st->body.size() >= cap && reply->isRunning()) {
            st->capped = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, [st, take] {
        take();
        st->done = true;
        wakeWaiters();
    });
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, [st, reply] {
        if (st->done) return;
        st->timedOut = true;
        st->done = true;
        if (reply) reply->abort();
        wakeWaiters();
    });
    limit.start(std::max(req.timeoutMs, 0));

    waitUntil([st] { return st->done || Clock::stopping(); });
    limit.stop();
    if (!st->done) {
        out.stopping = true;
        if (reply) reply->abort();
        return out;
    }
    out.timedOut = st->timedOut;
    out.body = std::move(st->body);
    if (reply && !st->timedOut) {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        out.status = code.isValid() ? code.toInt() : 0;
        out.connected = out.status > 0;
        const QNetworkReply::NetworkError e = reply->error();
        // Cut short by the size cap: what was read stands. Any other fault,
        // a page cut off by the server above all, makes the body worthless.
        const bool capped = st->capped && e == QNetworkReply::OperationCanceledError;
        if (e != QNetworkReply::NoError && !capped && !statusError(e, out.status))
            out.error = reply->errorString().toStdString();
    } else if (st->timedOut) {
        out.error = "timed out";
    }
    if (Clock::stopping()) out.stopping = true;
    if (reply) reply->deleteLater();
    return out;
}

}  // namespace frb
