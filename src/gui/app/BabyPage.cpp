#include "gui/app/BabyPage.h"

#include "core/chars/CanonicalHan.h"
#include "gui/app/BirthplacePicker.h"
#include "gui/app/WidgetText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) {
    return CanonicalHan(s.toStdString());
}

template <typename W> W* Named(W* widget, const char* objectName) {
    widget->setObjectName(QString::fromUtf8(objectName));
    return widget;
}

QComboBox* Combo(const char* objectName, const QStringList& items, const QString& initial) {
    auto* combo = Named(new QComboBox, objectName);
    combo->addItems(items);
    SetComboText(combo, initial);
    return combo;
}

QLabel* Note(const QString& text) {
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: #666666;"));
    return label;
}

} // namespace

BabyPage::BabyPage(AppContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_controller(context) {
    setObjectName(QStringLiteral("宝宝信息设置"));
    buildControls();

    connect(m_surname, &QLineEdit::textChanged, this, &BabyPage::onSurnameChanged);
    connect(m_fixed, &QCheckBox::toggled, this, &BabyPage::onFixedToggled);
    connect(m_matchFavourable, &QCheckBox::clicked, this, &BabyPage::onFavourableClicked);
    connect(m_save, &QPushButton::clicked, this, &BabyPage::onSave);
    m_heading->installEventFilter(this);
    onFixedToggled(m_fixed->isChecked());
}

void BabyPage::buildControls() {
    const BabyProfile design;

    m_key = Named(new QLineEdit, "编辑框3");
    m_key->setFixedWidth(28);
    m_heading = Named(new QLabel(QStringLiteral("请设置宝宝相关信息")), "标签1");
    QFont headingFont = m_heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.4);
    headingFont.setBold(true);
    m_heading->setFont(headingFont);

    m_surname = Named(new QLineEdit, "编辑框姓氏");
    m_surname->setMaximumWidth(120);
    m_nameLength = Combo("组合框设置名字个数", {QStringLiteral("二字"), QStringLiteral("三字"), QStringLiteral("四字")},
                         Q(design.nameLength));
    m_boy = Named(new QRadioButton(QStringLiteral("男")), "单选框男");
    m_girl = Named(new QRadioButton(QStringLiteral("女")), "单选框女");
    m_gender = new QButtonGroup(this);
    m_gender->addButton(m_boy);
    m_gender->addButton(m_girl);
    (design.boy ? m_boy : m_girl)->setChecked(true);

    m_year = Combo("组合框年1", NumberItems(1970, 2060, 4), Q(design.year));
    m_month = Combo("组合框月1", NumberItems(1, 12, 2), Q(design.month));
    m_day = Combo("组合框日1", NumberItems(1, 31, 2), Q(design.day));
    m_hour = Combo("组合框时1", NumberItems(1, 23, 2, {QStringLiteral("00")}), Q(design.hour));
    m_minute = Combo("组合框分1", NumberItems(1, 59, 2, {QStringLiteral("00")}), Q(design.minute));

    m_fixed = Named(new QCheckBox(QStringLiteral("第")), "选择框自定义名字");
    m_fixed->setChecked(design.fixedEnabled);
    m_fixedPosition = Combo("组合框名字限定字位数", {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
                            Q(design.fixedPosition));
    m_fixedCharacter = Named(new QLineEdit(Q(design.fixedCharacter)), "编辑框限定字");
    m_fixedCharacter->setMaximumWidth(60);

    m_elementGroup = Named(new QGroupBox(QStringLiteral("包含五行：")), "分组框23");
    for (int i = 0; i < 5; ++i) {
        const std::string name = "选择框" + std::to_string(3 + i);
        m_elements[i] = Named(new QCheckBox(QString::fromUtf8(kElements[i])), name.c_str());
    }
    m_matchFavourable = Named(new QCheckBox(QStringLiteral("自动匹配喜用神")), "选择框2");
    m_rule23Group = Named(new QGroupBox(QStringLiteral("23时处理：")), "分组框24");
    m_rule23 = Named(
        new QCheckBox(QStringLiteral("勾选后，按农历历法，23时出生的宝宝，农历日期将计算为为第二天的子时")),
        "选择框1");
    m_longitude = Named(new QLineEdit, "编辑框出生地经度");
    m_longitude->setPlaceholderText(QStringLiteral("东经，如 87.6"));
    m_longitude->setMaximumWidth(120);
    m_place = new BirthplacePicker;
    connect(m_place, &BirthplacePicker::longitudeChosen, m_longitude, &QLineEdit::setText);
    // A longitude typed by hand is no longer the chosen place's.
    connect(m_longitude, &QLineEdit::textEdited, this, [this] { m_place->showPlace({}, {}); });
    m_solarTime = Named(new QCheckBox(QStringLiteral("按真太阳时排盘")), "选择框真太阳时");
    m_solarTime->setChecked(design.solarTime);
    m_save = Named(new QPushButton(QStringLiteral("保存设置")), "按钮保存设置");
    auto* bazi = Named(new QPushButton(QStringLiteral("查看生辰八字")), "按钮查看生辰八字");
    connect(bazi, &QPushButton::clicked, this, &BabyPage::baziRequested);

    // Element group: the five boxes with the note on the surname's own element, then the automatic match.
    auto* elementLayout = new QGridLayout(m_elementGroup);
    auto* boxes = new QHBoxLayout;
    for (QCheckBox* box : m_elements) boxes->addWidget(box);
    boxes->addSpacing(12);
    boxes->addWidget(Note(QStringLiteral("(姓氏对应五行，自动勾选，不可选择)")));
    boxes->addStretch(1);
    elementLayout->addLayout(boxes, 0, 0);
    auto* matchRow = new QHBoxLayout;
    matchRow->addWidget(m_matchFavourable);
    matchRow->addSpacing(12);
    matchRow->addWidget(Note(QStringLiteral("(一般不需人工设定，通常情况下可直接勾选  【自动匹配喜用神】)")));
    matchRow->addStretch(1);
    elementLayout->addLayout(matchRow, 1, 0);
    (new QVBoxLayout(m_rule23Group))->addWidget(m_rule23);

    auto* heading = new QHBoxLayout;
    heading->addWidget(m_key);
    heading->addWidget(m_heading);
    heading->addStretch(1);

    auto row = [](std::initializer_list<QWidget*> widgets) {
        auto* layout = new QHBoxLayout;
        layout->setSpacing(6);
        for (QWidget* w : widgets) layout->addWidget(w);
        layout->addStretch(1);
        return layout;
    };
    auto* form = new QGridLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(12);
    int r = 0;
    auto addRow = [&](const QString& caption, QLayout* content) {
        auto* label = new QLabel(caption);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->addWidget(label, r, 0);
        form->addLayout(content, r++, 1);
    };
    addRow(QStringLiteral("宝宝姓氏："), row({m_surname, Note(QStringLiteral("(单姓或复姓，如：张、欧阳)"))}));
    addRow(QStringLiteral("名字总长："), row({m_nameLength, Note(QStringLiteral("(含姓氏的总字数)"))}));
    addRow(QStringLiteral("宝宝性别："), row({m_boy, m_girl}));
    addRow(QStringLiteral("出生时间："),
           row({Note(QStringLiteral("公历")), m_year, new QLabel(QStringLiteral("年")), m_month,
                new QLabel(QStringLiteral("月")), m_day, new QLabel(QStringLiteral("日")), m_hour,
                new QLabel(QStringLiteral("时")), m_minute, new QLabel(QStringLiteral("分"))}));
    addRow(QStringLiteral("出生地："), row({m_place, Note(QStringLiteral("(选择城市即填入经度)"))}));
    addRow(QStringLiteral("出生地经度："),
           row({m_longitude, m_solarTime, Note(QStringLiteral("(不填经度时按北京时间排盘)"))}));
    addRow(QStringLiteral("指定用字："), row({m_fixed, m_fixedPosition, new QLabel(QStringLiteral("个字")),
                                             new QLabel(QStringLiteral("限定为")), m_fixedCharacter}));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(bazi);
    buttons->addStretch(1);

    // The form on the left, the two option groups on the right; on a narrow window they still fit side by
    // side, on a wide one both columns share the room.
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addSpacing(16);
    left->addLayout(buttons);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_elementGroup);
    right->addWidget(m_rule23Group);
    right->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(12);
    grid->addLayout(heading, 0, 0, 1, 2);
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(1, 1);
}

