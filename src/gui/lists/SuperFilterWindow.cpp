#include "gui/lists/SuperFilterWindow.h"

#include "core/chars/CanonicalHan.h"
#include "core/chars/NamePinyin.h"
#include "core/lists/GeneratedNames.h"
#include "core/text/Utf8.h"
#include "gui/app/AppContext.h"
#include "gui/generation/ResultList.h"
#include "gui/lists/ElementOptionsBox.h"
#include "gui/lists/FavouritesService.h"
#include "gui/lists/FilterRunDriver.h"
#include "gui/lists/ListButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }
std::string Text(const QLineEdit* box) {
    return RemoveSpaces(CanonicalHan(box->text().toStdString()));
}

template <typename W> W* Named(W* widget, const char* objectName) {
    widget->setObjectName(U(objectName));
    return widget;
}

QLabel* Wrapped(const char* text) {
    auto* label = new QLabel(U(text));
    label->setWordWrap(true);
    return label;
}

QComboBox* StrokeBox(const char* objectName, int limit) {
    auto* box = Named(new QComboBox, objectName);
    for (int i = 1; i <= limit; ++i) box->addItem(QString::number(i));
    box->setCurrentText(QStringLiteral("5"));
    return box;
}

struct StrokeRowDesign {
    const char* caption;
    const char* minimum;
    const char* maximum;
    int limit;
};
constexpr StrokeRowDesign kStrokeRows[] = {
    {"第二个字笔画数范围", "组合框筛选设置最小笔画数1", "组合框筛选设置最大笔画数1", kCharStrokeLimit},
    {"第三个字笔画数范围", "组合框筛选设置最小笔画数2", "组合框筛选设置最大笔画数2", kCharStrokeLimit},
    {"名字总笔画数范围（含姓）", "组合框筛选设置最小笔画数3", "组合框筛选设置最大笔画数3", kTotalStrokeLimit},
};
constexpr const char* kPinyinCaptions[] = {"第二个字拼音限定", "第三个字拼音限定", "所有的字拼音限定（不含姓）"};

} // namespace

SuperFilterWindow::SuperFilterWindow(AppContext& context, FavouritesService& favourites,
                                     std::function<std::string()> surname, const std::string& mode,
                                     const std::string& modeCaption, QWidget* parent)
    : QWidget(parent, Qt::Window), m_context(context), m_favourites(favourites), m_surname(std::move(surname)),
      m_mode(mode) {
    setObjectName(QStringLiteral("SuperFilterWindow"));
    setWindowTitle(U(kCaption));

    m_pages = Named(new QTabWidget, "选择夹筛选条件");
    m_pages->addTab(buildElementPage(), U("根据五行筛选"));
    m_pages->addTab(buildStrokePage(), U("根据笔画数筛选"));
    m_pages->addTab(buildPinyinPage(), U("根据拼音筛选"));
    m_pages->addTab(buildCharacterPage(), U("根据文字筛选"));
    m_pages->addTab(buildGenerationPage(), U("根据辈分取名"));

    m_list = new ResultList(QStringLiteral("超级列表框超级生成"), QStringLiteral("五格"));
    m_driver = new FilterRunDriver(m_context, *m_list, this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildScoreRow());
    layout->addWidget(m_pages);
    layout->addLayout(buildButtons());
    layout->addWidget(m_list, 1);
    m_modeLabel->setText(QString::fromStdString(modeCaption));
    resize(960, 680);
}

QWidget* SuperFilterWindow::buildScoreRow() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_minimumScore = Named(new QComboBox, "最低分数");
    m_minimumScore->setEditable(true);
    for (const std::string& item : MinimumScoreItems()) m_minimumScore->addItem(QString::fromStdString(item));
    m_minimumScore->setCurrentText(U(kDefaultMinimumScore));
    m_modeOnly = Named(new QCheckBox(U("勾选后只列出当前模式下生成的名字,否则列出所有模式生成的名字")),
                       "选择框什么模式");
    m_modeLabel = Named(new QLabel(U(kDefaultModeCaption)), "当前模式");
    layout->addWidget(new QLabel(U("只列出此分数以上的名字")));
    layout->addWidget(m_minimumScore);
    layout->addSpacing(16);
    layout->addWidget(m_modeOnly);
    layout->addWidget(m_modeLabel);
    layout->addStretch(1);
    return row;
}

