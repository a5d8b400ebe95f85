#include "gui/generation/EnglishNameWindow.h"

#include "core/generation/EnglishNames.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seldora::gui {

EnglishNameWindow::EnglishNameWindow(AppContext& context, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_context(context), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("EnglishNameWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("取英文名"));
    resize(760, 560);

    auto* input = new QGroupBox(QStringLiteral("输入中文姓名"));
    auto* row = new QHBoxLayout(input);
    m_surname = new QLineEdit;
    m_surname->setObjectName(QStringLiteral("编辑框取英文名姓"));
    m_surname->setMaximumWidth(90);
    m_given = new QLineEdit;
    m_given->setObjectName(QStringLiteral("编辑框取英文名名"));
    m_given->setMaximumWidth(120);
    m_boy = new QRadioButton(QStringLiteral("男"));
    m_boy->setObjectName(QStringLiteral("单选框英文名男"));
    m_girl = new QRadioButton(QStringLiteral("女"));
    m_girl->setObjectName(QStringLiteral("单选框英文名女"));
    auto* gender = new QButtonGroup(this);
    gender->addButton(m_boy);
    gender->addButton(m_girl);
    auto* generate = new QPushButton(QStringLiteral("生成"));
    generate->setObjectName(QStringLiteral("按钮生成英文名"));
    connect(generate, &QPushButton::clicked, this, &EnglishNameWindow::generate);
    row->addWidget(new QLabel(QStringLiteral("姓：")));
    row->addWidget(m_surname);
    row->addWidget(new QLabel(QStringLiteral("名：")));
    row->addWidget(m_given);
    row->addSpacing(12);
    row->addWidget(new QLabel(QStringLiteral("性别：")));
    row->addWidget(m_boy);
    row->addWidget(m_girl);
    row->addSpacing(12);
    row->addWidget(generate);
    row->addStretch(1);

    auto* names = new QGroupBox(QStringLiteral("英文名"));
    auto* namesLayout = new QVBoxLayout(names);
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("EnglishNameList"));
    m_list->setUniformItemSizes(true);
    namesLayout->addWidget(m_list);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(input);
    layout->addWidget(names, 1);

    if (m_context.currentProfile) m_surname->setText(QString::fromStdString(m_context.currentProfile().surname));
}

EnglishNameWindow::~EnglishNameWindow() { m_context.workerStop = true; }

void EnglishNameWindow::closeEvent(QCloseEvent* event) {
    if (m_mainWindow) m_mainWindow->show();
    event->accept();
}

void EnglishNameWindow::generate() {
    if (Trim(m_surname->text().toStdString()).empty()) {
        m_surname->setFocus();
        if (m_context.dialogs) m_context.dialogs->message("请输入姓氏");
        return;
    }
    const std::string given = Trim(m_given->text().toStdString());
    if (given.empty()) {
        m_given->setFocus();
        if (m_context.dialogs) m_context.dialogs->message("请输入名字");
        return;
    }
    if (!m_boy->isChecked() && !m_girl->isChecked()) return;
    const auto& list = m_boy->isChecked() ? MaleEnglishNames() : FemaleEnglishNames();
    m_list->clear();
    for (std::string_view entry : EnglishNamesStartingWith(list, EnglishNameLetter(given), m_context.workerStop))
        m_list->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
}

} // namespace seldora::gui
