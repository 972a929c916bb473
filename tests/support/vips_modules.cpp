// SPDX-License-Identifier: GPL-3.0-or-later
#include "vips_modules.h"

#include <mutex>
#include <string>

#include <gmodule.h>
#include <vips/vips8>

namespace brimly::test {

// Loads the modules once per process, with concurrent callers waiting until that is done. The
// folder name carries the major and minor version of the libvips in use, so the modules match it.
void openVipsModules() {
    static std::once_flag once;
    std::call_once(once, [] {
        const std::string folder = std::string(BRIMLY_VIPS_LIBDIR) + "/vips-modules-" +
                                   std::to_string(vips_version(0)) + "." +
                                   std::to_string(vips_version(1)) + "/";
        for (const char* module : {"vips-heif.so", "vips-magick.so"})
            g_module_open((folder + module).c_str(), G_MODULE_BIND_LAZY);
    });
}

} // namespace brimly::test
