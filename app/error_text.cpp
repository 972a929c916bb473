#include "error_text.h"

#include "export_naming.h"
#include "fit_types.h"

#include <cerrno>
#include <exception>
#include <system_error>

namespace brimly {

QString systemMessage(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

QString currentErrorText() {
    try {
        throw;
    } catch (const FitError& error) {
        return QString::fromUtf8(error.errorDescription().data(),
                                 static_cast<qsizetype>(error.errorDescription().size()));
    } catch (const ExportError& error) {
        // Names the destination folder, so that it does not read as a fault of the source.
        return QString::fromUtf8(error.what());
    } catch (const std::system_error& error) {
        // filesystem_error derives from system_error; its what() adds paths and a prefix.
        return QString::fromStdString(error.code().message());
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return systemMessage(EIO);
    }
}

} // namespace brimly
