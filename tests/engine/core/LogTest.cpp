// Log lines carry text from files: none can end a line, forge another or flood the log.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace lumi {
namespace {

TEST(LogTest, ControlCharactersAreWrittenEscaped) {
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"Order order_1\n[error] forged", "Order order_1\\n[error] forged"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"tab\tcarriage\rbell\a", "tab\\tcarriage\\rbell\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"next line\xc2\x85!", "next line\\u0085!"},
        {"سفارش ۱۲ — کامل‌شد", "سفارش ۱۲ — کامل‌شد"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps its line at index 0.
        LogCapture log;
        Log::Info(c.text);
        // A raw newline must not turn one message into two lines.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0], c.written);
    }
}

TEST(LogTest, ALongLineKeepsItsStartAndEndAndSaysWhatWasLeftOut) {
    const std::string id(100000, 'x');
    LogCapture log;
    Log::Warning("Event " + id + " left out: the end");
    const std::string line = log.Lines().at(0);
    // The extra 40 bytes leave room for the notice that replaces the middle.
    EXPECT_LE(line.size(), Log::kMaxLineBytes + 40);
    EXPECT_TRUE(line.starts_with("Event xxx")) << line.substr(0, 20);
    EXPECT_TRUE(line.ends_with("left out: the end"));
    EXPECT_NE(line.find(" bytes left out) ... "), std::string::npos);

    // A cut never splits a character: what is left is whole Persian letters.
    log.Clear();
    std::string persian;
    for (int i = 0; i < 3000; ++i)
        persian += "ش";
    Log::Info(persian);
    const std::string cut = log.Lines().at(0);
    const size_t gap = cut.find(" ... (");
    ASSERT_NE(gap, std::string::npos);
    // This letter takes two bytes in UTF-8, so an even count before the notice means no half
    // letter. The next check does the same after it, where 6 is the length of ") ... ".
    EXPECT_EQ(gap % 2, 0u);
    EXPECT_EQ((cut.size() - cut.find(") ... ") - 6) % 2, 0u);

    log.Clear();
    Log::Info(std::string(Log::kMaxLineBytes, 'y'));
    EXPECT_EQ(log.Lines().at(0).size(), Log::kMaxLineBytes) << "a line at the limit is kept whole";
}

}  // namespace
}  // namespace lumi
