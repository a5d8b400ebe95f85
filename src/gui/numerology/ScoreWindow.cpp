#include "gui/numerology/ScoreWindow.h"

#include "core/chars/NamePinyin.h"
#include "core/numerology/ScoreReport.h"
#include "core/text/Gbk.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace seldora::gui {

std::vector<std::string> GivenNameCharacters(std::string_view fullName, std::string_view surname) {
    const bool single = GbkLength(surname) == 2;
    const size_t skip = single ? 1 : 2;
    const size_t most = single ? 3 : 2;
    const auto chars = Utf8Characters(fullName);
    std::vector<std::string> given;
    for (size_t i = skip; i < chars.size() && given.size() < most; ++i) given.push_back(chars[i]);
    return given;
}

ScoreWindow::ScoreWindow(AppContext& context, QWidget* parent) : QWidget(parent, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("ScoreWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));

    m_browser = NewProgramPageBrowser(m_context, QStringLiteral("评分浏览框"), this);

    m_buttonBar = new QWidget(this);
    auto* row = new QHBoxLayout(m_buttonBar);
    row->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const char* caption, auto action) {
        auto* button = new QPushButton(QString::fromUtf8(caption), m_buttonBar);
        button->setObjectName(QString::fromUtf8(caption));
        connect(button, &QPushButton::clicked, this, action);
        row->addWidget(button);
        return button;
    };
    add("总评", [this] { showDataPage(kFullReportFileName); });
    add("姓氏起源", [this] { showDataPage(kSurnameOriginFileName); });
    m_characterButtons[0] = add("名一", [this] { showCharacter(0); });
    m_characterButtons[1] = add("名二", [this] { showCharacter(1); });
    m_characterButtons[2] = add("名三", [this] { showCharacter(2); });
    add("关于女性不宜", [this] {
        const auto page = WriteNoWomenPage(m_context.dataDir);
        if (!page.empty()) m_browser->showFile(page);
    });
    add("加入自选", [this] {
        const std::string name = m_fullName.toStdString();
        emit addFavouriteRequested(m_fullName,
                                   QString::fromStdString(FullNamePinyin(name, m_context.currentSurname, true)));
    });
    add("精简总评", [this] { showDataPage(kBriefReportFileName); });
    add("打印预览", [this] { m_browser->openPrintPreview(); });
    add("打印", [this] { m_browser->openPrintDialog(); });
    row->addStretch(1);

    resize(966, 565);
}

void ScoreWindow::showReport(const QString& fullName) {
    m_fullName = fullName;
    m_given = GivenNameCharacters(fullName.toStdString(), m_context.currentSurname);
    for (size_t i = 0; i < m_characterButtons.size(); ++i) {
        const bool has = i < m_given.size();
        if (has) m_characterButtons[i]->setText(QString::fromStdString(m_given[i]));
        m_characterButtons[i]->setVisible(has);
    }
    showDataPage(kFullReportFileName);
}

void ScoreWindow::showDataPage(const char* fileName) { m_browser->showFile(m_context.dataDir / fileName); }

void ScoreWindow::showCharacter(size_t index) {
    if (index >= m_given.size()) return;
    ShowDictionaryPage(m_context, *m_browser, QString::fromStdString(m_given[index]));
}

void ScoreWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void ScoreWindow::layOut() {
    // The pane keeps the window's width − 15 by height − 90; the buttons sit in the strip below it.
    const int w = width(), h = height();
    m_browser->setGeometry(7, 7, std::max(0, w - 15), std::max(0, h - 90));
    const int barHeight = m_buttonBar->sizeHint().height();
    m_buttonBar->setGeometry(7, h - 83 + (76 - barHeight) / 2, std::max(0, w - 15), barHeight);
}

} // namespace seldora::gui
