#include "gui/app/TroubleshootingWindow.h"

#include "core/app/DataFolder.h"
#include "gui/app/HelpWindow.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QLabel* AdviceLabel(const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    return label;
}

} // namespace

TroubleshootingWindow::TroubleshootingWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("异常处理中心"));
    setWindowTitle(QStringLiteral("异常处理中心"));
    resize(516, 450);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("选择夹异常处理"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    QWidget* database = addPage("数据库链接异常", "页数据库链接异常");
    m_initialDataText = AdviceLabel("1、先双击　红色字体　的此文本后，再重新运行软件，看是否恢复正常了。");
    m_initialDataText->setObjectName(QStringLiteral("标签初始数据"));
    m_initialDataText->setProperty("textRole", QStringLiteral("alert"));
    m_initialDataText->setCursor(Qt::PointingHandCursor);
    m_initialDataText->installEventFilter(this);
    database->layout()->addWidget(m_initialDataText);
    database->layout()->addWidget(AdviceLabel("2、如果重新运行后仍不正常，请到帮助中心查看详细的处理方法。"));
    addLink(database, "点击进入帮助中心", HelpTopic::Database);

    // Garbled text on Linux comes from missing Chinese fonts: the program handles text in Unicode itself,
    // whatever the system's region and language settings.
    QWidget* garbled = addPage("显示乱码", "页显示乱码");
    garbled->layout()->addWidget(AdviceLabel("此种情况一般是电脑没有安装简体中文字体引起的，安装　简体中文字体即可"));
    addLink(garbled, "查看设置步骤", HelpTopic::Fonts);

    QWidget* truncated = addPage("显示不全", "页显示不全");
    truncated->layout()->addWidget(
        AdviceLabel("此种情况一般是桌面的显示缩放比例设置大于100%了,将显示比例调整为100%即可。"));
    addLink(truncated, "查看设置步骤", HelpTopic::Scaling);

    QWidget* crash = addPage("WIN7以上报应用程序错误", "页应用程序错误");
    crash->layout()->addWidget(
        AdviceLabel("此种情况一般是因数据文件夹中的文件损坏或者不能写入引起，按下面方法设置一下即可。"));
    addLink(crash, "详细设置　点击进入", HelpTopic::Crash);

    for (int i = 0; i < m_tabs->count(); ++i)
        static_cast<QVBoxLayout*>(m_tabs->widget(i)->layout())->addStretch(1);
}

QWidget* TroubleshootingWindow::addPage(const char* caption, const char* objectName) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(objectName));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 18, 16, 12);
    layout->setSpacing(14);
    m_tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

QLabel* TroubleshootingWindow::addLink(QWidget* page, const char* caption, HelpTopic topic) {
    auto* link = new QLabel(QStringLiteral("<a href=\"#%1\">%2</a>")
                                .arg(QString::fromStdString(HelpAnchor(topic)), QString::fromUtf8(caption)));
    link->setObjectName(QString::fromUtf8(caption));
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this, [this, topic] { openHelp(topic); });
    page->layout()->addWidget(link);
    return link;
}

void TroubleshootingWindow::requestInitialData() {
    if (!m_context.dialogs) return;
    std::string why;
    if (RequestInitialData(m_context.dataDir, &why)) {
        m_context.dialogs->message("设置成功，请关闭软件后，重新运行软件！", "提示");
        return;
    }
    const std::string where = m_context.dataDir.empty() ? std::string()
                                                        : " " + (m_context.dataDir / kSettingsFileName).string();
    m_context.dialogs->message("设置没有成功：设置文件" + where + " 无法写入（" + why +
                                   "），原来的设置文件保持不变，数据库不会重建。请检查数据文件夹的权限和磁盘空间后再试。",
                               "提示");
}

HelpWindow* TroubleshootingWindow::helpWindow() const { return m_help; }

void TroubleshootingWindow::openHelp(HelpTopic topic) {
    if (!m_help) m_help = new HelpWindow(m_context.dataDir, this);
    m_help->showTopic(topic);
}

bool TroubleshootingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_initialDataText && event->type() == QEvent::MouseButtonDblClick) {
        requestInitialData();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace seldora::gui
