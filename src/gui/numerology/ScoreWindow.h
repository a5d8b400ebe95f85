#pragma once
// The score window: the report pages of one full name in a browser pane, with the buttons that switch
// between the full and brief report, the surname origin, the given name's characters and the note on
// numbers for women, and print them.
#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

class QPushButton;

namespace seldora::gui {

struct AppContext;
class LocalPageBrowser;

// The characters of the given name behind the surname in `fullName`: one character is skipped when the
// surname is one character (two GBK bytes), two otherwise; at most three (single) or two (compound) remain.
std::vector<std::string> GivenNameCharacters(std::string_view fullName, std::string_view surname);

class ScoreWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "名字评分  双击此处可 最大化/标准显示  切换";

    explicit ScoreWindow(AppContext& context, QWidget* parent = nullptr);

    // Shows the full report of `fullName` (already written) and captions the buttons of the given name.
    void showReport(const QString& fullName);
    QString fullName() const { return m_fullName; }
    LocalPageBrowser* browser() const { return m_browser; }

signals:
    void addFavouriteRequested(const QString& fullName, const QString& pinyin);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showDataPage(const char* fileName);
    void showCharacter(size_t index);
    void layOut();

    AppContext& m_context;
    QString m_fullName;
    LocalPageBrowser* m_browser = nullptr;
    QWidget* m_buttonBar = nullptr;
    std::array<QPushButton*, 3> m_characterButtons{};
    std::vector<std::string> m_given;
};

} // namespace seldora::gui
