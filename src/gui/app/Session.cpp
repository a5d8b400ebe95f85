#include "gui/app/Session.h"

#include "core/app/EmbeddedData.h"
#include "core/divination/RecordingPlatform.h"
#include "core/divination/SystemPlatform.h"
#include "core/lists/StoredNameRescore.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "gui/app/BabyPage.h"
#include "gui/app/BabyPageController.h"
#include "gui/app/MainWindow.h"
#include "gui/app/SurnameOriginLookup.h"
#include "gui/generation/GenerationPages.h"

#include "core/app/DatabaseRepair.h"

#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>

namespace seldora::gui {

namespace fs = std::filesystem;

std::optional<SessionArguments> ParseSessionArguments(const QStringList& arguments, QString& error) {
    SessionArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--data-root")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                error = QStringLiteral("--data-root 后面应为一个文件夹");
                return std::nullopt;
            }
            parsed.dataRoot = fs::absolute(fs::path(arguments[++i].toStdString()));
        } else {
            error = QStringLiteral("未知的参数：%1（用法：seldora [--data-root 文件夹]）").arg(a);
            return std::nullopt;
        }
    }
    return parsed;
}

Session::Session(const SessionArguments& arguments, fs::path resetMarkerDir, Dialogs& dialogs) {
    m_context.dialogs = &dialogs;
    // The display in use: the variable when set, otherwise what the application chose (-platform).
    const QByteArray qpa = qgetenv("QT_QPA_PLATFORM");
    const std::string display = qpa.isEmpty() ? QGuiApplication::platformName().toStdString() : qpa.toStdString();
    if (UsesSystemPlatform(arguments.dataRoot.has_value(), display.c_str(), std::getenv("CI"))) {
        m_platform = std::make_unique<SystemPlatform>();
    } else {
        m_platform = std::make_unique<RecordingPlatform>();
    }
    m_context.platform = m_platform.get();
    m_context.database = &m_database;
    m_context.resetMarkerDir = std::move(resetMarkerDir);
    m_context.hooks = DefaultProfileHooks();

    StartupInputs inputs;
    inputs.roots = arguments.dataRoot ? std::vector<fs::path>{*arguments.dataRoot} : DefaultDataRoots();
    inputs.markerDir = m_context.resetMarkerDir;
    inputs.databaseImage = EmbeddedDatabaseImage();
    inputs.surnameIndexPage = EmbeddedSurnameIndexPage();
    m_outcome = PrepareDataFolder(inputs);
    m_context.dataDir = m_outcome.dataDir;
    m_context.dataDirProblem = m_outcome.dataDirProblem;

    auto note = [this](const std::string& text) {
        if (!text.empty()) m_problem += (m_problem.empty() ? "" : "\n\n") + text;
    };
    note(m_outcome.dataDirProblem);
    if (m_outcome.dataDir.empty()) return;
    const fs::path settings = m_outcome.dataDir / kSettingsFileName;
    m_stored = ReadStoredProfile(settings);
    note(SettingsFileProblem(settings));
    note(m_outcome.databaseProblem);
    note(m_outcome.databaseRepair);
    if (!m_outcome.databaseMovedAside.empty()) note(DatabaseMovedMessage(m_outcome.databaseMovedAside));
    const fs::path database = m_outcome.dataDir / kDatabaseFileName;
    if (!m_database.open(database)) {
        // Without the database no list, score or dictionary works: say so and where to turn.
        note("数据库文件无法打开：" + database.string() + "（" + m_database.lastError() +
             "）。请腾出磁盘空间后重新运行软件；文件损坏时请点击“异常处理”，按“数据库链接异常”页的说明恢复数据库后重新运行软件。");
    } else if (const std::string rescored = RescoreMessage(RescoreStoredNames(m_database)); !rescored.empty()) {
        note(rescored);
    }
}

Session::~Session() { shutdown(); }

bool Session::usesSystemPlatform() const { return dynamic_cast<SystemPlatform*>(m_platform.get()) != nullptr; }

void Session::attach(MainWindow& window) {
    if (m_stored) window.loadProfile(*m_stored);
    const BabyProfile profile = window.babyPage()->profile();
    if (m_context.hooks.favourableElement)
        m_context.favourableText = RemoveSpaces(m_context.hooks.favourableElement(profile));
    if (GbkLength(profile.surname) < 2) {
        window.ShowTab(MainWindow::kBabyPage);
        window.setStatusMessage(QString::fromUtf8(kProfileMissingStatus));
    }
    if (auto* pages = window.findChild<GenerationPages*>()) pages->setFirstStepShown(!m_stored);
    if (!m_problem.empty()) window.setStatusMessage(QString::fromStdString(m_problem));
    m_context.currentSurname = profile.surname;
    if (m_database.isOpen()) StartSurnameOriginLookup(m_context, m_context.currentSurname);
    window.ShowTab(MainWindow::kModePage);
    // Once the window is up: the status line cuts a long text, so a box shows the whole path and what to
    // do; and the database's pages are checked.
    QTimer::singleShot(0, &window, [this, &window] {
        if (!m_problem.empty()) m_context.dialogs->warning(m_problem, "提示");
        if (m_database.isOpen()) watchDatabase(window);
    });
}

void Session::watchDatabase(MainWindow& window) {
    // The page check reads the whole file (up to a second on a cold disk), so it runs once the window is
    // up; it holds the database lock meanwhile, so no write lands in a file that turns out damaged.
    m_context.workers.start([this](std::stop_token) {
        if (!m_database.quickCheck()) m_checkFailed = true;
    });
    // Any statement that meets a broken page counts the same as a failed check.
    auto* watch = new QTimer(&window);
    QObject::connect(watch, &QTimer::timeout, &window, [this, watch, &window] {
        if (!m_checkFailed && !m_database.damaged()) return;
        watch->stop();
        repairDatabase(window);
    });
    watch->start(kDatabaseWatchMilliseconds);
}

void Session::repairDatabase(MainWindow& window) {
    const fs::path database = m_outcome.dataDir / kDatabaseFileName;
    std::string message;
    {
        std::lock_guard guard(m_database.lock());
        m_database.close();
        message = RepairMessage(RepairDatabase(database, EmbeddedDatabaseImage()));
        if (!m_database.open(database))
            message += "。新的数据库也无法打开，请腾出磁盘空间后重新启动本软件。";
    }
    message += "。请重新启动本软件，让各页面读取新的数据库。";
    window.setStatusMessage(QString::fromStdString(message));
    m_context.dialogs->warning(message, "提示");
}

void Session::shutdown() {
    m_context.workerStop = true;
    m_context.workers.stopAll();
    m_database.close();
}

std::unique_ptr<Session> StartSession(const SessionArguments& arguments, const fs::path& resetMarkerDir,
                                      Dialogs& dialogs) {
    return std::make_unique<Session>(arguments, resetMarkerDir, dialogs);
}

} // namespace seldora::gui
