#include "history/text_search.h"

#include "tests/support/portable_capture_services.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const LowerCaseTable& lower() { return portableLowerCaseTable(); }

// What the search must find: the text read as the preview shows it (controls as spaces) and
// lowered through the table, searched for the needle unit for unit.
bool foldedScanFinds(std::u16string_view text, std::u16string_view needle, const LowerCaseTable& table) {
    auto fold = [&](char16_t unit) { return unit < 32 ? u' ' : table[unit]; };
    for (size_t at = 0; at + needle.size() <= text.size(); ++at) {
        size_t k = 0;
        while (k < needle.size() && fold(text[at + k]) == needle[k]) ++k;
        if (k == needle.size()) return true;
    }
    return false;
}

constexpr FoldedSearch::Vectors kVectors[] = {FoldedSearch::Vectors::Widest, FoldedSearch::Vectors::Sse2};

const char* vectorsName(FoldedSearch::Vectors vectors) {
    return vectors == FoldedSearch::Vectors::Widest ? "widest vectors" : "SSE2";
}

}  // namespace

TEST(FoldedSearch, FindsWhatAFoldedScanFinds) {
    struct Row {
        const char* name;
        std::u16string text;
        std::u16string needle;  // lowered
        bool found;
    };
    const Row rows[] = {
        {"empty needle", u"abc", u"", true},
        {"empty text", u"", u"a", false},
        {"one unit", u"xYz", u"y", true},
        {"one unit absent", u"xyz", u"q", false},
        {"one unit at the very end", u"xyzQ", u"q", true},
        {"at the start", u"Search here", u"sear", true},
        {"at the very end", u"find me at THE END", u"the end", true},
        {"whole text", u"AbC", u"abc", true},
        {"needle longer than text", u"ab", u"abc", false},
        {"near misses before the match", u"seas sear searc SEARCH", u"search", true},
        {"near misses only", u"seas sear searc searcx", u"search", false},
        {"repeated units", u"aaaaaaaaab", u"aaab", true},
        {"repeated units absent", u"aaaaaaaaaa", u"aaab", false},
        {"shared low byte", u"\u0161\u0173ab\u0173b", u"\u0173b", true},
        {"shared low byte absent", u"\u0161\u0173ab\u0073b", u"\u0173b", false},
        {"surrogate pairs", u"x\U0001F600y\U0001F601z", u"\U0001F601z", true},
        {"surrogate sharing the high unit", u"x\U0001F600z", u"\U0001F601", false},
        {"mixed case", u"HeLLo WoRLD", u"lo wo", true},
        {"Kelvin sign as k", u"the \u212AEY is", u"key", true},
        {"Greek capitals", u"\u0391\u0392\u0393", u"\u03B1\u03B2\u03B3", true},
        {"Cyrillic capitals", u"\u041F\u0420\u0418\u0412\u0415\u0422", u"\u043F\u0440\u0438\u0432\u0435\u0442", true},
        {"Cyrillic pair a bit apart", u"x\u0400\u0410", u"\u0450\u0430", true},
        {"Latin-1 capitals", u"caf\u00C9 \u00C0 la", u"caf\u00E9 \u00E0", true},
        {"times is no capital", u"\u00D7", u"\u00F7", false},
        {"line break read as a space", u"two\r\nwords", u"two  words", true},
        {"tab read as a space", u"a\tb", u"a b", true},
        {"spaces only", u"a\n\tb", u"  ", true},
        {"spaces only absent", u"a\nb", u"  ", false},
        {"needle ending in a space", u"word\n", u"word ", true},
        {"needle with units nothing folds to", u"A", u"A", false},
    };
    for (FoldedSearch::Vectors vectors : kVectors) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << r.name << ", " << vectorsName(vectors));
            const FoldedSearch search(r.needle, lower(), vectors);
            EXPECT_EQ(search.foundIn(textUnitsOf(r.text)), r.found);
            EXPECT_EQ(foldedScanFinds(r.text, r.needle, lower()), r.found);
        }
    }
}

TEST(FoldedSearch, EveryPlaceOfALongTextIsFound) {
    std::u16string text;
    for (int i = 0; i < 300; ++i) text += static_cast<char16_t>(u'a' + (i * 7) % 26);
    for (FoldedSearch::Vectors vectors : kVectors) {
        SCOPED_TRACE(vectorsName(vectors));
        for (size_t at = 0; at + 5 <= text.size(); at += 13) {
            SCOPED_TRACE(at);
            EXPECT_TRUE(FoldedSearch(std::u16string_view(text).substr(at, 5), lower(), vectors).foundIn(textUnitsOf(text)));
        }
        EXPECT_FALSE(FoldedSearch(u"zzzzz", lower(), vectors).foundIn(textUnitsOf(text)));
    }
}

