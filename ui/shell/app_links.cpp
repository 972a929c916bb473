// SPDX-License-Identifier: GPL-3.0-or-later
#include "app_links.h"

#include <QSettings>

namespace brimly {

// Starts from the built-in defaults and overwrites a link only when its stored value passes the
// checks, so a missing key, read as an empty string, leaves the default. The other two methods
// derive their links from these fields.
AppLinks AppLinks::fromSettings(const QSettings& settings) {
    AppLinks links;
    const QUrl website(settings.value(QLatin1String(websiteKey)).toString(), QUrl::StrictMode);
    if (website.isValid() && (website.scheme() == u"https" || website.scheme() == u"http") &&
        !website.host().isEmpty())
        links.website = website;
    const QString address = settings.value(QLatin1String(supportAddressKey)).toString().trimmed();
    // One "@" with text on both sides, and nothing that would start a query or another header.
    if (address.count(u'@') == 1 && !address.startsWith(u'@') && !address.endsWith(u'@') &&
        !address.contains(u'?') && !address.contains(u'&') && !address.contains(u' '))
        links.supportAddress = address;
    return links;
}

QUrl AppLinks::helpPage() const {
    // Works on a copy, so `website` keeps its own fragment.
    QUrl page = website;
    page.setFragment(QStringLiteral("faq"));
    return page;
}

QUrl AppLinks::supportMail() const {
    // The subject is already percent-encoded here, with %20 for its space.
    return QUrl(QStringLiteral("mailto:") + supportAddress +
                    QStringLiteral("?subject=Brimly%20support"),
                QUrl::TolerantMode);
}

} // namespace brimly
