#include "gui/divination/LunarClockCardPage.h"

#include "core/calendar/SolarTermTable.h"
#include "core/divination/LunarClockTexts.h"
#include "gui/divination/LunarClockButtons.h"
#include "gui/divination/LunarDateBox.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QLabel* Named(const char* name, const QString& text = {}) {
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

// Hour, minute and second boxes in a row.
QHBoxLayout* TimeRow(QSpinBox* (&boxes)[3], const char* prefix, const DateTime& now) {
    auto* row = new QHBoxLayout;
    const int maxima[3] = {23, 59, 59};
    const int values[3] = {now.hour, now.minute, now.second};
    const char* units[3] = {"时", "分", "秒"};
    for (int i = 0; i < 3; ++i) {
        boxes[i] = new QSpinBox;
        boxes[i]->setObjectName(QString::fromUtf8(prefix) + QString::fromUtf8(units[i]));
        boxes[i]->setRange(0, maxima[i]);
        boxes[i]->setValue(values[i]);
        row->addWidget(boxes[i]);
        row->addWidget(new QLabel(QString::fromUtf8(units[i])));
    }
    row->addStretch(1);
    return row;
}

DateTime TimeOf(const DateTime& date, QSpinBox* const (&boxes)[3]) {
    return {date.year, date.month, date.day, boxes[0]->value(), boxes[1]->value(), boxes[2]->value()};
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

LunarClockCardPage::LunarClockCardPage(std::function<DateTime()> selectedDate, const DateTime& now, QWidget* parent)
    : QWidget(parent), m_selectedDate(std::move(selectedDate)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    for (const char* caption : {"刷新", "节气", "四柱"}) {
        QPushButton* button = CaptionedButton(caption);
        buttons->addWidget(button);
        void (LunarClockCardPage::*action)() = caption == std::string("刷新")   ? &LunarClockCardPage::showCard
                                               : caption == std::string("节气") ? &LunarClockCardPage::toggleTerms
                                                                                : &LunarClockCardPage::toggleConverter;
        connect(button, &QPushButton::clicked, this, action);
    }
    layout->addLayout(buttons);

    m_card = buildCard();
    layout->addWidget(m_card, 1);
    m_terms = new QListWidget;
    m_terms->setObjectName(QStringLiteral("节气列表"));
    layout->addWidget(m_terms, 1);
    m_converter = buildConverter(now);
    layout->addWidget(m_converter, 1);
    applyVisibility();
    refresh(now);
}

QWidget* LunarClockCardPage::buildCard() {
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("CalendarCard"));
    card->setAutoFillBackground(true);
    QPalette paper = card->palette();
    paper.setColor(QPalette::Window, QColor(0xff, 0xfd, 0xf5));
    card->setPalette(paper);
    auto* layout = new QVBoxLayout(card);
    m_yearMonth = Named("日历牌年月");
    m_day = Named("日历牌日");
    m_weekday = Named("日历牌星期");
    m_time = Named("日历牌时间");
    m_lunar = Named("日历牌农历");
    m_pillars = Named("日历牌四柱");
    QFont big = m_day->font();
    big.setPixelSize(72);
    big.setBold(true);
    m_day->setFont(big);
    QFont medium = m_weekday->font();
    medium.setPixelSize(18);
    m_weekday->setFont(medium);
    m_yearMonth->setFont(medium);
    for (QLabel* label : {m_yearMonth, m_day, m_weekday, m_time, m_lunar, m_pillars}) {
        label->setAlignment(Qt::AlignCenter);
        layout->addWidget(label);
    }
    m_pillars->setWordWrap(true);
    return card;
}

