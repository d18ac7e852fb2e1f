#include "history/text_search.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextSearch, FindsExactlyWhatAPlainScanFinds) {
    struct Row {
        const char* name;
        std::u16string haystack;
        std::u16string needle;
    };
    const Row rows[] = {
        {"empty needle", u"abc", u""},
        {"empty haystack", u"", u"a"},
        {"single unit present", u"xyz", u"y"},
        {"single unit absent", u"xyz", u"q"},
        {"at the start", u"search here", u"sear"},
        {"at the very end", u"find me at the end", u"the end"},
        {"whole text", u"abc", u"abc"},
        {"needle longer than text", u"ab", u"abc"},
        {"near misses before the match", u"seas sear searc search", u"search"},
        {"near misses only", u"seas sear searc searcx", u"search"},
        {"repeated units", u"aaaaaaaaab", u"aaab"},
        {"repeated units absent", u"aaaaaaaaaa", u"aaab"},
        // Units sharing a low byte with needle units must not cause a skip past the match.
        {"shared low byte", u"\u0161\u0173ab\u0173b", u"\u0173b"},
        {"shared low byte absent", u"\u0161\u0173ab\u0073b", u"\u0173b"},
        {"surrogate pairs", u"x\U0001F600y\U0001F601z", u"\U0001F601z"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(containsText(r.haystack, r.needle), r.haystack.find(r.needle) != std::u16string::npos);
    }
}

TEST(TextSearch, EveryPositionOfALongTextIsFound) {
    std::u16string text;
    for (int i = 0; i < 300; ++i) text += static_cast<char16_t>(u'a' + (i * 7) % 26);
    for (size_t at = 0; at + 5 <= text.size(); at += 13) {
        SCOPED_TRACE(at);
        EXPECT_TRUE(containsText(text, std::u16string_view(text).substr(at, 5)));
    }
    EXPECT_FALSE(containsText(text, u"zzzzz"));
}
