// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <exception>
#include <initializer_list>
#include <system_error>

#include "core_text.h"
#include "export_naming.h"
#include "fit_types.h"

namespace brimly {

namespace {

// `pattern` (UTF-8) with %1, %2… made `args`, in one pass: the arguments are bytes as they are
// (a folder's name need not be UTF-8) and a % sign in them is never read as a marker.
std::string substituted(const QString& pattern, std::initializer_list<std::string_view> args) {
    const std::string text = pattern.toStdString();
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n = i + 1 < text.size() ? std::size_t(text[i + 1] - '0') : 0;
        if (text[i] == '%' && n >= 1 && n <= args.size()) {
            out += *(args.begin() + (n - 1));
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

std::string cancelledText() {
    return QCoreApplication::translate("Failure", "Cancelled").toStdString();
}

FailureText currentFailure() {
    try {
        throw;
    } catch (const FitError& error) {
        return {std::string(caseName(error.kind())), errorDescription(error)};
    } catch (const Cancelled&) {
        return {"cancelled", cancelledText()};
    } catch (const ExportError& error) {
        // Names the destination folder, so that it does not read as a fault of the source.
        return {"io",
                substituted(QCoreApplication::translate("Failure", "Couldn’t save into %1: %2"),
                            {error.path1().native(), error.what()})};
    } catch (const std::system_error& error) {
        // filesystem_error derives from system_error; its what() adds paths and a prefix.
        return {"io", error.code().message()};
    } catch (const std::exception& error) {
        return {"internal", error.what()};
    } catch (...) {
        return {"internal", std::generic_category().message(EIO)};
    }
}

} // namespace brimly
