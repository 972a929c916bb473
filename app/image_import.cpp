#include "image_import.h"

#include "source_formats.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "fit_types.h"
#include "path_conversion.h"

namespace brimly {

ImportTooLarge::ImportTooLarge()
    : std::runtime_error("This folder has more than 20,000 entries. Choose a smaller folder. No "
                         "images were added.") {}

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
    if (error || status.type() == fs::file_type::not_found)
        return {};
    return propertiesOf(status);
}

bool isHidden(const fs::path& path) {
    const fs::path name = path.filename();
    return !name.empty() && name.native().front() == '.';
}

class Walk {
  public:
    Walk(const QSet<QString>& excluding, qint64 limit, std::stop_token stop)
        : seen_(excluding), limit_(limit), stop_(std::move(stop)) {}

    /// True when the selection may go on; false once the limit stopped it.
    bool addLocation(const QUrl& location) {
        if (!location.isLocalFile())
            return true;
        checkCancelled();
        const QString path = localPath(location);
        const fs::path native = toPath(path);
        const Properties properties = propertiesOf(native);
        if (properties.symbolicLink || properties.package) {
            ++result_.skipped;
            return true;
        }
        if (properties.directory)
            return walkFolder(native);

        // A file chosen directly: kept whatever its type, refused later by the engine if need be.
        if (!countEntry(path))
            return true;
        const Properties again = propertiesOf(native);
        if (again.symbolicLink || again.package) {
            ++result_.skipped;
            return true;
        }
        if (again.directory)
            return true;
        return accept(location);
    }

    ImportSelection finish() {
        QCollator collator = naturalOrder();
        std::stable_sort(result_.urls.begin(), result_.urls.end(),
                         [&](const QUrl& a, const QUrl& b) {
                             return collator.compare(localPath(a), localPath(b)) < 0;
                         });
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
        if (seen_.contains(normalised))
            return false;
        seen_.insert(normalised);
        return true;
    }

    bool accept(const QUrl& location) {
        result_.urls.append(location);
        if (result_.urls.size() > limit_) {
            result_.stoppedAtLimit = true;
            return false;
        }
        return true;
    }

    /// Depth-first, parents before children, each folder's own order. Errors opening or
    /// reading a folder are counted and the walk goes on.
    bool walkFolder(const fs::path& root) {
        std::error_code error;
        std::vector<fs::directory_iterator> stack;
        stack.emplace_back(root, error);
        if (error) {
            ++result_.unreadable;
            return true;
        }
        while (!stack.empty()) {
            auto& it = stack.back();
            if (it == fs::directory_iterator()) {
                stack.pop_back();
                continue;
            }
            const fs::directory_entry entry = *it;
            it.increment(error);
            if (error) {
                // The folder could not be read to its end: count it and leave it.
                ++result_.unreadable;
                stack.pop_back();
                error.clear();
            }
            if (isHidden(entry.path()))
                continue;
            const QString path = fromPath(entry.path());
            if (!countEntry(path))
                continue;
            const Properties properties = propertiesOf(entry);
            if (!properties.readable || properties.symbolicLink || properties.package) {
                ++result_.skipped;
            } else if (properties.directory) {
                fs::directory_iterator child(entry.path(), error);
                if (error) {
                    ++result_.unreadable;
                    error.clear();
                } else {
                    stack.push_back(std::move(child));
                }
            } else if (!properties.regularFile) {
                ++result_.skipped;
            } else if (hasSupportedExtension(QFileInfo(path).fileName())) {
                if (!accept(fileUrl(path)))
                    return false;
            } else {
                ++result_.skipped;
            }
        }
        return true;
    }

    ImportSelection result_;
    QSet<QString> seen_;
    qint64 limit_;
    qint64 entries_ = 0;
    std::stop_token stop_;
};

} // namespace

ImportSelection ImageImport::expand(const QList<QUrl>& selection, const QSet<QString>& excluding,
                                    qint64 limit, std::stop_token stop) {
    Walk walk(excluding, limit, std::move(stop));
    for (const QUrl& location : selection) {
        if (!walk.addLocation(location))
            return walk.partial();
    }
    return walk.finish();
}

} // namespace brimly
