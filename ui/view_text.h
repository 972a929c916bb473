// Small text helpers shared by the window's views.
#pragma once

#include <QString>


namespace brimly {

/// A byte count as people read it: "500 KB", "1.5 MB" (decimal units).
QString byteCountText(qint64 bytes);


} // namespace brimly
