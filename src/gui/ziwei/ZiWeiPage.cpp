#include "gui/ziwei/ZiWeiPage.h"

#include "core/app/DataFolder.h"
#include "core/app/SettingsFile.h"
#include "core/calendar/BirthTime.h"
#include "core/ziwei/ZiWeiBirthText.h"
#include "core/ziwei/ZiWeiHints.h"
#include "core/ziwei/ZiWeiRendering.h"
#include "gui/app/MainWindow.h"
#include "gui/app/WidgetText.h"
#include "gui/ziwei/ZiWeiChartView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWheelEvent>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

constexpr const char* kTitle = "紫微排盘";

template <typename W> W* Named(W* widget, const QString& objectName) {
    widget->setObjectName(objectName);
    return widget;
}

QComboBox* NumberCombo(int index, int first, int last, const QString& initial) {
    auto* combo = Named(new QComboBox, QStringLiteral("组合框紫微斗数排盘%1").arg(index));
    // Editable like the original boxes: a typed text is read, and refused when it is no date.
    combo->setEditable(true);
    for (int i = first; i <= last; ++i) combo->addItem(QString::number(i));
    SetComboText(combo, initial);
    combo->setMinimumContentsLength(index == 1 ? 4 : 2);
    return combo;
}

// A group of exclusive radio buttons, each with the detail value it stands for as its id.
QGroupBox* ChoiceGroup(const QString& caption, const QString& prefix, const std::vector<std::pair<const char*, int>>& choices,
                       QButtonGroup* group, int checked) {
    auto* box = Named(new QGroupBox(caption), caption);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(2);
    for (const auto& [text, id] : choices) {
        auto* button = Named(new QRadioButton(QString::fromUtf8(text)), prefix + QString::number(id));
        group->addButton(button, id);
        button->setChecked(id == checked);
        layout->addWidget(button);
    }
    return box;
}

} // namespace

ZiWeiPage::ZiWeiPage(AppContext& context, QWidget* parent) : QWidget(parent), m_context(context) {
    setObjectName(QStringLiteral("紫微排盘页"));
    buildControls();
}

