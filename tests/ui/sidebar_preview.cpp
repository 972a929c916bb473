// SPDX-License-Identifier: GPL-3.0-or-later
// Manual viewing aid: shows the sidebar in a window on the real display, opens one of its
// popovers or the recipe manager, and saves a capture of the whole screen.
//
//   sidebar_preview <edge|recipes|manager|plain> <capture.png>
//
// Run it under a real X server or Xvfb (xvfb-run -s "-screen 0 900x640x24" …). Not a test.
#include "app_model.h"
#include "appearance.h"
#include "palette.h"
#include "settings_sidebar.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    brimly::applyLightAppearance(app);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("plain");
    const QString output =
        argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("sidebar_preview.png");

    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("preferences.ini")), QSettings::IniFormat);
    brimly::AppModel model(settings);
    model.saveRecipe(QStringLiteral("Passport"));

    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* sidebar = new brimly::SettingsSidebar(model, &window);
    row->addWidget(sidebar);
    auto* main = new QWidget(&window);
    main->setAutoFillBackground(true);
    QPalette p = main->palette();
    p.setColor(QPalette::Window, brimly::Palette::paper());
    main->setPalette(p);
    row->addWidget(main, 1);
    window.resize(600, 600);
    window.move(20, 20);
    window.show();

    QTimer::singleShot(300, &window, [&] {
        if (mode == QLatin1String("edge"))
            sidebar->setShowEdgePicker(true);
        else if (mode == QLatin1String("recipes"))
            sidebar->setShowRecipePicker(true);
        else if (mode == QLatin1String("manager"))
            sidebar->setShowRecipes(true);
    });
    QTimer::singleShot(1200, &window, [&] {
        window.screen()->grabWindow(0).save(output);
        model.cleanUp();
        app.quit();
    });
    return app.exec();
}
