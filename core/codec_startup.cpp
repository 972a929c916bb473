// SPDX-License-Identifier: GPL-3.0-or-later
// libvips' start-up: the workarounds that must run while the program loads, before any thread
// exists, then libvips started once with its cache off, its loaders blocked but the engine's,
// and libtiff's reports routed to the codec layer; and the HEIF loader module opened on demand.
#include "codec_startup.h"
#include "machine.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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

// liborc, which compiles libvips' resampling loops, keeps the code it compiles in 64 KB regions
// mapped from files it creates (and unlinks at once) in the first folder that works among
// $XDG_RUNTIME_DIR, $HOME, $TMPDIR and /tmp: without a runtime folder, in the user's home.
// Regions are never given back, so enough of them for every program that could be alive at
// once are made here, while the program loads and before any thread runs, with both variables
// naming the temporary folder; they are then put back as they were, so that nothing started
// later inherits the change. Programs compiled later reuse these regions.
constexpr int reservedCodeRegions = 64;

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

[[maybe_unused]] const bool jitRegionsReserved = [] {
    const std::optional<std::string> runtime = saved("XDG_RUNTIME_DIR");
    const std::optional<std::string> home = saved("HOME");
    const char* tmp = std::getenv("TMPDIR");
    const std::string folder = tmp && *tmp ? tmp : "/tmp";
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    ::setenv("HOME", folder.c_str(), 1);
    orc_init();
    // More than half a region each, so every one takes a region of its own.
    std::array<OrcCode*, reservedCodeRegions> codes{};
    for (OrcCode*& code : codes) {
        code = orc_code_new();
        orc_code_allocate_codemem(code, 32 * 1024 + 1);
    }
    for (OrcCode* code : codes)
        orc_code_free(code);
    restore("XDG_RUNTIME_DIR", runtime);
    restore("HOME", home);
    return true;
}();

// A region is a shared mapping of a file that holds no data yet: the file system gives it room
// only when the compiler first writes there, and a full file system answers that write with
// SIGBUS, which kills the program. So every page of every region gets its room now, while the
// program loads; code compiled later is written into pages that already have it. Where the room
// cannot be had, liborc is left unused (libvips has plain C loops for all it does).
bool populatedWithoutFault(char* start, std::size_t size);

[[maybe_unused]] const bool jitRegionsBacked = [] {
    static_cast<void>(jitRegionsReserved);
    bool backed = true;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // "start-end perms offset dev inode path": the regions are liborc's "orcexec." files,
        // mapped once to write and once to run the same pages.
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        if (path.find("/orcexec.") == std::string::npos || perms.size() < 4 || perms[1] != 'w' ||
            perms[3] != 's')
            continue;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos)
            continue;
        const auto start = std::uintptr_t(std::stoull(range.substr(0, dash), nullptr, 16));
        const auto end = std::uintptr_t(std::stoull(range.substr(dash + 1), nullptr, 16));
        if (end <= start)
            continue;
        char* const begin = reinterpret_cast<char*>(start);
        const std::size_t size = end - start;
        // The kernel fills the pages and reports a failure as an error; kernels before 5.14
        // lack the call, and then each page is written under a guard against the signal.
        if (::madvise(begin, size, MADV_POPULATE_WRITE) == 0)
            continue;
        if (errno == EINVAL && populatedWithoutFault(begin, size))
            continue;
        backed = false;
    }
    return backed;
}();

sigjmp_buf populateFault;

void onPopulateFault(int) {
    siglongjmp(populateFault, 1);
}

// Writes each page of [start, start + size) with its own first byte, so its contents stay, and
// returns false where the file system has no room for one (instead of dying of SIGBUS). Runs
// while the program loads, before any other thread exists.
bool populatedWithoutFault(char* start, std::size_t size) {
    struct sigaction guard {};
    struct sigaction saved {};
    guard.sa_handler = onPopulateFault;
    sigemptyset(&guard.sa_mask);
    if (::sigaction(SIGBUS, &guard, &saved) != 0)
        return false;
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    volatile bool ok = true;
    if (sigsetjmp(populateFault, 1) == 0) {
        for (std::size_t at = 0; at < size; at += page) {
            volatile char* byte = start + at;
            *byte = *byte;
        }
    } else {
        ok = false;
    }
    ::sigaction(SIGBUS, &saved, nullptr);
    return ok;
}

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
        if (!jitRegionsBacked)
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
