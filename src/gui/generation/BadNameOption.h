#pragma once
// The tick box "排除不雅字" of the combination page and the poetry window, following the one of page 0: ticked,
// a run skips the names the bad-name guard holds something against and the label beside it tells how many.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QLabel;

namespace seldora::gui {

class BadNameOption : public QObject {
    Q_OBJECT
public:
    explicit BadNameOption(QObject* parent);

    QCheckBox* box() const { return m_box; }
    QLabel* skippedLabel() const { return m_skipped; }
    // The box shows and sets the state of `master`, the tick box that governs every mode.
    void follow(QCheckBox* master);

    // The check for a run of `surname` that starts now (empty when the box is unticked, so every pair is
    // made). It is called on the run's thread; it counts what it skips for `showSkipped`.
    std::function<bool(const std::string& fullName)> filterFor(const std::string& surname);
    // Shows how many names the last run skipped.
    void showSkipped();

private:
    QCheckBox* m_box = nullptr;
    QLabel* m_skipped = nullptr;
    std::shared_ptr<std::atomic<int>> m_count;
};

} // namespace seldora::gui
