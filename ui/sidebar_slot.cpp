#include "sidebar_slot.h"

#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

namespace brimly {

namespace {

/// Stands in for the requirements sidebar: its background, nothing else.
class SidebarPlaceholder : public QWidget {
  public:
    explicit SidebarPlaceholder(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("settingsSidebar"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, SidebarPalette::backgroundStart());
        gradient.setColorAt(1, SidebarPalette::backgroundEnd());
        painter.fillRect(rect(), gradient);
    }
};

} // namespace

QWidget* createSettingsSidebar(AppModel& /*model*/, QWidget* parent) {
    return new SidebarPlaceholder(parent);
}

} // namespace brimly
