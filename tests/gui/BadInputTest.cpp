// Hostile text typed into every text box of every window over a real session: nothing crashes, the
// database and the settings survive, and where a surname is formed text that is no Chinese character of
// GBK is refused with a message, and so is a given name to be scored.
#include "core/app/Files.h"
#include "core/app/SettingsFile.h"
#include "core/divination/RecordingPlatform.h"
#include "core/lists/Favourites.h"
#include "gui/GuiTestSupport.h"
#include "gui/app/BabyPage.h"
#include "gui/app/MainWindow.h"
#include "gui/chars/DictionaryWindow.h"
#include "gui/divination/LunarClockWindow.h"
#include "gui/generation/EnglishNameWindow.h"
#include "gui/generation/GenerationPages.h"
#include "gui/generation/NicknameWindow.h"
#include "gui/generation/PoetryWindow.h"
#include "gui/lists/AttributeWindow.h"
#include "gui/lists/FavouritesWindow.h"
#include "gui/lists/FilterWindows.h"
#include "gui/lists/NumerologyFilterWindow.h"
#include "gui/lists/SuperFilterWindow.h"
#include "gui/numerology/ScorePage.h"
#include "gui/numerology/ScoreWindow.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <set>

using namespace seldora;
using namespace seldora::test;

namespace {

// Builds a fresh list on each call: the empty string, blanks, Latin letters, digits, an emoji, two
// characters beyond the basic multilingual plane, a 10000-character mixed run, a lone quote, an
// SQL fragment, the two characters that SQL LIKE patterns treat as wildcards, and HTML with a
// script tag.
std::vector<std::string> HostileTexts() {
    std::string long10k;
    for (int i = 0; i < 10000; ++i)
        long10k += i % 2 ? "a" : "张";
    return {"",      "   ", "Zhang",
            "12345", "😀",   "𠀀𪚥",
            long10k, "'",   "'; DROP TABLE 生成名字; --",
            "%",     "_",   "<b>名</b><script>alert(1)</script>"};
}

// Types the text the way a keyboard does, then Enter and leaving the box.
void Type(QWidget* box, const std::string& text) {
    box->setFocus();
    // Each box is emptied first, so every hostile text is tried on its own rather than appended to
    // the text before it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->clear();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) plain->clear();
    if (auto* rich = qobject_cast<QTextEdit*>(box)) rich->clear();
    // One key press with Qt::Key_unknown carries the whole text, so even the 10000-character
    // string arrives as a single typed event rather than one event per character.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromStdString(text));
    QApplication::sendEvent(box, &typed);
    // Return and then FocusOut cover both ways a QLineEdit emits editingFinished, so handlers
    // bound to either path see every hostile text.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(box, &out);
    // Pending events and queued slots run before the next text is typed, so a failure they cause
    // is reported under this text's SCOPED_TRACE.
    QCoreApplication::processEvents();
}

// The boxes a user can type into: line edits (editable combo boxes included), plain and rich text boxes.
std::vector<QWidget*> TextBoxes(QWidget* window) {
    // Disabled and read-only boxes are skipped because a user could not type into them.
    // findChildren searches recursively, so the line edit inside an editable combo box is found
    // too.
    std::vector<QWidget*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isEnabled() && !box->isReadOnly()) boxes.push_back(box);
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        if (box->isEnabled() && !box->isReadOnly()) boxes.push_back(box);
    // QTextEdit and QPlainTextEdit are separate Qt classes, so no box is collected twice by these
    // three loops.
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        if (box->isEnabled() && !box->isReadOnly()) boxes.push_back(box);
    return boxes;
}

// Unnamed boxes fall back on their class name, so several unnamed boxes share one entry in
// boxNames.
std::string Name(QWidget* box) {
    return box->objectName().isEmpty() ? std::string(box->metaObject()->className())
                                       : box->objectName().toStdString();
}

} // namespace

