// SPDX-License-Identifier: GPL-3.0-or-later
// Where the user's preferences live: one store shared by the application and brimly-fit, opened
// only when it is a file that can be read without waiting and written without harm.
#pragma once

#include <memory>

#include <QSettings>
#include <QString>

namespace brimly {

/// Every key Brimly reads or writes in the preferences store; any other key is dropped
/// (dropForeignKeys()).
namespace PreferenceKeys {
inline constexpr const char* lastSettings = "lastSettings.v1";
inline constexpr const char* activeRecipeName = "activeRecipeName.v1";
inline constexpr const char* uploadRecipes = "uploadRecipes.v1";
inline constexpr const char* lastSaveFolder = "lastSaveFolder"; ///< the folder last exported into
inline constexpr const char* website = "links/website";
inline constexpr const char* supportAddress = "links/supportAddress";
inline constexpr const char* all[] = {lastSettings,   activeRecipeName, uploadRecipes,
                                      lastSaveFolder, website,          supportAddress};
} // namespace PreferenceKeys

/// The user's preferences store, and why it is not the user's file when it is not.
struct UserPreferences {
    std::unique_ptr<QSettings> settings;
    /// Empty when `settings` is the user's file; otherwise one sentence for standard error
    /// saying why the defaults are used and that changes are kept for this run only.
    QString problem;
};

/// The user's preferences file: Brimly/Brimly.conf in the user's configuration folder
/// ($XDG_CONFIG_HOME, else ~/.config), the file QSettings keeps for organisation and application
/// "Brimly".
QString userPreferencesPath();

/// Opens the preferences at `path` when they are missing (made at the first write) or a regular
/// file, or a link to a regular file owned by this user. Anything else (a pipe, a device, a
/// folder, a socket, a link to one of these or to nothing, a file of another user reached by a
/// link), or a lock file beside it ("<name>.lock", which Qt opens while writing) that is not a
/// regular file, is neither read nor written: the store then starts empty, keeps what is written
/// for this process only, and `problem` says so. Any thread; each QSettings object is used on the
/// thread that made it.
UserPreferences openPreferences(const QString& path);

/// openPreferences(userPreferencesPath()).
inline UserPreferences openUserPreferences() {
    return openPreferences(userPreferencesPath());
}

/// Before the first write to `store`: when it holds keys that are not Brimly's (a file grown
/// with garbage, or written by something else), the file is first copied beside itself as
/// "<name>.bak" (never replacing a file: "<name>.bak-2" and onwards when that name is taken),
/// and then every such key is removed, so the file is small again from this write on. Checks
/// once per store object; later calls return at once.
void dropForeignKeys(QSettings& store);

/// Copies the file behind `store` beside itself as "<name>.bak", or "<name>.bak-2" and onwards
/// when that name is taken (never replacing a file). True when the copy was made or there is no
/// file yet; false when no copy could be made.
bool backUpPreferences(QSettings& store);

} // namespace brimly