QWidget* SuperFilterWindow::buildElementPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_elements = new ElementOptionsBox(false);
    layout->addWidget(m_elements);
    layout->addWidget(Wrapped("提示：如果要补上某个五行元素，请使用第3个选项“所有字必须带五行”  "
                              "一般无需指定五行出现的顺序，单独指字某个字五行将使名字数量变少！"));
    layout->addStretch(1);
    return page;
}

QWidget* SuperFilterWindow::buildStrokePage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* kinds = new QButtonGroup(page);
    m_plainStrokes = Named(new QRadioButton(U("简体笔画")), "简体笔画");
    m_kangxiStrokes = Named(new QRadioButton(U("康熙笔画")), "康熙笔画");
    kinds->addButton(m_plainStrokes);
    kinds->addButton(m_kangxiStrokes);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_plainStrokes);
    kindRow->addWidget(m_kangxiStrokes);
    kindRow->addStretch(1);
    grid->addLayout(kindRow, 0, 0, 1, 6);
    for (size_t i = 0; i < m_strokes.size(); ++i) {
        const StrokeRowDesign& design = kStrokeRows[i];
        StrokeRow& row = m_strokes[i];
        row.option = Named(new QCheckBox(U(design.caption)), design.caption);
        row.minimum = StrokeBox(design.minimum, design.limit);
        row.maximum = StrokeBox(design.maximum, design.limit);
        row.maximum->setCurrentText(QStringLiteral("10"));
        const int r = static_cast<int>(i) + 1;
        grid->addWidget(row.option, r, 0);
        grid->addWidget(row.minimum, r, 1);
        grid->addWidget(new QLabel(U("到")), r, 2);
        grid->addWidget(row.maximum, r, 3);
        grid->addWidget(new QLabel(U("之间")), r, 4);
        // The ranges read a stroke kind; without one they are ignored, which the user is told at once.
        connect(row.option, &QCheckBox::clicked, this, [this] {
            if (!m_plainStrokes->isChecked() && !m_kangxiStrokes->isChecked())
                m_context.dialogs->message("请先选择简体笔画或康熙笔画");
        });
    }
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(4, 1);
    return page;
}

QWidget* SuperFilterWindow::buildPinyinPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (size_t i = 0; i < m_pinyin.size(); ++i) {
        PinyinRow& row = m_pinyin[i];
        const int r = static_cast<int>(i);
        row.option = Named(new QCheckBox(U(kPinyinCaptions[i])), kPinyinCaptions[i]);
        row.pinyin = new QLineEdit;
        row.pinyin->setObjectName(QStringLiteral("编辑框拼音%1").arg(r + 1));
        row.pinyin->setEnabled(false);
        row.homophones = new QLineEdit;
        row.homophones->setObjectName(QStringLiteral("编辑框同音汉字%1").arg(r + 1));
        auto* find = new QPushButton(U("找拼音"));
        find->setObjectName(QStringLiteral("按钮找拼音%1").arg(r + 1));
        grid->addWidget(row.option, r, 0);
        grid->addWidget(row.pinyin, r, 1);
        grid->addWidget(new QLabel(U("同音汉字")), r, 2);
        grid->addWidget(row.homophones, r, 3);
        grid->addWidget(find, r, 4);
        connect(row.option, &QCheckBox::clicked, this, [this, i](bool ticked) { onPinyinOption(i, ticked); });
        connect(find, &QPushButton::clicked, this, [&row] {
            row.pinyin->setText(QString::fromStdString(NamePinyin(row.homophones->text().toStdString(), true)));
        });
    }
    m_pleasingTones = Named(new QCheckBox(U("平仄搭配")), "平仄搭配");
    m_pleasingTones->setToolTip(U("只列出声调平仄相间、读来顺口的名字"));
    grid->addWidget(m_pleasingTones, 3, 0);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(4, 1);
    return page;
}

