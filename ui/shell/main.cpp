// SPDX-License-Identifier: GPL-3.0-or-later
// brimly: the desktop application. `brimly [FILE...]` starts it with the given files and
// folders, or hands them to the Brimly that is already running for this user.
#include "app_icon.h"
#include "app_model.h"
#include "appearance.h"
#include "brimly_app.h"
#include "handover_folder.h"
#include "launch_arguments.h"
#include "machine.h"
#include "main_window.h"
#include "path_conversion.h"
#include "qt_desktop_services.h"
#include "single_instance.h"
#include "translations.h"
#include "user_preferences.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSettings>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

/// Ends the event loop on SIGINT, SIGTERM and SIGHUP, so the working folder is still removed.
void quitOnSignals(QApplication& app) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(signalPipe[0], &byte, 1);
        // exit(), not quit(): quit() first asks every window to close, and the window asks
        // before dropping unsaved copies; a signal ends the application without a question.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // Before Qt starts a thread.
    brimly::prepareProcess();
    QApplication::setOrganizationName(QStringLiteral("Brimly"));
    QApplication::setApplicationName(QStringLiteral("Brimly"));
    QApplication::setApplicationVersion(QStringLiteral(BRIMLY_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("brimly"));
    // The desktop's own file dialogs. The theme is only asked for while Qt starts: programs
    // started from Brimly (the image viewer, the file manager) keep the session's environment.
    const QByteArray chosenTheme = qgetenv("QT_QPA_PLATFORMTHEME");
    const QByteArray theme =
        brimly::QtDesktopServices::platformThemeFor(qgetenv("XDG_CURRENT_DESKTOP"), chosenTheme);
    if (!theme.isEmpty())
        qputenv("QT_QPA_PLATFORMTHEME", theme);
    // Qt reads its own options (-style, -platform…) only before "--": after it every argument is
    // a file. Options that would make Qt load code from a path never reach it.
    brimly::LaunchArguments launch =
        brimly::splitLaunchArguments(std::vector<std::string>(argv, argv + argc));
    std::vector<char*> qtArgv;
    for (std::string& argument : launch.forQt)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArgv.size()) - 1;
    QApplication app(qtArgc, qtArgv.data());
    // Before any window: the catalogue of a right-to-left language sets the layout direction.
    brimly::installTranslations();
    if (!theme.isEmpty())
        qunsetenv("QT_QPA_PLATFORMTHEME");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("brimly::Main", "Upload-ready copies of your photos."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QCoreApplication::translate("brimly::Main", "Images and folders to add to the batch."),
        QStringLiteral("[FILE...]"));
    parser.process(app);

    QStringList files;
    // Qt has taken its own options out of qtArgv: what is left are the files before "--",
    // matched back to their bytes so that a name that is not UTF-8 stays the same file.
    for (const QString& argument :
         brimly::AppDelegate::commandLinePaths(parser.positionalArguments(), qtArgc, qtArgv.data()))
        files.append(brimly::localPath(brimly::AppDelegate::locationFor(argument)));
    for (const std::string& argument : launch.files)
        files.append(brimly::localPath(
            brimly::AppDelegate::locationFor(brimly::fromPath(std::filesystem::path(argument)))));

    // One Brimly per user session: a running one takes the files and comes to the front.
    brimly::SingleInstance instance;
    const brimly::SingleInstance::Role role = instance.claim(files);
    if (role == brimly::SingleInstance::Role::Forwarded)
        return 0;
    if (role == brimly::SingleInstance::Role::Unreachable) {
        // Starting a second window here would leave two windows importing the same files.
        std::fprintf(stderr, "brimly: %s\n",
                     QCoreApplication::translate("brimly::Main",
                                                 "Brimly is already running but did not answer; "
                                                 "nothing was handed to it. Try again once its "
                                                 "window responds.")
                         .toLocal8Bit()
                         .constData());
        return 1;
    }

    brimly::applyLightAppearance(app);
    app.setWindowIcon(brimly::brandIcon());
    quitOnSignals(app);

    // The user's preferences store (~/.config/Brimly/Brimly.conf).
    const brimly::UserPreferences preferences = brimly::openUserPreferences();
    if (!preferences.problem.isEmpty())
        std::fprintf(stderr, "brimly: %s\n", preferences.problem.toLocal8Bit().constData());
    QSettings& defaults = *preferences.settings;
    brimly::QtDesktopServices services;
    brimly::BrimlyApp shell(defaults, services);
    services.setWindow(&shell.window());
    shell.delegate().openFiles(files);
    QObject::connect(&instance, &brimly::SingleInstance::filesReceived, &shell,
                     [&shell](const QStringList& paths) {
                         shell.delegate().openFiles(paths);
                         shell.activate();
                     });

    shell.start();
    // Files handed to other programs by earlier runs, once no drop target can still need them,
    // removed beside the window (thousands of them can take seconds).
    const brimly::HandoverSweep sweep(brimly::HandoverFolder::keepFor);
    return app.exec();
}