BabyProfile BabyPage::profile() const {
    BabyProfile p;
    p.surname = S(m_surname->text());
    p.nameLength = S(m_nameLength->currentText());
    p.boy = m_boy->isChecked();
    p.year = S(m_year->currentText());
    p.month = S(m_month->currentText());
    p.day = S(m_day->currentText());
    p.hour = S(m_hour->currentText());
    p.minute = S(m_minute->currentText());
    p.fixedEnabled = m_fixed->isChecked();
    p.fixedPosition = S(m_fixedPosition->currentText());
    p.fixedCharacter = S(m_fixedCharacter->text());
    for (int i = 0; i < 5; ++i) {
        p.elements[i] = m_elements[i]->isChecked();
        // Disabled by the surname reaction, whatever the enabled state of the page around it.
        p.elementLocked[i] = !m_elements[i]->isEnabledTo(m_elementGroup);
    }
    p.matchFavourable = m_matchFavourable->isChecked();
    p.rule23 = m_rule23->isChecked();
    p.birthLongitude = S(m_longitude->text().trimmed());
    p.solarTime = m_solarTime->isChecked();
    p.birthProvince = m_place->province();
    p.birthCity = m_place->city();
    return p;
}

void BabyPage::loadStored(const StoredProfile& stored) {
    BabyProfile p = profile();
    ApplyStoredProfile(stored, p);
    m_surname->setText(Q(p.surname)); // fires the surname reaction
    SetComboText(m_nameLength, Q(p.nameLength));
    SetComboText(m_year, Q(p.year));
    SetComboText(m_month, Q(p.month));
    SetComboText(m_day, Q(p.day));
    SetComboText(m_hour, Q(p.hour));
    SetComboText(m_minute, Q(p.minute));
    m_fixed->setChecked(p.fixedEnabled);
    onFixedToggled(p.fixedEnabled);
    SetComboText(m_fixedPosition, Q(p.fixedPosition));
    m_fixedCharacter->setText(Q(p.fixedCharacter));
    for (int i = 0; i < 5; ++i) m_elements[i]->setChecked(p.elements[i]);
    m_matchFavourable->setChecked(p.matchFavourable);
    m_rule23->setChecked(p.rule23);
    m_place->showPlace(p.birthProvince, p.birthCity);
    m_longitude->setText(Q(p.birthLongitude));
    m_solarTime->setChecked(p.solarTime);
    (p.boy ? m_boy : m_girl)->setChecked(true);
}