QFont ZiWeiPage::GridFont() {
    QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
    font.setStyleHint(QFont::TypeWriter);
    // Scaled to a pixel size the face's advances of 500 and 1000 units come out a little short, and not
    // by the same amount; full hinting puts them on whole pixels, 7 and 14 at an even size.
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    // A character the face lacks must not come from a proportional face: that would shift the grid.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void ZiWeiPage::buildControls() {
    m_date = {NumberCombo(1, kZiWeiFirstYear, kZiWeiLastYear, QStringLiteral("2016")),
              NumberCombo(2, 1, 12, QStringLiteral("1")), NumberCombo(3, 1, 31, QStringLiteral("1")),
              NumberCombo(4, 0, 23, QStringLiteral("0")), NumberCombo(5, 0, 59, QStringLiteral("0"))};
    auto* dateRow = new QGridLayout;
    const char* units[5] = {"年", "月", "日", "时", "分"};
    for (int i = 0; i < 5; ++i) {
        dateRow->addWidget(m_date[i], i / 2, i % 2 * 2);
        dateRow->addWidget(new QLabel(QString::fromUtf8(units[i])), i / 2, i % 2 * 2 + 1);
    }
    // The birthplace beside the minute: its longitude, for reading the day and the hour by its sun.
    m_longitude = Named(new QLineEdit, QStringLiteral("编辑框紫微出生地经度"));
    m_longitude->setPlaceholderText(QStringLiteral("东经"));
    m_longitude->setToolTip(QStringLiteral("出生地的东经度数（73 到 135.5），按真太阳时排盘时使用"));
    dateRow->addWidget(m_longitude, 2, 2);
    dateRow->addWidget(new QLabel(QStringLiteral("度")), 2, 3);
    m_solarTime = Named(new QCheckBox(QStringLiteral("真太阳时")), QStringLiteral("选择框紫微真太阳时"));
    m_solarTime->setToolTip(QStringLiteral("按出生地的真太阳时定日和时辰；不勾选时按北京时间排盘"));
    auto* fromProfile = Named(new QPushButton(QStringLiteral("用宝宝的生辰")), QStringLiteral("按钮用宝宝的生辰"));
    fromProfile->setToolTip(QStringLiteral("填入“宝宝信息”页保存的出生日期、时辰、分钟和性别"));
    connect(fromProfile, &QPushButton::clicked, this, &ZiWeiPage::useSavedProfile);

    auto* male = m_male = Named(new QRadioButton(QStringLiteral("男命")), QStringLiteral("单选框男命"));
    m_female = Named(new QRadioButton(QStringLiteral("女命")), QStringLiteral("单选框女命"));
    auto* gender = new QButtonGroup(this);
    gender->addButton(male);
    gender->addButton(m_female);
    male->setChecked(true);
    auto* genderRow = new QHBoxLayout;
    genderRow->addWidget(male);
    genderRow->addWidget(m_female);
    genderRow->addStretch(1);
    genderRow->addWidget(m_solarTime);

    m_chartDetail = new QButtonGroup(this);
    m_starDetail = new QButtonGroup(this);
    auto* chartGroup = ChoiceGroup(QStringLiteral("命盘详细度"), QStringLiteral("单选框命盘"),
                                   {{"完整盘(90颗星) ", 3}, {"常见盘(66颗星) ", 2}, {"简盘(35颗星) ", 1}, {"极简盘(30颗星) ", 0}},
                                   m_chartDetail, 3);
    auto* starGroup = ChoiceGroup(QStringLiteral("星曜详细度"), QStringLiteral("单选框星曜"),
                                  {{"辅曜星等  ", 3}, {"正曜星等 ", 2}, {"增长生十二运", 1}, {"忽略 ", 0}}, m_starDetail, 3);

    auto* ok = Named(new QPushButton(QStringLiteral("确定")), QStringLiteral("按钮确定"));
    connect(ok, &QPushButton::clicked, this, &ZiWeiPage::build);

    // The drawn chart beside the text grid; printing belongs to the drawing.
    auto* asText = Named(new QPushButton(QStringLiteral("文字盘")), QStringLiteral("按钮文字盘"));
    auto* asDrawing = Named(new QPushButton(QStringLiteral("图形盘")), QStringLiteral("按钮图形盘"));
    for (QPushButton* b : {asText, asDrawing}) b->setCheckable(true);
    auto* viewChoice = new QButtonGroup(this);
    viewChoice->addButton(asText, 0);
    viewChoice->addButton(asDrawing, 1);
    asText->setChecked(true);
    connect(viewChoice, &QButtonGroup::idClicked, this, [this](int id) { showDrawing(id == 1); });
    m_print = Named(new QPushButton(QStringLiteral("打印图形盘…")), QStringLiteral("按钮打印紫微盘"));
    m_print->setEnabled(false);
    connect(m_print, &QPushButton::clicked, this, &ZiWeiPage::print);
    m_save = Named(new QPushButton(QStringLiteral("保存图形盘…")), QStringLiteral("按钮保存紫微盘"));
    m_save->setToolTip(QStringLiteral("把图形盘存成 PNG 图片或 PDF 文件"));
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, &ZiWeiPage::saveChartAs);
    auto* guide = Named(new QPushButton(QStringLiteral("看盘说明")), QStringLiteral("按钮看盘说明"));
    connect(guide, &QPushButton::clicked, this, &ZiWeiPage::showGuide);

    m_text = Named(new QTextEdit, QStringLiteral("编辑框紫微斗数排盘"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setAcceptRichText(false);
    m_text->setFont(GridFont());
    m_text->setToolTip(QStringLiteral("按住 Ctrl 滚动鼠标滚轮，或按 Ctrl 和 +、-，可放大缩小文字盘"));
    m_text->installEventFilter(this);
    m_text->viewport()->installEventFilter(this);
    m_view = new ZiWeiChartView;
    m_views = new QStackedWidget;
    m_views->addWidget(m_text);
    m_views->addWidget(m_view);

    auto* panel = new QWidget;
    panel->setMaximumWidth(240);
    auto* controls = new QVBoxLayout(panel);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addLayout(dateRow);
    controls->addWidget(fromProfile);
    controls->addLayout(genderRow);
    controls->addWidget(chartGroup);
    controls->addWidget(starGroup);
    m_timeCaption = Named(new QLabel, QStringLiteral("标签紫微排盘时间"));
    m_timeCaption->setWordWrap(true);
    // Buttons in pairs, so that the page fits the window's starting height.
    for (const auto& [left, right] : {std::pair<QWidget*, QWidget*>{ok, guide}, {asText, asDrawing}, {m_print, m_save}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(left);
        row->addWidget(right);
        controls->addLayout(row);
    }
    controls->addWidget(m_timeCaption);
    controls->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addWidget(m_views, 1);
}

ChartDetail ZiWeiPage::chartDetail() const { return std::max(0, m_chartDetail->checkedId()); }
StarDetail ZiWeiPage::starDetail() const { return std::max(0, m_starDetail->checkedId()); }

void ZiWeiPage::build() {
    const auto text = [this](int i) { return m_date[i]->currentText().toStdString(); };
    const ZiWeiBirthReading reading = ReadZiWeiBirth(text(0), text(1), text(2), text(3), text(4));
    if (!reading.problem.empty()) {
        if (m_context.dialogs) m_context.dialogs->message(reading.problem, kTitle);
        return;
    }
    const std::string longitudeText = m_longitude->text().trimmed().toStdString();
    std::string problem = LongitudeProblem(longitudeText, m_solarTime->isChecked());
    const std::optional<double> longitude = ParseLongitude(longitudeText);
    // The chart reads the lunar day and the hour: by the sun of the birthplace when asked to.
    const BirthTime time = ReadBirthTime(reading.birth, longitude, m_solarTime->isChecked());
    if (problem.empty()) problem = time.problem;
    if (problem.empty()) problem = ZiWeiMomentProblem(time.local);
    if (!problem.empty()) {
        if (m_context.dialogs) m_context.dialogs->message(problem, kTitle);
        return;
    }
    ZiWeiInput input;
    input.birth = time.local;
    input.isFemale = m_female->isChecked();
    input.chartDetail = chartDetail();
    input.starDetail = starDetail();
    const auto chart = BuildZiWeiChart(input);
    if (!chart) return; // the reading above has refused every such moment
    // The grid's lines end in CR LF; the box keeps plain line breaks.
    m_text->setPlainText(QString::fromStdString(RenderZiWeiChart(*chart)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    setGridPixelSize(gridPixelSize());
    m_view->setChart(*chart);
    m_print->setEnabled(true);
    m_save->setEnabled(true);
    m_timeCaption->setText(QString::fromStdString(BirthTimeCaption(time)));
}

const QList<int>& ZiWeiPage::GridSizes() {
    static const QList<int> sizes = [] {
        QList<int> found;
        const QStringList wide = {QStringLiteral("─"), QStringLiteral("│"), QStringLiteral("┼"), QStringLiteral("◆"),
                                  QStringLiteral("　"), QStringLiteral("紫"), QStringLiteral("廿")};
        for (int pixels = 10; pixels <= 40; ++pixels) {
            QFont font = GridFont();
            font.setPixelSize(pixels);
            const QFontMetricsF metrics(font);
            const qreal ascii = metrics.horizontalAdvance(QLatin1Char('a'));
            bool aligned = ascii > 0 && metrics.horizontalAdvance(QLatin1Char(' ')) == ascii;
            for (const QString& c : wide) aligned = aligned && metrics.horizontalAdvance(c) == 2 * ascii;
            if (aligned) found << pixels;
        }
        return found;
    }();
    return sizes;
}

int ZiWeiPage::gridPixelSize() const { return m_text->font().pixelSize(); }

void ZiWeiPage::setGridPixelSize(int pixels) {
    QFont font = GridFont();
    font.setPixelSize(pixels);
    m_text->setFont(font);
    // Lines a pixel more than an em apart: the vertical strokes of the grid join up, the characters keep clear.
    QTextCursor all(m_text->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat lines;
    lines.setLineHeight(pixels + 1, QTextBlockFormat::FixedHeight);
    all.mergeBlockFormat(lines);
}

void ZiWeiPage::zoomGrid(int steps) {
    const QList<int>& sizes = GridSizes();
    if (sizes.isEmpty()) return;
    // The nearest offered size at or above the current one, then the steps from there.
    qsizetype at = 0;
    while (at + 1 < sizes.size() && sizes[at] < gridPixelSize()) ++at;
    at = std::clamp<qsizetype>(at + steps, 0, sizes.size() - 1);
    setGridPixelSize(sizes[at]);
}

bool ZiWeiPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && watched == m_text->viewport()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() != 0) zoomGrid(wheel->angleDelta().y() > 0 ? 1 : -1);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == m_text) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & Qt::ControlModifier) {
            if (key->key() == Qt::Key_Plus || key->key() == Qt::Key_Equal) {
                zoomGrid(1);
                return true;
            }
            if (key->key() == Qt::Key_Minus) {
                zoomGrid(-1);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ZiWeiPage::useSavedProfile() {
    const std::optional<StoredProfile> stored =
        m_context.dataDir.empty() ? std::nullopt : ReadStoredProfile(m_context.dataDir / kSettingsFileName);
    if (!stored) {
        if (m_context.dialogs)
            m_context.dialogs->message("还没有保存宝宝信息：请先在“宝宝信息”页填写出生时间并保存。", kTitle);
        return false;
    }
    BabyProfile profile;
    ApplyStoredProfile(*stored, profile);
    // The boxes list plain numbers: "05" is shown as 5.
    const std::array<const std::string*, 5> texts = {&profile.year, &profile.month, &profile.day, &profile.hour,
                                                     &profile.minute};
    for (size_t i = 0; i < texts.size(); ++i) {
        bool number = false;
        const int value = QString::fromStdString(*texts[i]).trimmed().toInt(&number);
        SetComboText(m_date[i], number ? QString::number(value) : QString::fromStdString(*texts[i]));
    }
    (profile.boy ? m_male : m_female)->setChecked(true);
    m_longitude->setText(QString::fromStdString(profile.birthLongitude));
    m_solarTime->setChecked(profile.solarTime);
    return true;
}

bool ZiWeiPage::saveChart(const std::string& path) const {
    if (!m_view->chart() || path.empty()) return false;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool drawn = false;
    if (QString::fromStdString(path).endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        QPdfWriter pdf(&file);
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setTitle(QStringLiteral("紫微斗数排盘"));
        drawn = m_view->printTo(pdf);
    } else {
        QImage image(1500, 1200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ZiWeiChartView::Paint(painter, QRectF(image.rect()).adjusted(12, 12, -12, -12), *m_view->chart());
        painter.end();
        drawn = image.save(&file, "PNG");
    }
    return drawn && file.commit();
}

void ZiWeiPage::saveChartAs() {
    if (!m_view->chart() || !m_context.dialogs) return;
    const auto path = m_context.dialogs->saveFile("保存紫微盘", "紫微盘.png", "PNG 图片 (*.png);;PDF 文件 (*.pdf)");
    if (!path) return;
    if (!saveChart(*path)) m_context.dialogs->message("无法保存紫微盘：" + *path, kTitle);
}

void ZiWeiPage::showGuide() {
    if (m_context.dialogs) m_context.dialogs->message(ZiWeiGuideText(), "紫微看盘说明");
}

void ZiWeiPage::showDrawing(bool drawing) {
    m_views->setCurrentIndex(drawing ? 1 : 0);
    if (auto* button = findChild<QPushButton*>(drawing ? QStringLiteral("按钮图形盘") : QStringLiteral("按钮文字盘")))
        button->setChecked(true);
}

void ZiWeiPage::print() {
    if (!m_view->chart()) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("打印紫微盘"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!m_view->printTo(printer) && m_context.dialogs)
        m_context.dialogs->message("无法打印紫微盘：打印机没有接受这一页。", kTitle);
}

ZiWeiPage* AttachZiWeiPage(MainWindow& window) {
    auto* page = new ZiWeiPage(window.context());
    window.pageLayout(MainWindow::kZiWeiPage)->addWidget(page);
    return page;
}

} // namespace seldora::gui
