#include "gui/divination/LookupService.h"

#include "core/app/Files.h"
#include "core/divination/StandInProcess.h"
#include "core/text/Gbk.h"
#include "gui/app/AppContext.h"
#include "gui/app/MainWindow.h"
#include "gui/chars/LocalPageBrowser.h"

namespace seldora::gui {

namespace {
constexpr const char* kServiceName = "在线查询";
} // namespace

bool LookupService::Jobs::reap() {
    std::lock_guard guard(lock);
    list.remove_if([](Job& job) { return job.finished->load(); }); // a finished thread joins at once
    return !stopped;
}

void LookupService::Jobs::add(std::function<void(std::stop_token)> body,
                              std::shared_ptr<std::atomic<bool>> finished) {
    std::lock_guard guard(lock);
    list.push_back({std::jthread(std::move(body)), std::move(finished)});
}

void LookupService::Jobs::stopAll() {
    std::list<Job> running;
    {
        std::lock_guard guard(lock);
        stopped = true;
        running.swap(list);
    }
    // A stop ends a request within about a second; the jthreads join as they go.
    for (Job& job : running)
        job.thread.request_stop();
}

LookupService::LookupService(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {
    setObjectName(QString::fromUtf8(kServiceName));
    m_context.workers.add([jobs = m_jobs] { jobs->stopAll(); });
}

LookupService::~LookupService() {
    m_jobs->stopAll();
}

std::shared_ptr<LookupSession> LookupService::session() {
    if (!m_session) {
        // Without a data folder there is no "services.ini" to read or write: the defaults then.
        ServicesConfig config =
            m_context.dataDir.empty() ? ServicesConfig{} : LoadServicesConfig(m_context.dataDir);
        if (!config.problems.empty() && m_context.dialogs) {
            std::string text;
            for (const std::string& problem : config.problems)
                text += (text.empty() ? "" : "\n") + problem;
            m_context.dialogs->message(text, "特别提示");
        }
        m_session = std::make_shared<LookupSession>(std::move(config), StandInProgramBesideSelf());
        // From the window's thread: the stand-in must outlive the worker that first asks it.
        m_session->launchStandIn();
    }
    return m_session;
}

std::string LookupService::searchEngine() {
    return session()->config().searchEngine;
}

void ShowAnswerPage(LocalPageBrowser& view, const std::filesystem::path& dataDir, const char* fileName,
                    const std::string& page) {
    const std::filesystem::path file = dataDir / fileName;
    if (!dataDir.empty() && WriteFileAtomically(file, ToGbk(page))) {
        view.showFile(file);
        return;
    }
    view.setHtml(QString::fromStdString(page));
}

LookupService& LookupServiceOf(MainWindow& window) {
    if (auto* existing =
            window.findChild<LookupService*>(QString::fromUtf8(kServiceName), Qt::FindDirectChildrenOnly))
        return *existing;
    return *new LookupService(window.context(), &window);
}

} // namespace seldora::gui