void SuperFilterWindow::onPinyinOption(size_t row, bool ticked) {
    // The given name's joined pinyin excludes the two single-character options, and they it.
    constexpr size_t kGiven = 2;
    if (ticked) {
        for (size_t other = 0; other < m_pinyin.size(); ++other) {
            if (other == row || (row != kGiven && other != kGiven)) continue;
            m_pinyin[other].option->setChecked(false);
            m_pinyin[other].pinyin->setEnabled(false);
        }
    }
    m_pinyin[row].pinyin->setEnabled(ticked);
    if (ticked) m_pinyin[row].pinyin->setFocus();
}

QWidget* SuperFilterWindow::buildCharacterPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_mustContain = Named(new QLineEdit, "编辑框必须含某个字");
    m_mustContain->setMaximumWidth(240);
    layout->addWidget(new QLabel(U("名字里必须含某个字")));
    layout->addWidget(m_mustContain);
    layout->addStretch(1);
    return page;
}

QWidget* SuperFilterWindow::buildGenerationPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* group = new QButtonGroup(page);
    m_noGeneration = Named(new QRadioButton(U("不设置辈分字")), "不设置辈分字");
    m_secondGeneration = Named(new QRadioButton(U("第二字限定为：")), "第二字限定为：");
    m_thirdGeneration = Named(new QRadioButton(U("第三字限定为：")), "第三字限定为：");
    m_secondChar = Named(new QLineEdit, "编辑框5");
    m_thirdChar = Named(new QLineEdit, "编辑框6");
    for (QLineEdit* box : {m_secondChar, m_thirdChar}) box->setMaximumWidth(120);
    for (QRadioButton* radio : {m_noGeneration, m_secondGeneration, m_thirdGeneration}) group->addButton(radio);
    m_noGeneration->setChecked(true);
    grid->addWidget(m_noGeneration, 0, 0);
    grid->addWidget(new QLabel(U("高分模式下不建议设置辈分")), 0, 1, 1, 2);
    grid->addWidget(m_secondGeneration, 1, 0);
    grid->addWidget(m_secondChar, 1, 1);
    grid->addWidget(new QLabel(U("比如：你可以在这里指定辈分或您想要的字。")), 1, 2);
    grid->addWidget(m_thirdGeneration, 2, 0);
    grid->addWidget(m_thirdChar, 2, 1);
    grid->addWidget(new QLabel(U("比如：你可以在这里指定辈分或您想要的字。")), 2, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    return page;
}

QLayout* SuperFilterWindow::buildButtons() {
    m_ok = Named(new QPushButton(U("确定")), "确定");
    auto* stop = Named(new QPushButton(U("停止")), "停止");
    auto* csv = Named(new QPushButton(U("导出(电子表格)")), "导出(电子表格)");
    auto* text = Named(new QPushButton(U("导出(文本文件)")), "导出(文本文件)");
    m_addAll = Named(new QPushButton(U("批量加入自选")), "批量加入自选");
    auto* remove = Named(new QPushButton(U("删除数据库中已生成的所有名字")), "删除数据库中已生成的所有名字");
    m_progress = Named(new QProgressBar, "进度条超级筛选");
    m_progress->setFormat(U("已筛选 %v / %m"));
    // Wide enough for the whole text at six-figure counts, whatever the buttons beside it take.
    const int textWidth = m_progress->fontMetrics().horizontalAdvance(U("已筛选 000000 / 000000"));
    m_progress->setMinimumWidth(textWidth + 40);
    m_progress->setMaximumWidth(textWidth + 80);
    m_progress->hide();
    m_count = Named(new QLabel, "标签筛选结果数");

    connect(m_ok, &QPushButton::clicked, this, &SuperFilterWindow::runFilter);
    connect(stop, &QPushButton::clicked, this, &SuperFilterWindow::stopFilter);
    ConnectExportButtons(*m_context.dialogs, *m_list, csv, text);
    ConnectAddAllButton(m_favourites, *m_list, m_addAll);
    connect(remove, &QPushButton::clicked, this, &SuperFilterWindow::deleteNames);
    connect(m_driver, &FilterRunDriver::progressed, this, [this](int examined, int total) {
        m_progress->setRange(0, std::max(total, 1));
        m_progress->setValue(std::min(examined, total));
        m_count->setText(QStringLiteral("符合条件：%1 个").arg(m_list->rowCount()));
    });
    connect(m_driver, &FilterRunDriver::finished, this, [this] {
        m_ok->setEnabled(true);
        m_progress->hide();
        m_count->setText(QStringLiteral("符合条件：%1 个").arg(m_list->rowCount()));
    });

    auto* row = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_ok, stop, csv, text, m_addAll, remove}) row->addWidget(w);
    row->addStretch(1);
    row->addWidget(m_progress);
    row->addWidget(m_count);
    return row;
}

