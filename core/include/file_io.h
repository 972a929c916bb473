// SPDX-License-Identifier: GPL-3.0-or-later
// Small POSIX file helpers shared by the export and the application's working folder.
#pragma once

#include <cstddef>

namespace brimly {

/// Writes all `size` bytes at `data` to `fd`, going on after interrupted or short writes.
/// Returns 0, or the errno of the write that failed.
int writeAll(int fd, const void* data, std::size_t size);

} // namespace brimly
