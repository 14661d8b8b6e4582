/*
 * Opens a web address in the browser only after strict URL parsing succeeds.
 */
#include "windows/web_page.h"

#include "runtime/gui/desktop.h"

#include <QUrl>

namespace windows {

bool openWebPage(runtime::Desktop& desktop, const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && desktop.openUrl(url);
}

} // namespace windows
