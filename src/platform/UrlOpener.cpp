/*
 * Opens an address through the replacement function when one is set, else through
 * QDesktopServices; the bool reports success.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace frb {

namespace {
std::function<bool(const std::string&)> gOpener;
}

void setUrlOpener(std::function<bool(const std::string&)> opener) { gOpener = std::move(opener); }

bool openUrl(const std::string& url) {
    if (gOpener) return gOpener(url);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace frb
