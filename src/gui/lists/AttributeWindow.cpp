#include "gui/lists/AttributeWindow.h"

#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/ListButtons.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

AttributeWindow::AttributeWindow(AppContext& context, const std::string& surname, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context) {
    setObjectName(QStringLiteral("AttributeWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));

    m_list = new ResultList(QStringLiteral("超级列表框查看各名字属性"), QStringLiteral("五格"));
    auto button = [this](const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption));
        b->setObjectName(QString::fromUtf8(caption));
        return b;
    };
    m_numerologyFilter = button("数理筛选");
    m_superFilter = button("超级筛选");
    QPushButton* csv = button("导出名字(电子表格)");
    QPushButton* text = button("导出名字(文本)");
    ConnectExportButtons(*m_context.dialogs, *m_list, csv, text);

    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("标签名字个数"));

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_numerologyFilter, m_superFilter, csv, text})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(m_count);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(row);
    resize(900, 560);

    if (m_context.database && m_context.database->isOpen())
        m_list->appendRecords(m_context.database->namesOfSurname(RemoveSpaces(surname)), false);
    m_count->setText(QStringLiteral("共 %1 个名字").arg(m_list->rowCount()));
}

void AttributeWindow::closeEvent(QCloseEvent* event) {
    // Closing the window stops the filter loops too, and brings the main window back.
    m_context.workerStop = true;
    if (parentWidget()) parentWidget()->show();
    QWidget::closeEvent(event);
}

} // namespace seldora::gui
