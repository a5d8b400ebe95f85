// Filling the list windows of the program on the offscreen display, from the click until every row is in
// the list: the super filter over 117,100 stored names, the attribute window over the same names, and
// "全部高分名字" for a boy of 李 with a three-character name. One iteration each: they are the waits a user
// sees, not loops to average.
#include "core/app/Dialogs.h"
#include "core/db/NameDatabase.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/app/Session.h"
#include "gui/generation/GenerationPages.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/SuperFilterWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace seldora;
using namespace seldora::gui;

namespace {

class SilentDialogs : public Dialogs {
public:
    void message(const std::string&, const std::string&) override {}
    bool confirm(const std::string&, const std::string&) override { return true; }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override { return {}; }
    std::optional<std::string> saveFile(const std::string&, const std::string&, const std::string&) override { return {}; }
    void setClipboard(const std::string&) override {}
    void openUrl(const std::string&) override {}
};

constexpr int kStoredNames = 117100;

// One program window over a data folder holding kStoredNames names of 张.
struct Program {
    QTemporaryDir dir;
    SilentDialogs dialogs;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> window;

    Program() {
        session = StartSession({std::filesystem::path(dir.path().toStdString())}, dir.path().toStdString(), dialogs);
        NameDatabase& db = *session->context().database;
        {
            std::lock_guard guard(db.lock());
            SqliteTransaction transaction(db.connection());
            for (int i = 0; i < kStoredNames; ++i)
                db.storeNameRecord({"张" + std::to_string(i), "张", i % 3 ? "经典" : "高分", "zhāng x y ",
                                    "火-木-水", "7-" + std::to_string(4 + i % 9) + "-3", "11-5-" + std::to_string(2 + i % 7),
                                    "12,18,15,5,26", 61 + i % 39});
            transaction.commit();
        }
        window = std::make_unique<MainWindow>(session->context());
        session->attach(*window);
        window->babyPage()->surnameBox()->setText(QStringLiteral("张"));
        session->context().currentSurname = "张";
        window->show();
    }
    ~Program() {
        window.reset();
        session->shutdown();
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

void WaitWhile(const std::function<bool()>& busy) {
    while (busy()) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

void SuperFilterListsEveryStoredName(benchmark::State& state) {
    Program& p = TheProgram();
    SuperFilterWindow* filter = FilterWindowsOf(*p.window)->openSuperFilter();
    filter->show();
    for (auto _ : state) {
        filter->runFilter();
        WaitWhile([filter] { return filter->running(); });
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(filter->list()->rowCount()) + " names listed");
    filter->close();
}
BENCHMARK(SuperFilterListsEveryStoredName)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void AttributeWindowListsEveryStoredName(benchmark::State& state) {
    Program& p = TheProgram();
    int rows = 0;
    for (auto _ : state) {
        auto* attributes = new AttributeWindow(p.session->context(), "张", p.window.get());
        attributes->show();
        QApplication::processEvents();
        rows = attributes->list()->rowCount();
        state.PauseTiming();
        delete attributes;
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(rows) + " names listed");
}
BENCHMARK(AttributeWindowListsEveryStoredName)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void EveryHighScoreNameIsListed(benchmark::State& state) {
    Program& p = TheProgram();
    p.window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
    auto* pages = p.window->findChild<GenerationPages*>();
    for (auto _ : state) {
        pages->RunBestNames();
        WaitWhile([pages] { return pages->controller().bestRunActive(); });
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(pages->highScoreList()->rowCount()) + " names listed");
}
BENCHMARK(EveryHighScoreNameIsListed)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
