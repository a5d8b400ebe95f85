#include "gui/lists/FavouritesWindow.h"

#include "core/chars/Dictionary.h"
#include "core/lists/Favourites.h"
#include "core/lists/NameComparison.h"
#include "core/numerology/NumerologyTables.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/chars/LocalPageBrowser.h"
#include "gui/lists/FavouriteKeysModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

FavouritesWindow::FavouritesWindow(AppContext& context, FavouriteStore& store, QLineEdit* surnameBox,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_store(store), m_surnameBox(surnameBox) {
    setObjectName(QStringLiteral("FavouritesWindow"));
    setWindowTitle(QString::fromUtf8(kCaption));

    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    auto add = [&](const char* caption, auto action) {
        auto* button = new QPushButton(QString::fromUtf8(caption));
        button->setObjectName(QString::fromUtf8(caption));
        connect(button, &QPushButton::clicked, this, action);
        buttons->addWidget(button);
    };
    add("重设姓氏", [this] { ResetSurname(); });
    add("打印预览", [this] { m_browser->openPrintPreview(); });
    add("打印", [this] { m_browser->openPrintDialog(); });
    add("比较所选名字", [this] { CompareTicked(); });
    buttons->addStretch(1);
    layout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Horizontal);
    m_list = new QListView;
    m_list->setObjectName(QStringLiteral("窗口_自选列表_列表框1"));
    m_keys = new FavouriteKeysModel(m_list);
    m_list->setModel(m_keys);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_scoreNote = new QLabel;
    m_scoreNote->setObjectName(QStringLiteral("自选评分变化"));
    m_scoreNote->setWordWrap(true);
    m_scoreNote->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_scoreNote->hide();
    m_browser = new LocalPageBrowser;
    m_browser->setObjectName(QStringLiteral("窗口_自选列表_超文本浏览框1"));
    m_browser->setAllowedFolders({m_store.folder()});
    splitter->addWidget(m_list);
    auto* reportPane = new QWidget;
    auto* reportLayout = new QVBoxLayout(reportPane);
    reportLayout->setContentsMargins(0, 0, 0, 0);
    reportLayout->addWidget(m_scoreNote);
    reportLayout->addWidget(m_browser, 1);
    splitter->addWidget(reportPane);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 740});
    layout->addWidget(splitter, 1);

    m_menu = new QMenu(QStringLiteral("自选右键"), this);
    m_menu->setObjectName(QStringLiteral("自选右键"));
    m_deleteOne = m_menu->addAction(QStringLiteral("删除"));
    m_deleteOne->setObjectName(QStringLiteral("删除"));
    QAction* deleteAll = m_menu->addAction(QStringLiteral("删除本姓氏下所有自选名字"));
    deleteAll->setObjectName(QStringLiteral("删除本姓氏下所有自选名字"));
    connect(m_deleteOne, &QAction::triggered, this, &FavouritesWindow::DeleteSelected);
    connect(deleteAll, &QAction::triggered, this, &FavouritesWindow::DeleteSurname);

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const int row = selectedRow(); row >= 0) showEntry(Q(m_keys->key(row)));
    });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        prepareMenu(at);
        m_menu->popup(m_list->viewport()->mapToGlobal(at));
    });

    resize(980, 600);
    LoadFavourites();
}

void FavouritesWindow::LoadFavourites() {
    const QString filter = m_surnameBox ? m_surnameBox->text() : QString();
    m_keys->setKeys(m_store.keys(filter.toStdString()));
    // The first favourite's report is shown without selecting it.
    if (m_keys->rowCount() > 0 && !m_keys->key(0).empty()) showEntry(Q(m_keys->key(0)));
}

std::vector<std::string> FavouritesWindow::tickedNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < m_keys->rowCount(); ++i)
        if (m_keys->ticked(i)) names.push_back(FavouriteNameOf(m_keys->key(i)));
    return names;
}

void FavouritesWindow::CompareTicked() {
    std::vector<ComparedName> names;
    for (const std::string& name : tickedNames())
        names.push_back({name, SurnameOfListedName(m_context.database, m_context.currentSurname, name)});
    if (auto refusal = ComparisonRefusal(names)) {
        m_context.dialogs->message(*refusal, "特别提示");
        return;
    }
    if (!m_context.database || !m_context.database->isOpen()) return;
    const NumerologyTables tables(*m_context.database);
    // Shown from memory, not from a file: the page is rebuilt whenever it is asked for.
    m_browser->setHtml(Q(NameComparisonPage(*m_context.database, tables, names, m_context.favourableText)));
}

int FavouritesWindow::selectedRow() const {
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void FavouritesWindow::showEntry(const QString& key) {
    const std::string k = key.toStdString();
    const auto page = m_store.pageOf(k);
    if (!page.empty()) m_browser->showFile(page);
    std::string note;
    if (m_context.database && m_context.database->isOpen()) {
        const NumerologyTables tables(*m_context.database);
        const std::string name = FavouriteNameOf(k);
        note = FavouriteScoreNote(m_store, tables, k,
                                  SurnameOfListedName(m_context.database, m_context.currentSurname, name));
    }
    m_scoreNote->setText(QString::fromStdString(note));
    m_scoreNote->setVisible(!note.empty());
}

void FavouritesWindow::showBlankPage() {
    m_scoreNote->hide();
    const auto blank = m_store.writeBlankPage();
    if (!blank.empty())
        m_browser->showFile(blank);
    else
        m_browser->clear();
}

void FavouritesWindow::prepareMenu(const QPoint& at) {
    if (const QModelIndex under = m_list->indexAt(at); under.isValid()) m_list->setCurrentIndex(under);
    const int row = selectedRow();
    if (row < 0) return;
    const std::string name = FavouriteNameOf(m_keys->key(row));
    if (!name.empty()) m_deleteOne->setText(QStringLiteral("删除 ") + Q(name));
}

void FavouritesWindow::DeleteSelected() {
    const int row = selectedRow();
    if (row < 0) return;
    const FavouriteOutcome outcome = m_store.remove(m_keys->key(row));
    if (!outcome.ok) m_context.dialogs->message("删除失败：" + outcome.error, "特别提示");
    LoadFavourites();
    showBlankPage();
}

void FavouritesWindow::DeleteSurname() {
    const std::string surname =
        RemoveSpaces(m_surnameBox ? m_surnameBox->text().toStdString() : std::string());
    // An empty surname would match every favourite of every surname.
    if (surname.empty()) {
        m_context.dialogs->message("请先在宝宝信息里设置姓氏，或点“重设姓氏”。", "特别提示");
        return;
    }
    if (!m_context.dialogs->confirm("删除后，姓氏【" + surname + "】下的所有自选名字将清空，是否继续？",
                                    "特别提示"))
        return;
    const FavouriteOutcome outcome = m_store.removeContaining(surname);
    if (!outcome.ok) m_context.dialogs->message("删除失败：" + outcome.error, "特别提示");
    LoadFavourites();
    showBlankPage();
}

void FavouritesWindow::ResetSurname() {
    if (auto typed = m_context.dialogs->input("请输入你的姓氏", "重设姓氏"))
        m_context.currentSurname = *typed;
    if (m_surnameBox) m_surnameBox->setText(Q(m_context.currentSurname));
    LoadFavourites();
}

} // namespace seldora::gui
