// SPDX-License-Identifier: GPL-3.0-or-later
// libvips' start-up: the workarounds that must run while the program loads, before any thread
// exists, then libvips started once with its cache off, its loaders blocked but the engine's,
// and libtiff's reports routed to the codec layer; and the HEIF loader module opened on demand.
#include "codec_startup.h"
#include "machine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include <gmodule.h>
#include <orc/orc.h>
#include <vips/vips8>
// After vips8, which defines what it needs.
#include <vips/vector.h>

namespace brimly::codec {

namespace {

// Loader operations the engine may call. Everything else that loads is blocked.
// BMP files are read by the engine's own decoder (bmp_decoder.h).
constexpr std::array allowedLoaders{
    "VipsForeignLoadJpeg", "VipsForeignLoadPng",   "VipsForeignLoadHeif",
    "VipsForeignLoadTiff", "VipsForeignLoadNsgif",
};

// An environment variable as it stands, and put back as it stood.
std::optional<std::string> saved(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}
void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// liborc compiles libvips' inner loops into 64 KB code regions, each a shared mapping of a
// file it creates (and unlinks at once) in the first folder that works among
// $XDG_RUNTIME_DIR, $HOME, $TMPDIR and /tmp. The file system gives such a file room only when
// the compiler first writes there, and a full one answers that write with SIGBUS, which kills
// the program; how many regions a run needs, and when, depends on which operations libvips
// builds (some compile whether or not vectors are enabled). So liborc compiles nothing here:
// it is started in its emulation mode, read from ORC_CODE when it starts, while the program
// loads and before any thread runs (the variable is then put back as it was, so that nothing
// started later inherits the change), and libvips is told not to use it (initialise()).
// libvips then runs its plain C loops, which give the same copies; no code region, and no
// mapping of a file in the temporary folder, is ever made.
[[maybe_unused]] const bool jitDisabled = [] {
    const std::optional<std::string> given = saved("ORC_CODE");
    ::setenv("ORC_CODE", "emulate", 1);
    orc_init();
    restore("ORC_CODE", given);
    return true;
}();

// libvips opens every loader module it was built with when it starts (HEIF, ImageMagick,
// JPEG XL, OpenSlide, PDF): a good part of a short run's time, spent on code for loaders that
// stay blocked. It opens them from a folder that follows its first guess of its install
// prefix, which it keeps. That guess is made here, while the program loads and before any
// thread runs, with VIPSHOME naming a place that cannot hold a folder; the variable is then put
// back as it was. The one module the engine calls, HEIF, is opened when a file first needs it.
[[maybe_unused]] const bool loaderModulesDeferred = [] {
    const std::optional<std::string> given = saved("VIPSHOME");
    ::setenv("VIPSHOME", "/dev/null", 1);
    vips_guess_libdir("brimly", "VIPSHOME");
    restore("VIPSHOME", given);
    return true;
}();

void silenceWarnings(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

} // namespace

void initialise() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Programs set the cap first thing in main() (prepareProcess()); this holds only for one
        // that did not, and only while no second thread has taken an arena yet.
        limitAllocatorArenas();
        if (VIPS_INIT("brimly") != 0)
            vips_error_exit("cannot start libvips");
        // Every image is decoded once and kept by its caller, so an operation cache would only
        // hold memory.
        vips_cache_set_max(0);
        vips_cache_set_max_mem(0);
        vips_cache_set_max_files(0);
        // Decoders here read sequentially and encoders are single-threaded, so more than a few
        // worker threads only add buffers: four keep a 100-megapixel decode within about 1.5×
        // its result and are as fast as one per core.
        vips_concurrency_set(std::min(4, usableCores()));
        static_cast<void>(jitDisabled);
        vips_vector_set_enabled(FALSE);
        vips_block_untrusted_set(TRUE);
        vips_operation_block_set("VipsForeignLoad", TRUE);
        for (const char* name : allowedLoaders)
            vips_operation_block_set(name, FALSE);
        // Warnings about odd but decodable files would only clutter the user's terminal.
        g_log_set_handler("VIPS", GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE),
                          silenceWarnings, nullptr);
        // libvips sets libtiff's plain handlers; the extended ones, which are told whose
        // handle reports, are the engine's (see TiffReports).
        TIFFSetErrorHandlerExt(&onTiffError);
        TIFFSetWarningHandlerExt(&onTiffWarning);
    });
}

namespace {

// Opens one of libvips' loader modules, which adds its loaders and savers for good. A module
// that cannot be opened leaves its loaders missing, so its files fail to load like unreadable
// ones.
void openModule(const char* file) {
    const std::string path = std::string(BRIMLY_VIPS_LIBDIR) + "/vips-modules-" +
                             std::to_string(vips_version(0)) + "." +
                             std::to_string(vips_version(1)) + "/" + file + ".so";
    // The module makes itself resident when opened; the handle is never closed.
    g_module_open(path.c_str(), G_MODULE_BIND_LAZY);
}

} // namespace

// Every call of a HEIF loader comes after this, so no loader of the module is in use while its
// blocks are set.
void needHeifLoaders() {
    initialise();
    static std::once_flag once;
    std::call_once(once, [] { openModule("vips-heif"); }); // every HEIF loader is allowed
}

} // namespace brimly::codec
