#include "gui/app/Application.h"

#include "core/app/DataFolder.h"
#include "core/app/ReferenceImage.h"
#include "gui/app/DesktopIntegration.h"
#include "gui/app/MainWindow.h"
#include "gui/app/QtDialogs.h"
#include "gui/app/Session.h"
#include "gui/app/ThemeSwitcher.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

namespace seldora::gui {

namespace {

std::filesystem::path Canonical(const QString& path) {
    std::error_code ec;
    const std::filesystem::path p(path.toStdString());
    std::filesystem::path c = std::filesystem::weakly_canonical(p, ec);
    return ec ? p : c;
}

} // namespace

bool InstallQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int RunApplication(int argc, char** argv) {
    QApplication app(argc, argv);
    // No display name: the window manager would append it to every caption.
    QApplication::setApplicationName(QStringLiteral("seldora"));
    // Ties the windows to the menu entry "seldora.desktop" (its name and icon) on Wayland desktops.
    QGuiApplication::setDesktopFileName(QStringLiteral("seldora"));
    if (!InstallQtTranslations()) std::fprintf(stderr, "Qt's Chinese translations (qtbase_zh_CN) were not found\n");
    // Every start shows the default theme; a skin chosen in the skin window lasts until the program ends.
    ApplyTheme(kDefaultTheme);

    QString error;
    const auto arguments = ParseSessionArguments(QApplication::arguments(), error);
    if (!arguments) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    // Without the reference database image no data folder can be prepared: say where it was looked for.
    if (const DatabaseImage& image = ReferenceDatabaseImage(); image.bytes.empty()) {
        const QString message = QString::fromStdString(MissingDatabaseImageMessage(image));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Norvel取名软件"), message);
        return 1;
    }
    const std::filesystem::path programDir = Canonical(QApplication::applicationDirPath());
    const std::filesystem::path executable = Canonical(QApplication::applicationFilePath());

    // A folder given on the command line is a deliberate (portable or test) run: the desktop stays alone.
    if (!arguments->dataRoot) {
        if (IsArchiveExtractionFolder(programDir, Canonical(QDir::tempPath()))) {
            QMessageBox::information(nullptr, QStringLiteral("友情提示："),
                                     QStringLiteral("〖Norvel取名软件提示您〗请解压后再运行本软件"));
            return 0;
        }
        WriteDesktopLauncher(Canonical(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)),
                             executable);
    }

    QtDialogs dialogs;
    const std::unique_ptr<Session> session = StartSession(*arguments, ResetMarkerDir(programDir), dialogs);
    int code = 0;
    {
        MainWindow window(session->context());
        dialogs.setParent(&window);
        // The pages and windows of the other subsystems attach here, before the stored profile is loaded
        // into the pages, so that its copies reach their controls.
        session->attach(window);
        window.show();
        code = app.exec();
        // Workers end while the windows they report to still exist.
        session->context().workers.stopAll();
        dialogs.setParent(nullptr);
    }
    session->shutdown();
    return code;
}

} // namespace seldora::gui
