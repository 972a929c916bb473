// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_text.h"

#include <QCoreApplication>

#include <cerrno>
#include <exception>
#include <system_error>

#include "core_text.h"
#include "export_naming.h"
#include "fit_types.h"

namespace brimly {

std::string exportErrorText(const ExportError& error) {
    return translatedText("Failure", QT_TRANSLATE_NOOP("Failure", "Couldn’t save into %1: %2"),
                          {error.path1().native(), error.what()});
}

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
        return {"io", exportErrorText(error)};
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
