// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace brimly {

namespace {

// Qt options that make it load code: a folder of platform plugins, a generic plugin by name
// from the plugin folders, the test library. Each but -testability takes a value.
struct LoadingOption {
    std::string_view name;
    bool takesValue;
};
constexpr std::array loadingOptions{
    LoadingOption{"platformpluginpath", true},
    LoadingOption{"plugin", true},
    LoadingOption{"testability", false},
};

// The loading option `argument` is, as Qt reads it ("-name", "--name", "-name=value"), or null.
const LoadingOption* loadingOption(std::string_view argument, bool& valueAttached) {
    if (argument.size() < 2 || argument[0] != '-')
        return nullptr;
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = argument.find('=');
    valueAttached = equals != std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const auto* found = std::find_if(loadingOptions.begin(), loadingOptions.end(),
                                     [&](const LoadingOption& o) { return o.name == name; });
    return found == loadingOptions.end() ? nullptr : found;
}

} // namespace

LaunchArguments splitLaunchArguments(const std::vector<std::string>& arguments) {
    LaunchArguments split;
    const auto dashes = std::find(arguments.begin() + std::min<std::size_t>(1, arguments.size()),
                                  arguments.end(), std::string("--"));
    for (auto it = arguments.begin(); it != dashes; ++it) {
        bool valueAttached = false;
        const LoadingOption* option =
            it == arguments.begin() ? nullptr : loadingOption(*it, valueAttached);
        if (!option) {
            split.forQt.push_back(*it);
            continue;
        }
        if (option->takesValue && !valueAttached && std::next(it) != dashes)
            ++it; // its value goes too
    }
    if (dashes != arguments.end())
        split.files.assign(std::next(dashes), arguments.end());
    return split;
}

} // namespace brimly
