// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch_arguments.h"

#include <gtest/gtest.h>

namespace brimly::window_test {
namespace {

using Arguments = std::vector<std::string>;

// Qt reads its options only before "--"; after it every argument is a file. The options that
// would load code from a path are dropped wherever they stand, with their values.
TEST(LaunchArguments, QtGetsOnlyWhatComesBeforeTheDashesAndNothingThatLoadsCode) {
    const struct {
        const char* what;
        Arguments given;
        Arguments forQt;
        Arguments files;
    } cases[] = {
        {"no dashes", {"brimly", "-reverse", "a.jpg"}, {"brimly", "-reverse", "a.jpg"}, {}},
        {"options after the dashes are files",
         {"brimly", "a.jpg", "--", "-reverse", "-platform", "offscreen", "--", "b.jpg"},
         {"brimly", "a.jpg"},
         {"-reverse", "-platform", "offscreen", "--", "b.jpg"}},
        {"plugin folders and plugins",
         {"brimly", "-platformpluginpath", "/tmp/evil", "--plugin", "evil", "-style", "fusion",
          "-plugin=evil", "-testability", "--platformpluginpath=/tmp/evil", "a.jpg"},
         {"brimly", "-style", "fusion", "a.jpg"},
         {}},
        {"a value never taken across the dashes",
         {"brimly", "-plugin", "--", "-plugin"},
         {"brimly"},
         {"-plugin"}},
        {"the program name is never an option", {"-plugin", "x"}, {"-plugin", "x"}, {}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LaunchArguments split = splitLaunchArguments(c.given);
        EXPECT_EQ(split.forQt, c.forQt);
        EXPECT_EQ(split.files, c.files);
    }
}

} // namespace
} // namespace brimly::window_test
