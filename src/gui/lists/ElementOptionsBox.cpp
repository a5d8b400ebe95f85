#include "gui/lists/ElementOptionsBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QSignalBlocker>

namespace seldora::gui {

namespace {
constexpr const char* kRowLetters[] = {"A", "B", "C", "D"};
}

ElementOptionsBox::ElementOptionsBox(bool tickAllForAll, QWidget* parent)
    : QWidget(parent), m_tickAllForAll(tickAllForAll) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (ElementOptionKind kind : kElementOptionKinds) {
        const auto row = static_cast<size_t>(kind);
        auto* option = new QCheckBox(QString::fromUtf8(ElementOptionCaption(kind)));
        option->setObjectName(QString::fromUtf8(ElementOptionCaption(kind)));
        m_optionBoxes[row] = option;
        grid->addWidget(option, static_cast<int>(row), 0);
        connect(option, &QCheckBox::clicked, this, [this, kind](bool ticked) {
            m_options.setTicked(kind, ticked, m_tickAllForAll);
            showOptions();
        });
        for (size_t e = 0; e < kElements.size(); ++e) {
            auto* box = new QCheckBox(QString::fromUtf8(kElements[e]));
            box->setObjectName(
                QStringLiteral("五行%1%2").arg(kRowLetters[row], QString::fromUtf8(kElements[e])));
            m_elementBoxes[row][e] = box;
            grid->addWidget(box, static_cast<int>(row), static_cast<int>(e) + 1);
            connect(box, &QCheckBox::toggled, this, [this, kind, e](bool ticked) { m_options[kind].boxes[e] = ticked; });
        }
    }
    grid->setColumnStretch(6, 1);
    showOptions();
}

void ElementOptionsBox::showOptions() {
    for (ElementOptionKind kind : kElementOptionKinds) {
        const auto row = static_cast<size_t>(kind);
        const ElementOption& o = m_options[kind];
        const QSignalBlocker quiet(m_optionBoxes[row]);
        m_optionBoxes[row]->setChecked(o.ticked);
        for (size_t e = 0; e < kElements.size(); ++e) {
            QCheckBox* box = m_elementBoxes[row][e];
            const QSignalBlocker quietBox(box);
            box->setChecked(o.boxes[e]);
            box->setEnabled(o.boxesEnabled);
        }
    }
}

} // namespace seldora::gui
