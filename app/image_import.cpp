// SPDX-License-Identifier: GPL-3.0-or-later
#include "image_import.h"

#include "source_formats.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "fit_types.h"
#include "path_conversion.h"

namespace brimly {

ImportTooLarge::ImportTooLarge()
    : std::runtime_error(QCoreApplication::translate("brimly::ImageImport",
                                                     "This folder has more than 20,000 entries. "
                                                     "Choose a smaller folder. No images were "
                                                     "added.")
                             .toStdString()) {}

QString normalisedPath(const QString& path) {
    if (path.isEmpty())
        return path;
    // QFileInfo::absoluteFilePath only prefixes the working folder; cleanPath resolves the dot
    // segments on the text, so links stay as they are.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

namespace {

namespace fs = std::filesystem;

bool hasSupportedExtension(const QString& fileName) {
    return hasSourceExtension(fileName.toStdString());
}

/// The five properties read for every entry. Unknown properties read as false.
struct Properties {
    bool readable = false;
    bool directory = false;
    bool regularFile = false;
    bool symbolicLink = false;
    bool package = false;
    int error = 0; ///< the system's error when the properties could not be read
};

Properties propertiesOf(fs::file_status status) {
    Properties p;
    p.readable = true;
    p.symbolicLink = fs::is_symlink(status);
    p.directory = fs::is_directory(status);
    p.regularFile = fs::is_regular_file(status);
    // Linux desktops have no folders that they present as one document, so nothing is a package.
    p.package = false;
    return p;
}

Properties propertiesOf(const fs::path& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    if (error || status.type() == fs::file_type::not_found)
        return {};
    return propertiesOf(status);
}

Properties propertiesOf(const fs::directory_entry& entry) {
    std::error_code error;
    const auto status = entry.symlink_status(error);
    if (error || status.type() == fs::file_type::not_found) {
        Properties unknown;
        // An entry that vanished since it was listed is no error of the walk.
        if (error && error != std::errc::no_such_file_or_directory)
            unknown.error = error.value();
        return unknown;
    }
    return propertiesOf(status);
}

bool isHidden(const fs::path& path) {
    const fs::path name = path.filename();
    return !name.empty() && name.native().front() == '.';
}

class Walk {
  public:
    Walk(const QSet<QString>& excluding, qint64 limit, std::stop_token stop)
        : excluding_(excluding), seen_(excluding), limit_(limit), stop_(std::move(stop)) {}

    /// True when the selection may go on; false once the limit stopped it.
    bool addLocation(const fs::path& location) {
        checkCancelled();
        const Properties properties = propertiesOf(location);
        if (properties.symbolicLink || properties.package) {
            ++result_.skipped;
            ++result_.links;
            return true;
        }
        if (properties.directory)
            return walkFolder(location);

        // A file chosen directly: kept whatever its type, refused later by the engine if need be.
        if (!countEntry(fromPath(location)))
            return true;
        const Properties again = propertiesOf(location);
        if (again.symbolicLink || again.package) {
            ++result_.skipped;
            ++result_.links;
            return true;
        }
        if (again.directory)
            return true;
        return accept(location);
    }

    ImportSelection finish() {
        // The order is the collator's on each path as text, keyed once per file.
        std::vector<std::pair<QString, fs::path>> keyed;
        keyed.reserve(result_.files.size());
        for (fs::path& file : result_.files)
            keyed.emplace_back(fromPath(file), std::move(file));
        QCollator collator = naturalOrder();
        std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
            return collator.compare(a.first, b.first) < 0;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i)
            result_.files[i] = std::move(keyed[i].second);
        return std::move(result_);
    }

    ImportSelection partial() { return std::move(result_); }

  private:
    static QCollator naturalOrder() {
        // Under the "C" locale Qt compares code units and ignores the numeric mode; use the
        // English order there so digit runs still compare by value.
        QLocale locale;
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        collator.setIgnorePunctuation(false);
        return collator;
    }

    void checkCancelled() const {
        if (stop_.stop_requested())
            throw Cancelled();
    }

    /// Counts one entry against the cap and records it as seen. False for a repeat.
    bool countEntry(const QString& path) {
        checkCancelled();
        if (++entries_ > ImageImport::entryLimit)
            throw ImportTooLarge();
        const QString normalised = normalisedPath(path);
        if (seen_.contains(normalised)) {
            if (excluding_.contains(normalised))
                ++result_.excluded;
            return false;
        }
        seen_.insert(normalised);
        return true;
    }

    bool accept(const fs::path& location) {
        result_.files.push_back(location);
        if (qint64(result_.files.size()) > limit_) {
            result_.stoppedAtLimit = true;
            return false;
        }
        return true;
    }

    /// Depth-first, parents before children, each folder's own order. Errors opening or
    /// reading a folder are counted and the walk goes on.
    void unreadableEntry(const fs::path& path, const std::error_code& error, bool folder = true) {
        ++result_.unreadable;
        result_.unreadableEntries.append({path, error.value(), folder});
    }

    bool walkFolder(const fs::path& root) {
        std::error_code error;
        std::vector<std::pair<fs::directory_iterator, fs::path>> stack;
        stack.emplace_back(fs::directory_iterator(root, error), root);
        if (error) {
            unreadableEntry(root, error);
            return true;
        }
        while (!stack.empty()) {
            auto& it = stack.back().first;
            if (it == fs::directory_iterator()) {
                stack.pop_back();
                continue;
            }
            const fs::directory_entry entry = *it;
            it.increment(error);
            if (error) {
                // The folder could not be read to its end: count it and leave it.
                unreadableEntry(stack.back().second, error);
                stack.pop_back();
                error.clear();
            }
            if (isHidden(entry.path())) {
                ++result_.hidden;
                continue;
            }
            const QString path = fromPath(entry.path());
            if (!countEntry(path))
                continue;
            const Properties properties = propertiesOf(entry);
            if (properties.error != 0) {
                unreadableEntry(entry.path(),
                                std::error_code(properties.error, std::generic_category()), false);
            } else if (!properties.readable || properties.symbolicLink || properties.package) {
                ++result_.skipped;
                if (properties.symbolicLink || properties.package)
                    ++result_.links;
                else
                    ++result_.unsupported;
            } else if (properties.directory) {
                fs::directory_iterator child(entry.path(), error);
                if (error) {
                    unreadableEntry(entry.path(), error);
                    error.clear();
                } else {
                    stack.emplace_back(std::move(child), entry.path());
                }
            } else if (!properties.regularFile) {
                ++result_.skipped;
                ++result_.unsupported;
            } else if (hasSupportedExtension(QFileInfo(path).fileName())) {
                if (!accept(entry.path()))
                    return false;
            } else {
                ++result_.skipped;
                ++result_.unsupported;
            }
        }
        return true;
    }

    ImportSelection result_;
    const QSet<QString>& excluding_;
    QSet<QString> seen_;
    qint64 limit_;
    qint64 entries_ = 0;
    std::stop_token stop_;
};

} // namespace

ImportSelection ImageImport::expand(const std::vector<fs::path>& selection,
                                    const QSet<QString>& excluding, qint64 limit,
                                    std::stop_token stop) {
    Walk walk(excluding, limit, std::move(stop));
    for (const fs::path& location : selection) {
        if (!walk.addLocation(location))
            return walk.partial();
    }
    return walk.finish();
}

} // namespace brimly