QWidget* LunarClockCardPage::buildConverter(const DateTime& now) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("四柱换算"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    m_gregorianDate = new QDateEdit(QDate(now.year, now.month, now.day));
    m_gregorianDate->setObjectName(QStringLiteral("公历日期框"));
    m_gregorianDate->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    m_gregorianDate->setDateRange(QDate(1901, 2, 19), QDate(kSolarTermLastYear, 12, 31));
    m_gregorianDate->setCalendarPopup(true);
    layout->addWidget(new QLabel(QStringLiteral("公历日期:")));
    layout->addWidget(m_gregorianDate);
    layout->addLayout(TimeRow(m_gregorianTime, "公历", now));
    layout->addWidget(new QLabel(QStringLiteral("公历换算四柱为:")));
    m_gregorianResult = Named("公历四柱");
    layout->addWidget(m_gregorianResult);

    m_lunarCaption = Named("农历日期标签");
    layout->addWidget(m_lunarCaption);
    m_lunarDate = new LunarDateBox;
    m_lunarDate->setObjectName(QStringLiteral("农历日期框"));
    layout->addWidget(m_lunarDate);
    layout->addLayout(TimeRow(m_lunarTime, "农历", now));
    layout->addWidget(new QLabel(QStringLiteral("农历换算四柱为:")));
    m_lunarResult = Named("农历四柱");
    layout->addWidget(m_lunarResult);
    layout->addStretch(1);

    connect(m_gregorianDate, &QDateEdit::dateChanged, this, &LunarClockCardPage::convertGregorian);
    connect(m_lunarDate, &LunarDateBox::dateChanged, this, &LunarClockCardPage::convertLunar);
    for (int i = 0; i < 3; ++i) {
        connect(m_gregorianTime[i], &QSpinBox::valueChanged, this, &LunarClockCardPage::convertGregorian);
        connect(m_lunarTime[i], &QSpinBox::valueChanged, this, &LunarClockCardPage::convertLunar);
    }
    return box;
}

void LunarClockCardPage::refresh(const DateTime& now) {
    const CalendarCardTexts texts = CalendarCardOf(now);
    m_yearMonth->setText(Q(texts.yearMonth));
    m_day->setText(Q(texts.day));
    m_weekday->setText(Q(texts.weekday));
    m_lunar->setText(Q(texts.lunar));
    m_pillars->setText(Q(texts.pillars));
    m_day->setStyleSheet(texts.weekend ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #008080;"));
    m_weekday->setStyleSheet(texts.weekend ? QStringLiteral("color: #ff0000;") : QStringLiteral("color: #000000;"));
    showTime(now);
}

void LunarClockCardPage::showTime(const DateTime& now) { m_time->setText(Q(ClockTimeText(now))); }

void LunarClockCardPage::showCard() {
    m_cardShown = true;
    m_termsShown = m_converterShown = false;
    applyVisibility();
}

void LunarClockCardPage::toggleTerms() {
    m_converterShown = false;
    m_termsShown = !m_termsShown;
    // Closing the list over an empty page brings the card back rather than leaving nothing to see.
    if (!m_termsShown) m_cardShown = true;
    m_terms->clear();
    for (const std::string& line : SolarTermLines(m_selectedDate().year)) m_terms->addItem(Q(line));
    applyVisibility();
}

void LunarClockCardPage::toggleConverter() {
    if (m_converterShown) {
        m_converterShown = false;
        m_cardShown = true;
    } else {
        m_converterShown = true;
        m_cardShown = m_termsShown = false;
    }
    const DateTime selected = m_selectedDate();
    if (const auto lunar = SolarToLunar(selected)) {
        m_lunarCaption->setText(Q(LunarDateLine(*lunar)));
        m_lunarDate->setSolarDate(selected);
    }
    applyVisibility();
    convertGregorian();
    convertLunar();
}

void LunarClockCardPage::applyVisibility() {
    m_converter->setVisible(m_converterShown);
    m_terms->setVisible(!m_converterShown && m_termsShown);
    m_card->setVisible(!m_converterShown && !m_termsShown && m_cardShown);
}

void LunarClockCardPage::convertGregorian() {
    const QDate d = m_gregorianDate->date();
    m_gregorianResult->setText(Q(PillarsLine(TimeOf({d.year(), d.month(), d.day()}, m_gregorianTime))));
}

void LunarClockCardPage::convertLunar() {
    m_lunarResult->setText(Q(PillarsLine(TimeOf(m_lunarDate->solarDate(), m_lunarTime))));
}

} // namespace seldora::gui
