#include "gui/app/Session.h"

#include "core/app/EmbeddedData.h"
#include "core/divination/RecordingPlatform.h"
#include "core/divination/SystemPlatform.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "gui/app/BabyPage.h"
#include "gui/app/BabyPageController.h"
#include "gui/app/MainWindow.h"
#include "gui/app/SurnameOriginLookup.h"
#include "gui/generation/GenerationPages.h"

#include <QGuiApplication>
#include <cstdlib>

namespace seldora::gui {

namespace fs = std::filesystem;

std::optional<SessionArguments> ParseSessionArguments(const QStringList& arguments, QString& error) {
    SessionArguments parsed;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--data-root")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty()) {
                error = QStringLiteral("--data-root needs a folder");
                return std::nullopt;
            }
            parsed.dataRoot = fs::absolute(fs::path(arguments[++i].toStdString()));
        } else {
            error = QStringLiteral("unknown argument: %1 (usage: seldora [--data-root DIR])").arg(a);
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

    if (m_outcome.dataDir.empty()) {
        std::string roots;
        for (const auto& root : inputs.roots) roots += (roots.empty() ? "" : "、") + DataDirOf(root).string();
        m_problem = "无法建立数据文件夹（" + roots + "），宝宝信息和名字都不能保存。请检查文件夹权限，或用 --data-root 指定可写的文件夹。";
        return;
    }
    const fs::path settings = m_outcome.dataDir / kSettingsFileName;
    m_stored = ReadStoredProfile(settings);
    auto note = [this](const std::string& text) { m_problem += (m_problem.empty() ? "" : "；") + text; };
    if (const std::string problem = SettingsFileProblem(settings); !problem.empty()) note(problem);
    if (!m_outcome.databaseMovedAside.empty()) note(DatabaseMovedMessage(m_outcome.databaseMovedAside));
    const fs::path database = m_outcome.dataDir / kDatabaseFileName;
    if (!m_database.open(database)) {
        // Without the database no list, score or dictionary works: say so and where to turn.
        note("数据库文件无法打开：" + database.string() +
             "。请点击“异常处理”，按“数据库链接异常”页的说明恢复数据库后重新运行软件。");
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