// The filter reads the text in rounds of 64, 32, 16 and 8 starts and leaves the rest to a loop unit by
// unit: a match is found at every place in texts of every length around those sizes, for probes
// of every shape (one unit, a case pair, a case pair with one more unit, two other units).
TEST(FoldedSearch, FindsTheNeedleAtEveryPlaceOfShortTexts) {
    struct Row {
        std::u16string needle;  // lowered
        std::u16string written;  // as it stands in the text
    };
    const Row rows[] = {
        {u"x", u"X"},
        {u"ab", u"aB"},
        {u"key.", u"\u212AEY."},
        {u"\u0450\u0430z", u"\u0400\u0410Z"},
        {u"1 2", u"1\t2"},
        {u"q q", u"Q Q"},
    };
    // Near misses of every needle everywhere.
    std::u16string filler;
    while (filler.size() < 140) filler += u"a b ke. \u0450\u0430 1  2 a#b q.q \u212Ae";
    for (FoldedSearch::Vectors vectors : kVectors) {
        for (const Row& r : rows) {
            ASSERT_FALSE(foldedScanFinds(filler, r.needle, lower()));
            const FoldedSearch search(r.needle, lower(), vectors);
            for (size_t length = r.written.size(); length <= 140; ++length) {
                SCOPED_TRACE(testing::Message() << vectorsName(vectors) << ", length " << length);
                std::u16string text = filler.substr(0, length);
                for (size_t at = 0; at + r.written.size() <= length; ++at) {
                    text.replace(at, r.written.size(), r.written);
                    ASSERT_TRUE(search.foundIn(textUnitsOf(text))) << "at " << at;
                    text[at + r.written.size() - 1] = u'#';
                    ASSERT_EQ(search.foundIn(textUnitsOf(text)), foldedScanFinds(text, r.needle, lower())) << "at " << at;
                    text.replace(at, r.written.size(), filler, at, r.written.size());
                }
            }
        }
    }
}

// The rarest units of "sear seas" meet in every "Sear" of this text: the filter turns to the
// outermost units early on, and a match before, at and after that turn is still found.
TEST(FoldedSearch, FindsMatchesWhereItsRarestUnitsMeetOften) {
    std::u16string filler;
    while (filler.size() < 3000) filler += u"Search seas, Sear the words. ";
    const std::u16string needle = u"sear seas";
    for (FoldedSearch::Vectors vectors : kVectors) {
        const FoldedSearch search(needle, lower(), vectors);
        EXPECT_FALSE(search.foundIn(textUnitsOf(filler))) << vectorsName(vectors);
        std::u16string text = filler;
        for (size_t at = 0; at + needle.size() <= filler.size(); ++at) {
            text.replace(at, needle.size(), u"SEAR Seas");
            ASSERT_TRUE(search.foundIn(textUnitsOf(text))) << vectorsName(vectors) << ", at " << at;
            text.replace(at, needle.size(), filler, at, needle.size());
        }
    }
}

// A unit that many units fold to cannot be filtered on: the search goes by its other units or,
// when it has none, unit by unit.
TEST(FoldedSearch, UnitsManyUnitsFoldToAreStillFound) {
    static LowerCaseTable table;
    for (size_t u = 0; u < table.size(); ++u) table[u] = static_cast<char16_t>(u);
    for (char16_t u : {u'x', u'y', u'z', u'Q'}) table[u] = u'q';
    struct Row {
        std::u16string text, needle;
        bool found;
    };
    std::u16string longText(300, u'w');
    longText.replace(250, 3, u"ayb");
    const Row rows[] = {
        {u"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwy", u"q", true},
        {u"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", u"q", false},
        {longText, u"aqb", true},
        {longText, u"aqc", false},
        {longText, u"qb", true},
    };
    for (FoldedSearch::Vectors vectors : kVectors) {
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << vectorsName(vectors) << ", " << std::string(r.needle.begin(), r.needle.end()));
            EXPECT_EQ(FoldedSearch(r.needle, table, vectors).foundIn(textUnitsOf(r.text)), r.found);
            EXPECT_EQ(foldedScanFinds(r.text, r.needle, table), r.found);
        }
    }
}
