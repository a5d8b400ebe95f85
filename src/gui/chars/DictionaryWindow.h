#pragma once
// The dictionary window: look up one character at a time and page back and forth through the lookups.
#include <QWidget>
#include <filesystem>

class QGroupBox;
class QLineEdit;

namespace seldora::gui {

struct AppContext;
class LocalPageBrowser;

class DictionaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit DictionaryWindow(AppContext& context, QWidget* parent = nullptr);

    // Writes the dictionary page of the character and shows it; returns the page's path (empty when
    // there is no character).
    std::filesystem::path lookUp(const QString& character);

    LocalPageBrowser* browser() const { return m_browser; }
    QGroupBox* searchGroup() const { return m_searchGroup; }
    QLineEdit* characterBox() const { return m_character; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    AppContext& m_context;
    LocalPageBrowser* m_browser = nullptr;
    QGroupBox* m_searchGroup = nullptr;
    QLineEdit* m_character = nullptr;
};

// The folders that the program's pages come from: the data folder and the temporary folder.
std::vector<std::filesystem::path> ProgramPageFolders(const AppContext& context);

// A browser pane over the program's page folders.
LocalPageBrowser* NewProgramPageBrowser(const AppContext& context, const QString& objectName, QWidget* parent);

// Writes the dictionary page of `text` (spaces ignored; one character finds an entry) to the temporary
// page and shows it in `browser`; returns the page, empty when the text is empty or there is no database.
std::filesystem::path ShowDictionaryPage(AppContext& context, LocalPageBrowser& browser, const QString& text);

} // namespace seldora::gui