TEST(BadInput, EveryTextBoxOfEveryWindowTakesHostileText) {
    SessionWindow world;
    gui::AppContext& context = world.session->context();
    // The favourites window works on the session's own database and data directory, which are the
    // ones checked at the end.
    FavouriteStore store(*context.database, context.dataDir);
    // The lunar clock window gets a platform built from a fixed date and time, so its contents do
    // not depend on when the test runs.
    RecordingPlatform platform(DateTime{2016, 2, 6, 3, 0, 0});
    // Declared before windows, so it is destroyed after them and the favourites window never
    // outlives the box it was given.
    QLineEdit favouritesSurname;
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<gui::DictionaryWindow>(context));
    windows.push_back(std::make_unique<gui::ScoreWindow>(context));
    windows.push_back(std::make_unique<gui::NicknameWindow>(context, world.window.get()));
    windows.push_back(std::make_unique<gui::EnglishNameWindow>(context, world.window.get()));
    windows.push_back(std::make_unique<gui::AttributeWindow>(context, "张"));
    windows.push_back(std::make_unique<gui::FavouritesWindow>(context, store, &favouritesSurname));
    windows.push_back(std::make_unique<gui::LunarClockWindow>(platform, world.dialogs));
    std::vector<QWidget*> all = {world.window.get()};
    for (auto& w : windows)
        all.push_back(w.get());
    // The filter windows and the poetry window belong to the main window, which opens them.
    gui::FilterWindows* filters = gui::FilterWindowsOf(*world.window);
    all.push_back(filters->openSuperFilter());
    all.push_back(filters->openNumerologyFilter());
    auto* pages = world.window->findChild<gui::GenerationPages*>();
    // The surname is filled in before StartGeneration, which, with Poetry mode selected, opens the
    // window read just after.
    world.window->babyPage()->surnameBox()->setText(QStringLiteral("李"));
    pages->selectMode(GenerationMode::Poetry);
    pages->StartGeneration();
    all.push_back(pages->poetryWindow());
    // An opener that returned null stops the test here, before any window is shown.
    for (QWidget* window : all)
        ASSERT_NE(window, nullptr);

    // A missing settings file reads as "", so the later comparison also holds when no file exists
    // before the typing and none is written during it.
    const std::string settingsBefore = ReadFileBytes(context.dataDir / kSettingsFileName).value_or("");
    size_t typedInto = 0;
    std::set<std::string> boxNames;
    for (QWidget* window : all) {
        // Each window is shown before typing so its boxes can actually take focus.
        window->show();
        for (QWidget* box : TextBoxes(window)) {
            // Counts boxes, not texts; each box receives all twelve hostile texts.
            ++typedInto;
            boxNames.insert(Name(box));
            for (const std::string& text : HostileTexts()) {
                SCOPED_TRACE(Name(window) + " / " + Name(box) + " / " + text.substr(0, 40));
                Type(box, text);
            }
        }
    }
    // Eleven windows are searched: the main window, the seven made here, the two filter windows
    // and the poetry window.
    EXPECT_GT(typedInto, 20u);
    // The combination page's box and the poetry window's chosen characters were among them.
    EXPECT_TRUE(boxNames.count("编辑框组合模式字"));
    EXPECT_TRUE(boxNames.count("编辑框诗内容"));
    // Typing saves nothing: the settings file is as it was, the database whole.
    EXPECT_EQ(ReadFileBytes(context.dataDir / kSettingsFileName).value_or(""), settingsBefore);
    // SQLite's integrity_check returns the single row "ok" when it finds nothing wrong.
    EXPECT_EQ(context.database->query("PRAGMA integrity_check").field(0, 0), "ok");
    // The 生成名字 table, the one named in the hostile SQL text, must still be listed exactly once in
    // sqlite_master.
    EXPECT_EQ(
        context.database->query("SELECT COUNT(*) FROM sqlite_master WHERE name = '生成名字'").field(0, 0),
        "1");
}

TEST(BadInput, ASurnameThatIsNoGbkChineseCharacterIsRefusedWithAMessage) {
    SessionWindow world;
    const auto settings = world.session->context().dataDir / kSettingsFileName;
    auto* surname = world.window->findChild<QLineEdit*>(QStringLiteral("编辑框姓氏"));
    auto* save = world.window->findChild<QPushButton*>(QStringLiteral("按钮保存设置"));
    ASSERT_TRUE(surname && save);
    // A valid surname is saved first, so every refusal that follows can be checked against a known
    // stored value.
    surname->setText(QStringLiteral("张"));
    save->click();
    ASSERT_EQ(ReadStoredProfile(settings).value_or(StoredProfile{}).surname, "张");
    for (const std::string& text : HostileTexts()) {
        SCOPED_TRACE(text.substr(0, 40));
        // Messages are cleared for each text, so a message left by an earlier text cannot satisfy
        // the check for this one.
        world.dialogs.messages.clear();
        surname->setText(QString::fromStdString(text));
        save->click();
        EXPECT_FALSE(world.dialogs.messages.empty());
        // The stored surname is still 张 after each refusal, which shows that a refused save writes
        // nothing to the settings file.
        EXPECT_EQ(ReadStoredProfile(settings).value_or(StoredProfile{}).surname, "张");
    }
}

TEST(BadInput, AGivenNameThatIsNoGbkChineseTextIsRefusedBeforeScoring) {
    SessionWindow world;
    auto* page = world.window->findChild<gui::ScorePage*>();
    ASSERT_NE(page, nullptr);
    auto* score = page->findChild<QPushButton*>(QStringLiteral("开始评分"));
    ASSERT_NE(score, nullptr);
    // The surname is fixed to a valid 张, so only the given name can cause the refusal.
    page->surnameBox()->setText(QStringLiteral("张"));
    for (const std::string& text : HostileTexts()) {
        SCOPED_TRACE(text.substr(0, 40));
        world.dialogs.messages.clear();
        page->givenNameBox()->setText(QString::fromStdString(text));
        score->click();
        // Exactly one message per click: the refusal is reported once, and no second dialog
        // follows it.
        EXPECT_EQ(world.dialogs.messages.size(), 1u);
        // The mzpf.htm report file must not appear in the data directory, which shows that scoring
        // never ran.
        EXPECT_FALSE(std::filesystem::exists(world.session->context().dataDir / "mzpf.htm")) << "no report";
    }
}
