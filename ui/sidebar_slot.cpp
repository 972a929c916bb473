/*
 * Creates the sidebar behind a plain QWidget pointer, sparing callers its class header.
 */
#include "sidebar_slot.h"

#include "settings_sidebar.h"

namespace brimly {

static_assert(SettingsSidebar::kWidth == kSidebarWidth);

QWidget* createSettingsSidebar(AppModel& model, QWidget* parent) {
    return new SettingsSidebar(model, parent);
}

} // namespace brimly
