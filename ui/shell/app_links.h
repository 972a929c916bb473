// SPDX-License-Identifier: GPL-3.0-or-later
// The product's web page and support address, and the links formed from them.
#pragma once

#include <QString>
#include <QUrl>

#include "user_preferences.h"

namespace brimly {

/// Where "Visit Brimly Website", "Brimly Help" and "Contact Support" lead. The two values are
/// read from the preferences store (keys below) and fall back to the built-in defaults when a
/// key is absent or its value unusable.
struct AppLinks {
    static constexpr const char* websiteKey = PreferenceKeys::website;
    static constexpr const char* supportAddressKey = PreferenceKeys::supportAddress;
    static QString defaultWebsite() { return QStringLiteral("https://brimly.app"); }
    static QString defaultSupportAddress() { return QStringLiteral("support@brimly.app"); }

    QUrl website = QUrl(defaultWebsite());
    QString supportAddress = defaultSupportAddress();

    /// The values stored in `settings`, each replaced by its default when missing or invalid
    /// (a website that is not an http or https address, an address without "@").
    static AppLinks fromSettings(const QSettings& settings);

    /// The help page: the website with the fragment "faq".
    QUrl helpPage() const;
    /// A mail link to the support address with the subject "Brimly support".
    QUrl supportMail() const;
};

} // namespace brimly
