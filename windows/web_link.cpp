#include "windows/web_link.h"

#include "runtime/gui/desktop.h"

#include <QUrl>

namespace windows {

namespace {

// The maker's web host, in one place for both pages.
const QString kHost = QStringLiteral("www.quorvane.example");

} // namespace

const QString kHomePage = QStringLiteral("http://") + kHost + QStringLiteral("/");
const QString kVersionPage =
    QStringLiteral("http://") + kHost + QStringLiteral("/zarq/version.html");

int openURL(runtime::Desktop& desktop, const QString& address, int /*showCommand*/)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return 0;
    return desktop.openUrl(url) ? 1 : 0;
}

} // namespace windows
