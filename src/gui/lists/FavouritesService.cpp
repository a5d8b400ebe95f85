#include "gui/lists/FavouritesService.h"

#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/lists/FavouritesWindow.h"
#include "gui/numerology/ScoreReportService.h"

#include <QLineEdit>
#include <QPushButton>

namespace seldora::gui {

namespace {
constexpr const char* kServiceName = "自选列表服务";
} // namespace

FavouritesService::FavouritesService(MainWindow& window, ScoreReportService& reports)
    : QObject(&window), m_main(window), m_reports(reports),
      m_store(*window.context().database, window.context().dataDir) {
    setObjectName(QString::fromUtf8(kServiceName));
}

FavouriteOutcome FavouritesService::addQuietly(const QString& name) {
    AppContext& context = m_main.context();
    return AddFavourite(m_store, m_reports.tables(), context.dataDir, name.toStdString(),
                        context.currentSurname, context.surnameOrigin());
}

bool FavouritesService::add(const QString& name, bool announce) {
    const FavouriteOutcome outcome = addQuietly(name);
    Dialogs& dialogs = *m_main.context().dialogs;
    if (!outcome.ok) {
        dialogs.message("加入自选失败：" + outcome.error, "特别提示");
        return false;
    }
    refreshWindow();
    if (announce) dialogs.message(FavouriteAddedMessage(FavouriteNameOf(outcome.key)));
    return true;
}

void FavouritesService::addAll(const QStringList& names, QPushButton* button) {
    Dialogs& dialogs = *m_main.context().dialogs;
    if (!dialogs.confirm("将所有筛选结果加入自选，建议筛选好后再执行，否则将导致自选列表名字太多",
                         "特别提示"))
        return;
    const QString caption = button ? button->text() : QString();
    if (button) {
        button->setEnabled(false);
        button->setText(QStringLiteral("加入中..."));
    }
    int added = 0, failed = 0;
    for (const QString& name : names) {
        if (name.trimmed().isEmpty()) continue;
        if (addQuietly(name).ok)
            ++added;
        else
            ++failed;
    }
    if (button) {
        button->setEnabled(true);
        button->setText(caption);
    }
    refreshWindow();
    dialogs.message(BatchAddMessage(added, failed), "特别提示");
}

FavouritesWindow* FavouritesService::window() const {
    return m_window;
}

void FavouritesService::showWindow() {
    if (!m_window) {
        QLineEdit* surnameBox = m_main.babyPage()->surnameBox();
        m_window = new FavouritesWindow(m_main.context(), m_store, surnameBox, &m_main);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->LoadFavourites();
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FavouritesService::refreshWindow() {
    if (m_window) m_window->LoadFavourites();
}

FavouritesService* FavouritesOf(const MainWindow& window) {
    return window.findChild<FavouritesService*>(QString::fromUtf8(kServiceName), Qt::FindDirectChildrenOnly);
}

} // namespace seldora::gui
