// Where the user's preferences live: one store shared by the application and brimly-fit.
#pragma once

#include <memory>

#include <QSettings>

namespace brimly {

/// The user's preferences store (on Linux ~/.config/Brimly/Brimly.conf). Any thread may open
/// one; each QSettings object is used on the thread that made it.
inline std::unique_ptr<QSettings> openUserPreferences() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Brimly"), QStringLiteral("Brimly"));
}

} // namespace brimly
