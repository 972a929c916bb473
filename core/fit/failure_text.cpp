// SPDX-License-Identifier: GPL-3.0-or-later
#include "failure_text.h"

#include <cerrno>
#include <exception>
#include <system_error>

#include "export_naming.h"
#include "fit_types.h"

namespace brimly {

FailureText currentFailure() {
    try {
        throw;
    } catch (const FitError& error) {
        return {std::string(caseName(error.kind())), std::string(error.errorDescription())};
    } catch (const Cancelled&) {
        return {"cancelled", "Cancelled"};
    } catch (const ExportError& error) {
        // Names the destination folder, so that it does not read as a fault of the source.
        return {"io", error.what()};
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
