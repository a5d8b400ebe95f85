#pragma once
// The online lookups of the main window: one LookupSession for the whole program (the stand-in started
// once for the services at `auto`, one cookie store), and the worker threads that send the requests, so
// the window never waits for a service. An answer is handed back to the window's thread; the buttons
// that send are disabled until it arrives.
#include "core/divination/LookupSession.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace seldora::gui {

struct AppContext;
class LocalPageBrowser;
class MainWindow;

class LookupService : public QObject {
    Q_OBJECT
public:
    LookupService(AppContext& context, QObject* parent);
    ~LookupService() override;

    // The session, made on first use from "services.ini" of the data folder (the defaults without one).
    std::shared_ptr<LookupSession> session();
    // The search engine of "so搜同名".
    std::string searchEngine();

    // Runs `work` on a worker thread; `done` gets its result on the window's thread, unless `owner` has
    // gone by then. `senders` are disabled meanwhile.
    template <typename Result>
    void run(QObject* owner, const std::vector<QWidget*>& senders,
             std::function<Result(LookupSession&, std::stop_token)> work, std::function<void(Result)> done);

private:
    struct Job {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    // The running and finished workers; shared with the program's shutdown, which may come first.
    struct Jobs {
        std::mutex lock;
        std::list<Job> list;
        bool stopped = false;
        // Joins the workers that are done; false once the program stops.
        bool reap();
        void stopAll();
        void add(std::function<void(std::stop_token)> body, std::shared_ptr<std::atomic<bool>> finished);
    };

    AppContext& m_context;
    std::shared_ptr<LookupSession> m_session;
    std::shared_ptr<Jobs> m_jobs = std::make_shared<Jobs>();
};

template <typename Result>
void LookupService::run(QObject* owner, const std::vector<QWidget*>& senders,
                        std::function<Result(LookupSession&, std::stop_token)> work,
                        std::function<void(Result)> done) {
    if (!m_jobs->reap()) return;
    std::vector<QPointer<QWidget>> disabled;
    for (QWidget* sender : senders) {
        sender->setEnabled(false);
        disabled.emplace_back(sender);
    }
    auto finished = std::make_shared<std::atomic<bool>>(false);
    m_jobs->add(
        [session = session(), owner = QPointer<QObject>(owner), disabled, work = std::move(work),
         done = std::move(done), finished](std::stop_token stop) {
            Result result = work(*session, stop);
            if (!stop.stop_requested()) {
                // Handed to the application object, which outlives every window; the pointers tell
                // on the window's thread whether the form is still there.
                QMetaObject::invokeMethod(
                    qApp,
                    [owner, disabled, done, result = std::move(result)]() mutable {
                        for (const auto& sender : disabled)
                            if (sender) sender->setEnabled(true);
                        if (owner) done(std::move(result));
                    },
                    Qt::QueuedConnection);
            }
            *finished = true;
        },
        finished);
}

// Writes an answer's page (UTF-8 `page`, GBK on disk) to `fileName` in the data folder and shows that file;
// a page that cannot be written is still shown.
void ShowAnswerPage(LocalPageBrowser& view, const std::filesystem::path& dataDir, const char* fileName,
                    const std::string& page);

// The main window's lookups, made on first use.
LookupService& LookupServiceOf(MainWindow& window);

} // namespace seldora::gui
