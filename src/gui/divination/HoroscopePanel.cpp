#include "gui/divination/HoroscopePanel.h"

#include "gui/app/AppContext.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/divination/LookupService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {
struct Fetched {
    std::string base;
    LookupAnswer answer;
};
} // namespace

HoroscopePanel::HoroscopePanel(AppContext& context, LookupService& lookups, QLabel* englishSign,
                               QWidget* parent)
    : QWidget(parent), m_context(context), m_lookups(lookups), m_englishSign(englishSign) {
    setObjectName(QStringLiteral("星座运程"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_buttonRow = new QWidget(this);
    auto* row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    for (HoroscopePeriod period : kHoroscopePeriods) {
        auto* button = new QPushButton(QString::fromUtf8(HoroscopeCaption(period)), m_buttonRow);
        button->setObjectName(QString::fromUtf8(HoroscopeCaption(period)));
        connect(button, &QPushButton::clicked, this, [this, period] { lookup(period); });
        m_buttons[size_t(period)] = button;
        row->addWidget(button);
    }
    row->addStretch(1);

    m_view = NewProgramPageBrowser(m_context, QStringLiteral("超文本浏览框1"), this);
    layout->addWidget(m_view, 1);
}

void HoroscopePanel::lookup(HoroscopePeriod period) {
    const std::string path = HoroscopePath(m_englishSign->text().toStdString(), period);
    // The six write the same page: while one runs, none sends, so the page is the one asked for last.
    m_lookups.run<Fetched>(
        this, {m_buttons.begin(), m_buttons.end()},
        [path](LookupSession& session, std::stop_token stop) {
            Fetched fetched;
            fetched.base = session.base(Service::Horoscope);
            fetched.answer = session.get(Service::Horoscope, path, stop);
            return fetched;
        },
        [this, period](Fetched fetched) {
            ShowAnswerPage(*m_view, m_context.dataDir, kHoroscopeFileName,
                           fetched.answer.text.empty() ? NoAnswerPage()
                                                       : HoroscopePage(fetched.answer.text, fetched.base, period));
        });
}

} // namespace seldora::gui
