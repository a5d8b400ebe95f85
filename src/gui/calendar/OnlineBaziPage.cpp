#include "gui/calendar/OnlineBaziPage.h"

#include "core/numerology/NumerologyTables.h"
#include "gui/app/MainWindow.h"
#include "gui/app/WidgetText.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/LookupService.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

// Zero-padded items from `first` to `last`, then "00" when `zeroLast` (the hour and minute boxes).
QComboBox* NumberBox(const char* objectName, int first, int last, int width, bool zeroLast,
                     const QString& initial, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(objectName));
    // Typed values are sent as they are, like the birth-date boxes of the profile.
    combo->setEditable(true);
    combo->addItems(
        NumberItems(first, last, width, zeroLast ? QStringList{QStringLiteral("00")} : QStringList{}));
    combo->setCurrentText(initial);
    combo->setMinimumContentsLength(width + 1);
    return combo;
}

QLineEdit* NameBox(const char* objectName, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setMaxLength(10);
    box->setMaximumWidth(90);
    return box;
}

std::string Text(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

} // namespace

OnlineBaziPage::OnlineBaziPage(MainWindow& window, LookupService& lookups, QWidget* parent)
    : QWidget(parent), m_window(window), m_lookups(lookups) {
    setObjectName(QStringLiteral("在线八字页"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* row = new QHBoxLayout;
    m_surname = NameBox("编辑框生辰八字姓", this);
    m_given = NameBox("编辑框生辰八字名字", this);
    m_gender = new QComboBox(this);
    m_gender->setObjectName(QStringLiteral("组合框生辰八字性别"));
    m_gender->addItems({QStringLiteral("男"), QStringLiteral("女")});
    m_year = NumberBox("组合框生辰八字年", 1970, 2060, 4, false, QStringLiteral("2015"), this);
    m_month = NumberBox("组合框生辰八字月", 1, 12, 2, false, QStringLiteral("01"), this);
    m_day = NumberBox("组合框生辰八字日", 1, 31, 2, false, QStringLiteral("01"), this);
    m_hour = NumberBox("组合框生辰八字时", 1, 23, 2, true, QStringLiteral("01"), this);
    m_minute = NumberBox("组合框生辰八字分", 1, 59, 2, true, QStringLiteral("01"), this);
    const std::vector<std::pair<const char*, QWidget*>> fields = {
        {"姓：", m_surname}, {"名：", m_given}, {"性别：", m_gender}, {"出生：", m_year}, {"年", m_month},
        {"月", m_day},       {"日", m_hour},    {"时", m_minute},     {"分", nullptr}};
    for (const auto& [caption, field] : fields) {
        row->addWidget(new QLabel(QString::fromUtf8(caption), this));
        if (field) row->addWidget(field);
    }
    m_twice = new QPushButton(QStringLiteral("测试八字"), this);
    m_twice->setObjectName(QStringLiteral("按钮3"));
    m_once = new QPushButton(QStringLiteral("测试八字"), this);
    m_once->setObjectName(QStringLiteral("按钮_开始算命"));
    row->addWidget(m_twice);
    row->addWidget(m_once);
    row->addStretch(1);
    layout->addLayout(row);

    m_view = NewProgramPageBrowser(window.context(), QStringLiteral("超文本浏览框生辰八字"), this);
    layout->addWidget(m_view, 1);

    connect(m_twice, &QPushButton::clicked, this, [this] { ask(BaziButton::Twice); });
    connect(m_once, &QPushButton::clicked, this, [this] { ask(BaziButton::Once); });
}

BaziQuery OnlineBaziPage::query() const {
    BaziQuery q;
    q.surname = m_surname->text().toStdString();
    q.given = m_given->text().toStdString();
    q.gender = Text(m_gender);
    q.year = Text(m_year);
    q.month = Text(m_month);
    q.day = Text(m_day);
    q.hour = Text(m_hour);
    q.minute = Text(m_minute);
    return q;
}

void OnlineBaziPage::ask(BaziButton button) {
    const BaziQuery q = query();
    if (const auto error = CheckBaziQuery(q)) {
        if (Dialogs* dialogs = m_window.context().dialogs) dialogs->message(error->message);
        QWidget* focus = error->focus == BaziField::Surname ? m_surname
                         : error->focus == BaziField::Given ? static_cast<QWidget*>(m_given)
                                                             : m_year;
        focus->setFocus();
        return;
    }
    m_window.setStatusMessage(QString::fromUtf8(kBaziBusyStatus));
    const LookupRequest request = BaziRequest(q);
    // Both buttons write the same page: while one runs, neither sends.
    m_lookups.run<std::string>(
        this, {m_twice, m_once},
        [request, button](LookupSession& session, std::stop_token stop) {
            // The first of two answers only opens the service's session (its cookie); the second counts.
            if (button == BaziButton::Twice) session.post(request, stop);
            return session.post(request, stop).text;
        },
        [this, button, q](const std::string& answer) { show(button, q, answer); });
}

void OnlineBaziPage::show(BaziButton button, const BaziQuery& q, const std::string& answer) {
    AppContext& context = m_window.context();
    int score = 0;
    if (context.database && context.database->isOpen()) {
        const NumerologyTables tables(*context.database);
        score = BaziQueryScore(tables, q, context.currentSurname);
    }
    if (answer.empty()) {
        ShowAnswerPage(*m_view, context.dataDir, kBaziFileName, NoAnswerPage());
        m_window.setStatusMessage(QString::fromUtf8(kNoAnswerText));
        return;
    }
    ShowAnswerPage(*m_view, context.dataDir, kBaziFileName, BaziPage(answer, button, score));
    m_window.setStatusMessage(QString::fromUtf8(kBaziDoneStatus));
}

OnlineBaziPage* AttachOnlineBaziPage(MainWindow& window) {
    auto* page = new OnlineBaziPage(window, LookupServiceOf(window));
    window.pageLayout(MainWindow::kOnlineBaziPage)->addWidget(page, 1);
    return page;
}

} // namespace seldora::gui