SuperFilterConditions SuperFilterWindow::conditions(double minimumScore) const {
    SuperFilterConditions c;
    c.minimumScore = minimumScore;
    if (m_modeOnly->isChecked()) c.modeOnly = m_mode;
    c.elements = m_elements->options();
    c.strokeKind = m_plainStrokes->isChecked()    ? StrokeKind::Plain
                   : m_kangxiStrokes->isChecked() ? StrokeKind::Kangxi
                                                  : StrokeKind::None;
    StrokeRange* ranges[] = {&c.secondStrokes, &c.thirdStrokes, &c.totalStrokes};
    for (size_t i = 0; i < m_strokes.size(); ++i)
        *ranges[i] = {m_strokes[i].option->isChecked(), m_strokes[i].minimum->currentText().toInt(),
                      m_strokes[i].maximum->currentText().toInt()};
    PinyinCondition* pinyin[] = {&c.secondPinyin, &c.thirdPinyin, &c.givenPinyin};
    for (size_t i = 0; i < m_pinyin.size(); ++i)
        *pinyin[i] = {m_pinyin[i].option->isChecked(), m_pinyin[i].pinyin->text().toStdString()};
    c.pleasingTones = m_pleasingTones->isChecked();
    c.mustContain = Text(m_mustContain);
    if (m_secondGeneration->isChecked()) {
        c.generationPosition = GenerationCharPosition::Second;
        c.generationChar = Text(m_secondChar);
    } else if (m_thirdGeneration->isChecked()) {
        c.generationPosition = GenerationCharPosition::Third;
        c.generationChar = Text(m_thirdChar);
    }
    return c;
}

bool SuperFilterWindow::running() const { return m_driver->running(); }

void SuperFilterWindow::runFilter() {
    if (running()) return;
    const auto minimum = ParseMinimumScore(m_minimumScore->currentText().toStdString());
    if (!minimum) {
        m_list->clear();
        m_count->clear();
        m_context.dialogs->message("“只列出此分数以上的名字”须填一个数字，比如 60");
        m_minimumScore->setFocus();
        return;
    }
    const SuperFilterConditions c = conditions(*minimum);
    for (const StrokeRange* range : {&c.secondStrokes, &c.thirdStrokes, &c.totalStrokes}) {
        if (const std::string problem = StrokeRangeProblem(*range); !problem.empty()) {
            m_list->clear();
            m_context.dialogs->message(problem);
            return;
        }
    }
    if (!m_context.database || !m_context.database->isOpen()) {
        m_list->clear();
        m_count->clear();
        return;
    }
    m_ok->setEnabled(false);
    m_progress->show();
    m_driver->start(SuperFilterRun(*m_context.database, RemoveSpaces(m_surname()), c));
}

void SuperFilterWindow::stopFilter() { m_driver->stop(); }

void SuperFilterWindow::deleteNames() {
    if (!m_context.database) return;
    if (!DeleteGeneratedNames(*m_context.dialogs, *m_context.database, m_surname(), false)) return;
    m_driver->stop();
    m_list->clear();
    m_count->clear();
}

void SuperFilterWindow::closeEvent(QCloseEvent* event) {
    m_driver->stop();
    // Closing a list window stops the filter loops of the other list windows too.
    m_context.workerStop = true;
    QWidget::closeEvent(event);
}

} // namespace seldora::gui
