#include "gui/divination/OnlineToolForms.h"

#include "core/app/Dialogs.h"
#include "core/divination/OnlineLookups.h"
#include "core/divination/ZodiacYears.h"
#include "gui/app/AppContext.h"
#include "gui/divination/ConceptionPage.h"
#include "gui/divination/LookupService.h"
#include "gui/divination/PageTextBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace seldora::gui {

namespace {

// Every form sends one request and reads the answer's text ("" without an answer).
using Ask = std::function<std::string(LookupSession&, std::stop_token)>;

Ask Asking(LookupRequest request) {
    return [request = std::move(request)](LookupSession& session, std::stop_token stop) {
        return session.post(request, stop).text;
    };
}

// An answer that never came is said in the first of `where` (labels and text boxes); the others empty.
void Send(LookupService& lookups, QPushButton* button, LookupRequest request,
          std::function<void(std::string)> show, const std::vector<QWidget*>& where) {
    std::vector<QPointer<QWidget>> targets(where.begin(), where.end());
    lookups.run<std::string>(button, {button}, Asking(std::move(request)),
                             [show = std::move(show), targets](std::string answer) {
                                 if (!answer.empty()) return show(std::move(answer));
                                 QString text = QString::fromUtf8(kNoAnswerText);
                                 for (QWidget* target : targets) {
                                     if (auto* label = qobject_cast<QLabel*>(target)) label->setText(text);
                                     if (auto* box = qobject_cast<QPlainTextEdit*>(target))
                                         ShowPageText(box, text.toStdString());
                                     text.clear();
                                 }
                             });
}

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Labels break lines with LF; the cut texts with CR LF.
QString LabelText(const std::string& text) {
    return Q(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QWidget* NewFormPage(const char* title, const char* note, QWidget* parent, QVBoxLayout** layout) {
    auto* page = new QWidget(parent);
    *layout = new QVBoxLayout(page);
    auto* heading = new QLabel(QString::fromUtf8(title), page);
    heading->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
    (*layout)->addWidget(heading);
    auto* explanation = new QLabel(QString::fromUtf8(note), page);
    explanation->setWordWrap(true);
    explanation->setStyleSheet(QStringLiteral("color: #666666;"));
    (*layout)->addWidget(explanation);
    return page;
}

template <size_t N>
QComboBox* ChoiceBox(const char* objectName, const std::array<const char*, N>& items, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromUtf8(objectName));
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

QPushButton* Button(const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(caption));
    return button;
}

QLabel* ResultLabel(const char* objectName, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(objectName));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A row of "mine", "other" and the button.
void PairRow(QComboBox* mine, const char* between, QComboBox* other, QPushButton* button,
             QVBoxLayout* layout) {
    auto* row = new QHBoxLayout;
    row->addWidget(mine);
    row->addWidget(new QLabel(QString::fromUtf8(between)));
    row->addWidget(other);
    row->addWidget(button);
    row->addStretch(1);
    layout->addLayout(row);
}

std::string Text(const QComboBox* combo) {
    return combo->currentText().toStdString();
}

} // namespace

QWidget* NewStarMatchForm(LookupService& lookups, QWidget* parent) {
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewFormPage("星座配对", "选择您和对方的星座，看看两个星座是否相配。", parent, &layout);
    auto* mine = ChoiceBox("组合框星座", kMatchStarSigns, page);
    auto* other = ChoiceBox("组合框星座1", kMatchStarSigns, page);
    other->setCurrentIndex(1);
    auto* send = Button("开始配对", page);
    PairRow(mine, "与", other, send, layout);
    auto* result = ResultLabel("标签星座配对结果", "星座配对结果：", page);
    auto* result1 = ResultLabel("标签星座配对结果1", "", page);
    result1->setStyleSheet(QStringLiteral("color: #c00000;"));
    auto* detail = NewPageTextBox(QStringLiteral("编辑框星座配对结果"), page);
    layout->addWidget(result);
    layout->addWidget(result1);
    layout->addWidget(detail, 1);
    QObject::connect(send, &QPushButton::clicked, page,
                     [&lookups, mine, other, send, result, result1, detail] {
                         Send(lookups, send, StarMatchRequest(Text(mine), Text(other)),
                              [result, result1, detail](const std::string& answer) {
                                  const StarMatchTexts texts = CutStarMatch(answer);
                                  result->setText(LabelText(texts.result));
                                  result1->setText(LabelText(texts.result1));
                                  ShowPageText(detail, texts.detail);
                              },
                              {result, result1, detail});
                     });
    return page;
}

namespace {

// A form of two choices and one result box.
struct PairForm {
    const char *title, *note, *mine, *other, *button, *box;
    LookupRequest (*request)(std::string_view, std::string_view);
    std::string (*cut)(std::string_view);
    bool emptyFirst; // the box is emptied when the request goes out
};

template <size_t N>
QWidget* NewPairForm(LookupService& lookups, const PairForm& form, const std::array<const char*, N>& items,
                     QWidget* parent) {
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewFormPage(form.title, form.note, parent, &layout);
    auto* mine = ChoiceBox(form.mine, items, page);
    auto* other = ChoiceBox(form.other, items, page);
    auto* send = Button(form.button, page);
    PairRow(mine, "与", other, send, layout);
    auto* box = NewPageTextBox(QString::fromUtf8(form.box), page);
    layout->addWidget(box, 1);
    QObject::connect(send, &QPushButton::clicked, page, [&lookups, form, mine, other, send, box] {
        if (form.emptyFirst) box->clear();
        Send(lookups, send, form.request(Text(mine), Text(other)),
             [box, cut = form.cut](const std::string& answer) { ShowPageText(box, cut(answer)); }, {box});
    });
    return page;
}

} // namespace

QWidget* NewZodiacMatchForm(LookupService& lookups, QWidget* parent) {
    const PairForm form{"生肖配对",
                        "选择男方和女方的生肖，查看两个生肖的相合相冲。",
                        "组合框生肖",
                        "组合框生肖1",
                        "查看配对",
                        "编辑框生肖查看",
                        ZodiacMatchRequest,
                        CutZodiacMatch,
                        true};
    return NewPairForm(lookups, form, kZodiacAnimals, parent);
}

QWidget* NewBloodMatchForm(LookupService& lookups, QWidget* parent) {
    const PairForm form{"血型配对",
                        "选择男方和女方的血型，查看两种血型的性格是否相配。",
                        "组合框血型",
                        "组合框血型1",
                        "查看",
                        "编辑框血型配对",
                        BloodMatchRequest,
                        CutBloodMatch,
                        false};
    return NewPairForm(lookups, form, kBloodTypes, parent);
}

QWidget* NewFingerprintForm(LookupService& lookups, QWidget* parent) {
    QVBoxLayout* layout = nullptr;
    QWidget* page = NewFormPage("指纹预测",
                                "从拇指到小指依次看一只手的五个指纹：圈成圆形的斗记作 o，流向一侧的箕记作 x，"
                                "例如 xoxox。",
                                parent, &layout);
    auto* row = new QHBoxLayout;
    auto* code = new QLineEdit(page);
    code->setObjectName(QStringLiteral("编辑框指纹代码"));
    code->setMaxLength(20);
    code->setMaximumWidth(160);
    auto* send = Button("立刻测算", page);
    row->addWidget(new QLabel(QStringLiteral("指纹代码："), page));
    row->addWidget(code);
    row->addWidget(send);
    row->addStretch(1);
    layout->addLayout(row);
    auto* codeIs = ResultLabel("标签指纹代码为", "您的指纹代码为：\n", page);
    auto* codeShown = ResultLabel("标签指纹代码", "", page);
    auto* reading = ResultLabel("标签性格解析", "", page);
    codeShown->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    layout->addWidget(codeIs);
    layout->addWidget(codeShown);
    layout->addWidget(reading);
    layout->addStretch(1);
    QObject::connect(send, &QPushButton::clicked, page, [&lookups, code, send, codeIs, codeShown, reading] {
        const std::string typed = code->text().toStdString();
        if (!FingerprintCodeAccepted(typed)) {
            codeShown->setText(QString::fromUtf8(kFingerprintCodeError));
            codeIs->clear();
            return;
        }
        codeShown->setText(Q(typed));
        Send(lookups, send, FingerprintRequest(typed),
             [reading](const std::string& answer) { reading->setText(LabelText(CutFingerprint(answer))); },
             {reading});
    });
    return page;
}

QWidget* NewNumberAnalysisForm(AppContext& context, LookupService& lookups, QWidget* parent) {
    QVBoxLayout* layout = nullptr;
    QWidget* page =
        NewFormPage("号码分析", "输入手机号、QQ号或其它号码，按数理看它的吉凶。", parent, &layout);
    auto* row = new QHBoxLayout;
    auto* number = new QLineEdit(page);
    number->setObjectName(QStringLiteral("编辑框分析号码"));
    number->setMaxLength(40);
    number->setMaximumWidth(200);
    row->addWidget(new QLabel(QStringLiteral("号码："), page));
    row->addWidget(number);
    auto* kinds = new QButtonGroup(page);
    for (const char* caption : {"QQ号", "手机号", "其它号码"}) {
        auto* radio = new QRadioButton(QString::fromUtf8(caption), page);
        radio->setObjectName(QString::fromUtf8(caption));
        kinds->addButton(radio);
        row->addWidget(radio);
    }
    auto* send = Button("开始分析", page);
    row->addWidget(send);
    row->addStretch(1);
    layout->addLayout(row);
    std::array<QPlainTextEdit*, 3> boxes = {NewPageTextBox(QStringLiteral("编辑框分析号码结果"), page),
                                            NewPageTextBox(QStringLiteral("编辑框分析号码结果1"), page),
                                            NewPageTextBox(QStringLiteral("编辑框分析号码结果2"), page)};
    for (QPlainTextEdit* box : boxes)
        layout->addWidget(box, 1);
    QObject::connect(send, &QPushButton::clicked, page, [&context, &lookups, number, kinds, send, boxes] {
        const std::string typed = number->text().toStdString();
        NumberKind kind = NumberKind::None;
        if (QAbstractButton* checked = kinds->checkedButton())
            kind = NumberKindOf(checked->text().toStdString()).value_or(NumberKind::None);
        if (const auto error = NumberInputError(typed, kind)) {
            number->setFocus();
            if (context.dialogs) context.dialogs->message(*error);
            return;
        }
        Send(lookups, send, NumberRequest(typed, kind), [boxes](const std::string& answer) {
            const auto texts = CutNumberAnalysis(answer);
            for (size_t i = 0; i < boxes.size(); ++i)
                ShowPageText(boxes[i], texts[i]);
        }, {boxes[0], boxes[1], boxes[2]});
    });
    return page;
}

void ConnectBoyOrGirlForm(ConceptionPage& page, LookupService& lookups) {
    QPushButton* send = page.predictButton();
    QObject::connect(send, &QPushButton::clicked, &page, [&page, &lookups, send] {
        QPlainTextEdit* result = page.resultBox();
        result->clear();
        Send(lookups, send,
             BoyOrGirlRequest(page.predictionNameBox()->text().toStdString(), Text(page.predictionAgeBox()),
                              Text(page.predictionMonthBox())),
             [result](const std::string& answer) { ShowPageText(result, CutBoyOrGirl(answer)); }, {result});
    });
}

} // namespace seldora::gui
