#include "gui/chars/DictionaryLookupBox.h"

#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

DictionaryLookupBox::DictionaryLookupBox(AppContext& context, QWidget* parent)
    : QGroupBox(QStringLiteral("汉字字典"), parent), m_context(context) {
    setObjectName(QStringLiteral("分组框20"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_character = new QLineEdit(this);
    m_character->setObjectName(QStringLiteral("编辑框2"));
    m_character->setPlaceholderText(QStringLiteral("输入一个汉字"));
    m_character->setMaxLength(8);
    auto* button = new QPushButton(QStringLiteral("查字典"), this);
    button->setObjectName(QStringLiteral("查字典"));
    row->addWidget(m_character);
    row->addWidget(button);
    row->addStretch(1);
    layout->addLayout(row);
    m_browser = NewProgramPageBrowser(m_context, QStringLiteral("字典浏览框"), this);
    layout->addWidget(m_browser, 1);
    connect(button, &QPushButton::clicked, this, &DictionaryLookupBox::lookUp);
    connect(m_character, &QLineEdit::returnPressed, this, &DictionaryLookupBox::lookUp);
}

void DictionaryLookupBox::lookUp() { ShowDictionaryPage(m_context, *m_browser, m_character->text()); }

} // namespace seldora::gui
