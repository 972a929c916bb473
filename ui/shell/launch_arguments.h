// SPDX-License-Identifier: GPL-3.0-or-later
// The brimly program's command line, split between Qt and the files it names.
#pragma once

#include <string>
#include <vector>

namespace brimly {

/// What `brimly [OPTION...] [--] [FILE...]` hands to Qt and keeps for itself.
struct LaunchArguments {
    /// The program name and the arguments before "--", for QApplication, without the Qt options
    /// that load code from a path the caller names: -platformpluginpath, -plugin, -testability
    /// (with one dash or two, their values included).
    std::vector<std::string> forQt;
    /// Every argument after the first "--", each a file, whatever it looks like.
    std::vector<std::string> files;
};

/// Splits `arguments` (argv, the program name first).
LaunchArguments splitLaunchArguments(const std::vector<std::string>& arguments);

} // namespace brimly
