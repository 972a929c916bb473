// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_io.h"

#include <cerrno>

#include <unistd.h>

namespace brimly {

// Writes a whole buffer to a descriptor, looping over partial writes, and returns 0 or the errno
// of the first failure that is not an interruption.
int writeAll(int fd, const void* data, std::size_t size) {
    const char* next = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, next, size);
        if (written < 0) {
            // A signal arrived before any byte went out, so the same range is tried again.
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        size -= std::size_t(written);
    }
    return 0;
}

} // namespace brimly
