#pragma once
// The four element options of the filter windows with their rows of element boxes; ticking an option
// clears the options it excludes and enables or clears its boxes, as ElementOptions decides.
#include "core/lists/ElementOptions.h"

#include <QWidget>
#include <array>

class QCheckBox;

namespace seldora::gui {

class ElementOptionsBox : public QWidget {
    Q_OBJECT
public:
    // With `tickAllForAll`, ticking "所有的字必须带五行（含姓）" also ticks its five boxes.
    explicit ElementOptionsBox(bool tickAllForAll, QWidget* parent = nullptr);

    const ElementOptions& options() const { return m_options; }
    QCheckBox* option(ElementOptionKind kind) const { return m_optionBoxes[static_cast<size_t>(kind)]; }
    // The box of an element (index in kElements) in an option's row.
    QCheckBox* elementBox(ElementOptionKind kind, size_t element) const {
        return m_elementBoxes[static_cast<size_t>(kind)][element];
    }

private:
    void showOptions();

    bool m_tickAllForAll;
    ElementOptions m_options;
    std::array<QCheckBox*, 4> m_optionBoxes{};
    std::array<std::array<QCheckBox*, 5>, 4> m_elementBoxes{};
};

} // namespace seldora::gui
