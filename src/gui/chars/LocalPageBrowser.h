#pragma once
// The HTML pane of the report and dictionary windows: shows the program's own pages from a few local
// folders, reads them as GBK, never reaches the network, and prints. QTextBrowser runs no scripts.
#include <QHash>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <vector>

class QPrintDialog;
class QPrintPreviewDialog;

namespace seldora::gui {

class LocalPageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit LocalPageBrowser(QWidget* parent = nullptr);

    // The folders whose files the pane may show; a link to anything else shows nothing.
    void setAllowedFolders(const std::vector<std::filesystem::path>& folders);
    // Shows a file, read again from disk when it is the page already shown (reports are rewritten).
    void showFile(const std::filesystem::path& file);
    // Shows a file that later lookups overwrite (the dictionary's one temporary page): its content is kept
    // as it is now under `key`, so that going back shows this lookup and not the latest one.
    void showSnapshot(const std::filesystem::path& file, const QString& key);

    // The print preview, opened without blocking; it deletes itself when closed.
    QPrintPreviewDialog* openPrintPreview();
    // The print dialog, opened without blocking; printing starts when it is accepted.
    QPrintDialog* openPrintDialog();

    QVariant loadResource(int type, const QUrl& name) override;

    // Whether `file` lies inside one of `folders` once both are resolved.
    static bool IsInside(const std::filesystem::path& file, const std::vector<std::filesystem::path>& folders);

private:
    std::vector<std::filesystem::path> m_folders;
    QHash<QUrl, QString> m_snapshots;
};

} // namespace seldora::gui
