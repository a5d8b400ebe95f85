#include "gui/numerology/ScorePage.h"

#include "core/chars/CanonicalHan.h"
#include "core/chars/Dictionary.h"
#include "core/numerology/FiveGrids.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/numerology/ScoreReportService.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

ScorePage::ScorePage(AppContext& context, ScoreReportService& reports, QWidget* parent)
    : QWidget(parent), m_context(context), m_reports(reports) {
    setObjectName(QStringLiteral("ScorePage"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;

    auto* surnameRow = new QHBoxLayout;
    m_surname = new QLineEdit(this);
    m_surname->setObjectName(QStringLiteral("编辑框名字评分姓"));
    m_surname->setReadOnly(true);
    m_surname->setMaximumWidth(120);
    m_surname->installEventFilter(this);
    m_note = new QLabel(QStringLiteral("姓氏在[设置宝宝信息]里设置,双击进入设置"), this);
    m_note->setObjectName(QStringLiteral("标签名字评分姓说明"));
    m_note->setStyleSheet(QStringLiteral("color: #2060A0;"));
    m_note->setCursor(Qt::PointingHandCursor);
    m_note->installEventFilter(this);
    surnameRow->addWidget(m_surname);
    surnameRow->addWidget(m_note);
    surnameRow->addStretch(1);
    form->addRow(QStringLiteral("姓："), surnameRow);

    m_given = new QLineEdit(this);
    m_given->setObjectName(QStringLiteral("编辑框名字评分名"));
    m_given->setMaximumWidth(160);
    m_given->setMaxLength(16);
    form->addRow(QStringLiteral("名："), m_given);
    layout->addLayout(form);

    auto* button = new QPushButton(QStringLiteral("开始评分"), this);
    button->setObjectName(QStringLiteral("开始评分"));
    button->setMaximumWidth(160);
    layout->addWidget(button);
    layout->addStretch(1);

    m_surname->setText(QString::fromStdString(m_context.currentSurname));
    connect(button, &QPushButton::clicked, this, &ScorePage::scoreNow);
    connect(m_given, &QLineEdit::returnPressed, this, &ScorePage::scoreNow);
    connect(&m_reports, &ScoreReportService::nameTooShort, m_surname, [this] { m_surname->setFocus(); });
}

void ScorePage::scoreNow() {
    const std::string surname = RemoveSpaces(CanonicalHan(m_surname->text().toStdString()));
    if (surname.empty()) {
        m_context.dialogs->message(kNoSurnameMessage);
        emit profileSurnameRequested();
        return;
    }
    const std::string given = RemoveSpaces(CanonicalHan(m_given->text().toStdString()));
    if (given.empty()) {
        m_context.dialogs->message(kNoGivenNameMessage);
        m_given->setFocus();
        return;
    }
    const std::string fullName = surname + given;
    // Five characters or more have no grids and would score a meaningless 100.
    if (!ComputeFiveGrids(fullName, surname).valid) {
        m_context.dialogs->message(kNotGriddedMessage);
        m_given->setFocus();
        return;
    }
    const QString name = QString::fromStdString(fullName);
    m_reports.setCurrentReportName(name);
    if (m_context.database) m_context.setSurnameOrigin(SurnameOrigin(*m_context.database, surname));
    m_reports.writeScoreReport(name, true);
}

bool ScorePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_surname || watched == m_note) {
        const auto* mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick
                                ? static_cast<QMouseEvent*>(event)
                                : nullptr;
        if (mouse && mouse->button() == Qt::LeftButton) {
            if (event->type() == QEvent::MouseButtonDblClick && watched == m_surname)
                m_context.dialogs->message(kNoSurnameMessage);
            emit profileSurnameRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace seldora::gui
