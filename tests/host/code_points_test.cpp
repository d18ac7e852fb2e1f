/*
 * Runs tables of UTF-16 strings through two operations that must not split a surrogate pair:
 * cutting text to a limit and deleting its last character. Limits and results count code units,
 * and a surrogate without its partner counts as a character of its own.
 */
#include "base/code_points.h"

#include <gtest/gtest.h>

TEST(CodePoints, PrefixNeverEndsBetweenTheHalvesOfAPair) {
    struct Row {
        const char* name;
        std::u16string text;
        size_t limit;
        size_t expected;
    };
    // In "a\U0001F600b" the pair occupies units 1 and 2, so limit 2 falls between its halves and
    // the prefix shrinks to 1.
    const Row rows[] = {
        {"shorter than the limit", u"ab", 5, 2},
        {"empty", u"", 3, 0},
        {"limit 0", u"ab", 0, 0},
        {"cut between two letters", u"abcd", 2, 2},
        {"cut inside an emoji", u"a\U0001F600b", 2, 1},
        {"cut right after an emoji", u"a\U0001F600b", 3, 3},
        {"emoji first, cut inside it", u"\U0001F600", 1, 0},
        {"a lone high half at the cut is no pair to keep whole", u"a\xD83D" u"b", 2, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(wholeCodePointPrefix(r.text, r.limit), r.expected);
    }
}

TEST(CodePoints, RemovingTheLastCharacterTakesAWholePair) {
    struct Row {
        const char* name;
        std::u16string before;
        std::u16string after;
    };
    const Row rows[] = {
        {"letter", u"ab", u"a"},
        {"emoji", u"a\U0001F600", u"a"},
        {"lone low half", u"a\xDE00", u"a"},
        {"lone high half", u"a\xD83D", u"a"},
        {"two low halves take one", u"\xDE00\xDE00", u"\xDE00"},
        {"empty stays empty", u"", u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // removeLastCodePoint edits its argument, so it works on a copy.
        std::u16string text = r.before;
        removeLastCodePoint(text);
        EXPECT_EQ(text, r.after);
    }
}
