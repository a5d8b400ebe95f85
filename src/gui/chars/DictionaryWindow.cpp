#include "gui/chars/DictionaryWindow.h"

#include "core/chars/Dictionary.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/chars/LocalPageBrowser.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace fs = std::filesystem;

std::vector<fs::path> ProgramPageFolders(const AppContext& context) {
    std::error_code ec;
    std::vector<fs::path> folders{fs::temp_directory_path(ec)};
    if (!context.dataDir.empty()) folders.push_back(context.dataDir);
    return folders;
}

LocalPageBrowser* NewProgramPageBrowser(const AppContext& context, const QString& objectName, QWidget* parent) {
    auto* browser = new LocalPageBrowser(parent);
    browser->setObjectName(objectName);
    browser->setAllowedFolders(ProgramPageFolders(context));
    return browser;
}

fs::path ShowDictionaryPage(AppContext& context, LocalPageBrowser& browser, const QString& text) {
    const std::string character = RemoveSpaces(text.toStdString());
    if (character.empty() || !context.database) return {};
    const fs::path page = DictionaryPage(*context.database, character);
    // Every lookup rewrites the same file: keep each one's content so that going back shows it.
    if (!page.empty()) browser.showSnapshot(page, QString::fromStdString(character));
    return page;
}

namespace {

QPushButton* Button(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(caption));
    return button;
}

} // namespace

DictionaryWindow::DictionaryWindow(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("DictionaryWindow"));
    setWindowTitle(QStringLiteral("汉字字典"));
    resize(800, 600);

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    QPushButton* back = Button("后退", this);
    QPushButton* search = Button("搜索汉字", this);
    QPushButton* forward = Button("前进", this);
    QPushButton* print = Button("打印", this);
    QPushButton* close = Button("关闭", this);
    for (QPushButton* b : {back, search, forward, print, close}) buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    m_searchGroup = new QGroupBox(QStringLiteral("搜索汉字"), this);
    m_searchGroup->setObjectName(QStringLiteral("搜索分组"));
    auto* searchLayout = new QHBoxLayout(m_searchGroup);
    searchLayout->addWidget(new QLabel(QStringLiteral("汉字："), m_searchGroup));
    m_character = new QLineEdit(m_searchGroup);
    m_character->setObjectName(QStringLiteral("编辑框汉字"));
    m_character->setMaxLength(8);
    searchLayout->addWidget(m_character);
    QPushButton* ok = Button("确定", m_searchGroup);
    QPushButton* cancel = Button("取消", m_searchGroup);
    ok->setDefault(true);
    searchLayout->addWidget(ok);
    searchLayout->addWidget(cancel);
    searchLayout->addStretch(1);
    layout->addWidget(m_searchGroup);

    m_browser = NewProgramPageBrowser(m_context, QStringLiteral("字典浏览框"), this);
    layout->addWidget(m_browser, 1);

    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(search, &QPushButton::clicked, this, [this] {
        m_searchGroup->show();
        m_character->setFocus();
    });
    connect(print, &QPushButton::clicked, m_browser, &LocalPageBrowser::openPrintDialog);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(ok, &QPushButton::clicked, this, [this] {
        lookUp(m_character->text());
        m_searchGroup->hide();
    });
    connect(m_character, &QLineEdit::returnPressed, ok, &QPushButton::click);
    connect(cancel, &QPushButton::clicked, m_searchGroup, &QWidget::hide);
}

void DictionaryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_searchGroup->show();
    m_character->setFocus();
}

fs::path DictionaryWindow::lookUp(const QString& character) {
    return ShowDictionaryPage(m_context, *m_browser, character);
}

} // namespace seldora::gui
