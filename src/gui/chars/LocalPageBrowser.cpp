#include "gui/chars/LocalPageBrowser.h"

#include "core/app/Files.h"
#include "core/text/Gbk.h"

#include <QImage>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

namespace seldora::gui {

namespace fs = std::filesystem;

namespace {

// A head that is never closed (the bazi service's page head leaves it open) would hide the whole page from
// Qt's parser, which shows nothing of what stands inside a head. It is closed where the first tag that
// does not belong in a head begins.
QString WithHeadClosed(QString page) {
    static const QRegularExpression openHead(QStringLiteral("<head[\\s>]"), QRegularExpression::CaseInsensitiveOption);
    if (page.contains(QStringLiteral("</head"), Qt::CaseInsensitive)) return page;
    const QRegularExpressionMatch head = openHead.match(page);
    if (!head.hasMatch()) return page;
    static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z!][A-Za-z0-9-]*)"));
    static const QStringList headTags = {QStringLiteral("meta"),  QStringLiteral("title"),  QStringLiteral("link"),
                                         QStringLiteral("style"), QStringLiteral("script"), QStringLiteral("base")};
    auto it = tag.globalMatch(page, head.capturedEnd());
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (headTags.contains(m.captured(2).toLower())) continue;
        if (m.captured(2).startsWith(QLatin1Char('!'))) continue;
        page.insert(m.capturedStart(), QStringLiteral("</head><body>"));
        break;
    }
    return page;
}

// The pages are GBK; a page that says it is UTF-8 is read as such.
// An empty page is still a page: the pane shows it blank instead of keeping the one before.
QString DecodePage(const std::string& bytes) {
    const std::string head = bytes.substr(0, 1024);
    QString page;
    if (head.find("charset=utf-8") != std::string::npos || head.find("charset=UTF-8") != std::string::npos)
        page = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    else
        page = QString::fromStdString(FromGbk(bytes));
    return page.isEmpty() ? QStringLiteral("<html></html>") : WithHeadClosed(page);
}

} // namespace

LocalPageBrowser::LocalPageBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

void LocalPageBrowser::setAllowedFolders(const std::vector<fs::path>& folders) { m_folders = folders; }

bool LocalPageBrowser::IsInside(const fs::path& file, const std::vector<fs::path>& folders) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    if (ec) return false;
    for (const auto& folder : folders) {
        const fs::path root = fs::weakly_canonical(folder, ec);
        if (ec || root.empty()) continue;
        const auto rel = resolved.lexically_relative(root);
        if (!rel.empty() && *rel.begin() != "..") return true;
    }
    return false;
}

void LocalPageBrowser::showFile(const fs::path& file) {
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    if (source() == url) reload();
    else setSource(url, QTextDocument::HtmlResource);
}

void LocalPageBrowser::showSnapshot(const fs::path& file, const QString& key) {
    if (!IsInside(file, m_folders)) return;
    const auto bytes = ReadFileBytes(file);
    if (!bytes) return;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    url.setQuery(QStringLiteral("page=") + key);
    m_snapshots.insert(url, DecodePage(*bytes));
    if (source() == url) reload();
    else setSource(url, QTextDocument::HtmlResource);
}

QVariant LocalPageBrowser::loadResource(int type, const QUrl& name) {
    if (auto it = m_snapshots.constFind(name); it != m_snapshots.constEnd()) return *it;
    // Nothing is fetched from elsewhere; a picture from the network is left out without a broken-image mark.
    if (!name.isLocalFile()) {
        if (type != QTextDocument::ImageResource) return {};
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    const fs::path file = name.toLocalFile().toStdString();
    if (!IsInside(file, m_folders)) return {};
    const auto bytes = ReadFileBytes(file);
    if (!bytes) return {};
    if (type == QTextDocument::HtmlResource) return DecodePage(*bytes);
    if (type == QTextDocument::StyleSheetResource) return QString::fromStdString(FromGbk(*bytes));
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

QPrintPreviewDialog* LocalPageBrowser::openPrintPreview() {
    auto* dialog = new QPrintPreviewDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { print(printer); });
    dialog->open();
    return dialog;
}

QPrintDialog* LocalPageBrowser::openPrintDialog() {
    auto* printer = new QPrinter;
    auto* dialog = new QPrintDialog(printer, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this, [this](QPrinter* p) { print(p); });
    connect(dialog, &QObject::destroyed, [printer] { delete printer; });
    dialog->open();
    return dialog;
}

} // namespace seldora::gui
