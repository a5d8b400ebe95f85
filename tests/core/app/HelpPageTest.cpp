#include "core/app/EmbeddedData.h"
#include "core/app/HelpPage.h"

#include <gtest/gtest.h>

using namespace seldora;

TEST(HelpPage, TheCarriedPageHasASectionForEveryTopicAndNoScript) {
    const std::string page(EmbeddedHelpPage());
    ASSERT_FALSE(page.empty());
    for (HelpTopic topic : {HelpTopic::Database, HelpTopic::Fonts, HelpTopic::Scaling, HelpTopic::Crash}) {
        const std::string anchor = HelpAnchor(topic);
        EXPECT_NE(page.find("<a name=\"" + anchor + "\">"), std::string::npos) << anchor;
        EXPECT_NE(page.find("href=\"#" + anchor + "\""), std::string::npos) << anchor;
    }
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("://"), std::string::npos); // nothing on the page leaves the machine
    EXPECT_NE(page.find("初始数据=是"), std::string::npos);
}

TEST(HelpPage, NamesThisMachinesDataFolderAsText) {
    const std::string page(EmbeddedHelpPage());
    const std::string html = HelpPageHtml(page, "/home/a<b>&c/seldora/data");
    EXPECT_EQ(html.find("{{数据文件夹}}"), std::string::npos);
    EXPECT_NE(html.find("/home/a&lt;b&gt;&amp;c/seldora/data/"), std::string::npos);
    EXPECT_EQ(html.find("a<b>"), std::string::npos);
    EXPECT_NE(HelpPageHtml(page, {}).find("没有可用的数据文件夹"), std::string::npos);
}
