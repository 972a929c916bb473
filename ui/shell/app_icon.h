// SPDX-License-Identifier: GPL-3.0-or-later
// The application's icon: the brand mark at the usual icon sizes.
#pragma once

#include <QIcon>
#include <QImage>

namespace brimly {

/// The brand mark drawn into a transparent square image `side` pixels wide, with a small
/// margin as desktop icons have.
QImage brandIconImage(int side);

/// The window icon: the brand mark at 16 to 256 pixels.
QIcon brandIcon();

} // namespace brimly
