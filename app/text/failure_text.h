// SPDX-License-Identifier: GPL-3.0-or-later
// What people and scripts are told of a failure: one translation of every exception the engine
// and the file system throw, shared by the window and the command line.
#pragma once

#include <string>
#include <string_view>

namespace brimly {

class ExportError;

/// A failure's case, as machine-readable output names it ("unreadable", "io", "internal", …),
/// and its text for people.
struct FailureText {
    std::string caseName;
    std::string message;
};

/// The case of a file that could not be read as an image (damaged, or no image at all).
inline constexpr std::string_view unreadableCase = "unreadable";

/// The failure being handled; call inside a catch block. An engine error gives its case and
/// fixed message; a copy that could not be saved, "io" and the text that names the folder;
/// another file-system or system error, "io" and the system's description (without the paths
/// and prefix of what()); a stop, "cancelled"; anything else, "internal" and its own text.
FailureText currentFailure();

/// A copy that could not be saved into its folder: "Couldn’t save into /home/me/upload: No
/// space left on device". The folder's name is given as its bytes are.
std::string exportErrorText(const ExportError& error);

/// The message of an image whose work was stopped: "Cancelled".
std::string cancelledText();

} // namespace brimly