void BabyPage::focusField(ProfileField field) {
    QWidget* target = nullptr;
    switch (field) {
    case ProfileField::Surname: target = m_surname; break;
    case ProfileField::FixedCharacter: target = m_fixedCharacter; break;
    case ProfileField::NameLength: target = m_nameLength; break;
    case ProfileField::FixedPosition: target = m_fixedPosition; break;
    case ProfileField::BirthDate: target = m_day; break;
    case ProfileField::BirthPlace: target = m_longitude; break;
    case ProfileField::None: break;
    }
    if (target) target->setFocus(Qt::OtherFocusReason);
}

bool BabyPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_heading && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const HiddenGroups groups = BabyPageController::groupsRevealedBy(S(m_key->text()));
        if (groups.elements) m_elementGroup->show();
        if (groups.rule23) m_rule23Group->show();
    }
    return QWidget::eventFilter(watched, event);
}

void BabyPage::onSurnameChanged(const QString& text) {
    BabyProfile p = profile();
    const std::string shown = m_controller.surnameEdited(p, S(text));
    showElements(p);
    if (Q(shown) != text) showSurname(shown);
}

void BabyPage::showSurname(const std::string& text) {
    const QSignalBlocker block(m_surname);
    const int cursor = m_surname->cursorPosition();
    m_surname->setText(Q(text));
    m_surname->setCursorPosition(std::min<int>(cursor, m_surname->text().size()));
}

void BabyPage::showElements(const BabyProfile& p) {
    for (int i = 0; i < 5; ++i) {
        m_elements[i]->setChecked(p.elements[i]);
        m_elements[i]->setEnabled(!p.elementLocked[i]);
    }
}

void BabyPage::onFixedToggled(bool on) {
    m_fixedPosition->setEnabled(on);
    m_fixedCharacter->setEnabled(on);
}

void BabyPage::onFavourableClicked(bool checked) {
    BabyProfile p = profile();
    m_controller.favourableClicked(p, checked);
    showElements(p);
}

void BabyPage::onSave() {
    BabyProfile p = profile();
    const BabySaveOutcome outcome = m_controller.save(p);
    // The save removed the spaces and may have matched the element boxes; the surname's locks are already
    // those of the trimmed text, so its reaction must not run again and clear the user's ticks.
    showSurname(p.surname);
    m_fixedCharacter->setText(Q(p.fixedCharacter));
    showElements(p);
    if (!outcome.accepted) {
        focusField(outcome.focus);
        return;
    }
    emit profileAccepted(outcome.surnameChanged, Q(outcome.status));
}

} // namespace seldora::gui
