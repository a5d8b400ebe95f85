#include "gui/divination/ConceptionPage.h"

#include "core/divination/ConceptionChart.h"
#include "gui/divination/PageTextBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

QStringList Numbers(int first, int last) {
    QStringList items;
    for (int n = first; n <= last; ++n) items << QString::number(n);
    return items;
}

QComboBox* Combo(const char* objectName, const QStringList& items, const QString& text, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(objectName));
    // Editable like the original boxes: a typed value outside the list simply gets no advice.
    combo->setEditable(true);
    combo->addItems(items);
    combo->setCurrentText(text);
    combo->setMinimumContentsLength(4);
    return combo;
}

QLineEdit* NameBox(const char* objectName, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(objectName));
    box->setMaxLength(20);
    box->setMaximumWidth(110);
    return box;
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

} // namespace

ConceptionPage::ConceptionPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("生男生女页"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* title = Label("生男生女:", this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    layout->addWidget(title);
    auto* note = Label("想预测一下，你们会生个男宝宝或是女宝宝吗？\n\n"
                       "测算数据来自《清宫珍藏的生男生女预测表》，仅供参考，请勿太信！ 怀孕月份以\n\n"
                       "农历为准。遇闰月，上半月以上个月份计算，下半月以下个月份计算。",
                       this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* ageNote = Label("年龄为母亲虚岁，月份指怀孕月份，农历为准。遇闰月，上半月以上个月份计算，下半月以下个月份计算。", this);
    ageNote->setWordWrap(true);
    ageNote->setStyleSheet(QStringLiteral("color: #a04000;"));
    layout->addWidget(ageNote);

    // The upper form asks the online divination service.
    auto* upper = new QGroupBox(QStringLiteral("要预测宝宝性别： "), this);
    upper->setObjectName(QStringLiteral("分组框生男生女预测"));
    auto* upperRow = new QHBoxLayout(upper);
    m_predictName = NameBox("编辑框生男生女名字", upper);
    m_predictAge = Combo("组合框生男生女岁数", Numbers(kConceptionFirstAge, kConceptionLastAge), {}, upper);
    m_predictMonth = Combo("组合框生男生女月", Numbers(1, 12), {}, upper);
    m_predict = new QPushButton(QStringLiteral("开始推算"), upper);
    m_predict->setObjectName(QStringLiteral("按钮开始推算男女"));
    upperRow->addWidget(Label("我的芳名叫：", upper));
    upperRow->addWidget(m_predictName);
    upperRow->addWidget(Label("，今年芳龄(虚岁)是:", upper));
    upperRow->addWidget(m_predictAge);
    upperRow->addWidget(Label("，怀孕的月份(农历)是", upper));
    upperRow->addWidget(m_predictMonth);
    upperRow->addWidget(Label("月", upper));
    upperRow->addWidget(m_predict);
    upperRow->addStretch(1);
    layout->addWidget(upper);

    auto* lower = new QGroupBox(QStringLiteral("我要查询适合怀孕的月份："), this);
    lower->setObjectName(QStringLiteral("分组框生男生女月份"));
    auto* lowerRow = new QHBoxLayout(lower);
    m_name = NameBox("编辑框生男生女名字1", lower);
    m_age = Combo("组合框生男生女岁数1", Numbers(kConceptionFirstAge, kConceptionLastAge), QStringLiteral("22"), lower);
    m_wish = Combo("组合框生男生女男女", {QString::fromUtf8(kWishBoy), QString::fromUtf8(kWishGirl)},
                   QString::fromUtf8(kWishBoy), lower);
    lowerRow->addWidget(Label("我的芳名叫：", lower));
    lowerRow->addWidget(m_name);
    lowerRow->addWidget(Label("，今年芳龄(虚岁)是:", lower));
    lowerRow->addWidget(m_age);
    lowerRow->addWidget(Label("，我计划生个：", lower));
    lowerRow->addWidget(m_wish);
    auto* advise = new QPushButton(QStringLiteral("开始推算"), lower);
    advise->setObjectName(QStringLiteral("按钮开始想要男女推算"));
    lowerRow->addWidget(advise);
    lowerRow->addStretch(1);
    layout->addWidget(lower);

    m_result = NewPageTextBox(QStringLiteral("编辑框生男生女查询结果"), this);
    layout->addWidget(m_result, 1);

    connect(advise, &QPushButton::clicked, this, &ConceptionPage::adviseMonths);
}

void ConceptionPage::adviseMonths() {
    m_result->clear();
    ShowPageText(m_result, MonthsAdvice(m_name->text().toStdString(), m_age->currentText().toStdString(),
                                        m_wish->currentText().toStdString()));
}

} // namespace seldora::gui
