#include "gui/generation/CombinationPage.h"

#include "core/generation/CharacterPairs.h"
#include "gui/app/MainWindow.h"
#include "gui/generation/BadNameOption.h"
#include "gui/generation/PairingWorker.h"
#include "gui/generation/ResultList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

CombinationPage::CombinationPage(MainWindow& window) : QObject(&window) {
    m_worker = new PairingWorker(window.context(), this);
    m_badNames = new BadNameOption(this);

    m_input = new QLineEdit(QStringLiteral("在此输入自选字"));
    m_input->setObjectName(QStringLiteral("编辑框组合模式字"));
    m_generate = new QPushButton(QStringLiteral("生成名字"));
    m_generate->setObjectName(QStringLiteral("按钮组合模式生成"));
    auto* hint = new QGroupBox(QStringLiteral("提示："));
    auto* hintLayout = new QHBoxLayout(hint);
    hintLayout->addWidget(
        new QLabel(QStringLiteral("请输入要用于取名的汉字。格式随意，软件会智能提取汉字。")));

    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(m_input, 1);
    inputRow->addWidget(m_badNames->box());
    inputRow->addWidget(m_generate);
    m_list = new ResultList(QStringLiteral("超级列表框组合模式"), QStringLiteral("五格"));

    QVBoxLayout* layout = window.pageLayout(MainWindow::kCombinationPage);
    layout->addLayout(inputRow);
    layout->addWidget(hint);
    layout->addWidget(m_list, 1);
    // The row of buttons under the list; the name lists add their export buttons to it.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_badNames->skippedLabel());
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(m_generate, &QPushButton::clicked, this, &CombinationPage::start);
    connect(m_worker, &PairingWorker::rowsReady, this,
            [this](const std::vector<PairingRow>& rows) { m_list->appendRecords(RecordsOf(rows)); });
    connect(m_worker, &PairingWorker::finished, this, [this] {
        m_generate->setEnabled(true);
        m_badNames->showSkipped();
        emit runningChanged(false);
    });
    connect(&window, &MainWindow::surnameChanged, m_list, &ResultList::clear);
}

bool CombinationPage::running() const {
    return m_worker->running();
}

void CombinationPage::start() {
    if (m_worker->running()) return;
    auto run = m_worker->prepare(ExtractChineseCharacters(m_input->text().toStdString()),
                                 GenerationMode::Combination);
    if (!run) return;
    run->setNameFilter(m_badNames->filterFor(run->surname()));
    m_list->clear();
    m_generate->setEnabled(false);
    if (!m_worker->start(std::move(run), false)) {
        m_generate->setEnabled(true);
        return;
    }
    emit runningChanged(true);
}

} // namespace seldora::gui
