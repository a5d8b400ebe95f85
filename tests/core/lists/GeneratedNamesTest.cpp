// Deleting the stored names of a surname, the search address and the batch message.
#include "core/lists/GeneratedNames.h"
#include "core/lists/Favourites.h"
#include "core/lists/NameSearch.h"
#include "support/FakeDialogs.h"
#include "support/NumerologyDatabase.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(DeleteGeneratedNames, AsksFirstAndSaysDoneOnlyWhenTheNamesAreGone) {
    test::TempDir dir;
    test::CreateNumerologyDatabase(dir / "newdata.dll", {}, {});
    NameDatabase db;
    ASSERT_TRUE(db.open(dir / "newdata.dll"));
    db.storeNameRecord({"张三", "张", "高分", "", "", "", "", "", 90});
    db.storeNameRecord({"李四", "李", "高分", "", "", "", "", "", 90});
    test::FakeDialogs dialogs;

    dialogs.confirmAnswers = {false};
    EXPECT_FALSE(DeleteGeneratedNames(dialogs, db, " 张 ", true));
    EXPECT_EQ(dialogs.messages.back().text,
              "删除后，姓氏【张】下已生成的所有名字将清空，建议筛选好后再删除，是否继续？");
    EXPECT_EQ(dialogs.messages.back().title, "特别提示");
    EXPECT_EQ(db.countNames(), 2);

    EXPECT_TRUE(DeleteGeneratedNames(dialogs, db, "张", true));
    EXPECT_EQ(dialogs.messages.back().text, "删除完毕！");
    EXPECT_TRUE(db.namesOfSurname("张", "高分").empty());
    EXPECT_EQ(db.countNames(), 1);

    // The filter window's variant says nothing on success.
    const size_t shown = dialogs.messages.size();
    EXPECT_TRUE(DeleteGeneratedNames(dialogs, db, "李", false));
    EXPECT_EQ(dialogs.messages.size(), shown + 1) << "only the question";

    // A deletion that fails is reported as such, also by the silent variant.
    ASSERT_TRUE(db.execute("DROP TABLE 生成名字"));
    EXPECT_FALSE(DeleteGeneratedNames(dialogs, db, "张", false));
    EXPECT_EQ(dialogs.messages.back().text.rfind("删除失败：", 0), 0u);
    db.close();
    EXPECT_FALSE(DeleteGeneratedNames(dialogs, db, "张", true));
    EXPECT_EQ(dialogs.messages.back().text, "删除失败：数据库没有打开");
}

TEST(NameSearch, TheNameGoesIntoTheAddressAsPercentEncodedGbk) {
    EXPECT_EQ(NameSearchAddress("https://www.so.com", "张"), "https://www.so.com/s?q=%D5%C5");
    EXPECT_EQ(NameSearchAddress("http://127.0.0.1:8080", "张三丰"),
              "http://127.0.0.1:8080/s?q=%D5%C5%C8%FD%B7%E1");
}

TEST(BatchAddMessage, SaysHowManyFailed) {
    EXPECT_EQ(BatchAddMessage(5, 0), "批量加入自选成功　　");
    EXPECT_EQ(BatchAddMessage(3, 2), "已加入 3 个名字，2 个未能加入");
}
