// The requirements sidebar as the main window places it.
#pragma once

class QWidget;

namespace brimly {

class AppModel;

/// Width of the requirements sidebar at every window size.
inline constexpr int kSidebarWidth = 246;

/// Builds the requirements sidebar for `model`, parented to `parent`.
QWidget* createSettingsSidebar(AppModel& model, QWidget* parent);

} // namespace brimly
