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
    // The path's own bytes, with no conversion, since translatedText() passes its arguments
    // through as they are.
    const std::string& folder = error.path1().native();
    switch (error.reason()) {
    case ExportError::Reason::allNamesTaken:
        return translatedText(
            "Failure",
            QT_TRANSLATE_NOOP("Failure",
                              "Couldn’t save into %1: every name from %2 to %3 is taken"),
            {folder, error.firstName(), error.lastName()});
    case ExportError::Reason::link:
        return translatedText("Failure",
                              QT_TRANSLATE_NOOP("Failure", "Couldn’t save into %1: It’s a link, "
                                                           "and links are never followed"),
                              {folder});
    // A system error carries its reason in what(), which follows the folder in the general
    // sentence below.
    case ExportError::Reason::system:
        break;
    }
    return translatedText("Failure", QT_TRANSLATE_NOOP("Failure", "Couldn’t save into %1: %2"),
                          {folder, error.what()});
}

std::string cancelledText() {
    return QCoreApplication::translate("Failure", "Cancelled").toStdString();
}

FailureText currentFailure() {
    // Handlers are tried from the top, so the specific types must stay above std::system_error and
    // std::exception; a base class placed first would take their errors and lose the case names.
    try {
        // Rethrows the exception being handled so that its type can be matched again. With none in
        // flight, this ends the program through std::terminate().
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
        // Something thrown that isn't a std::exception has no text of its own, so the system's
        // description of EIO is used.
        return {"internal", std::generic_category().message(EIO)};
    }
}

} // namespace brimly
