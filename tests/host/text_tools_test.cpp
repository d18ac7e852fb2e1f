#include "support/char_class_stand_in.h"
#include "tools/text_tools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string shown(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c == u'\r') out += "\\r";
        else if (c == u'\n') out += "\\n";
        else out += c < 0x80 ? static_cast<char>(c) : '?';
    }
    return out;
}

struct Row {
    std::u16string input;
    std::u16string expected;
};

}  // namespace

TEST(CleanSpacing, EveryRunOfSpaceBecomesOneSpaceOnOneLine) {
    const Row rows[] = {
        {u"first line   \r\n\tsecond line", u"first line second line"},
        {u"  lead and trail  ", u"lead and trail"},
        {u"a\u00A0\u00A0b\u202Fc\u3000d", u"a b c d"},
        {u"a\r\rb\n\nc\t \td", u"a b c d"},
        {u"\u2003wide\u2003space\u2003", u"wide space"},
        {u"already clean", u"already clean"},
        // Only space: nothing is left, which the command reports instead of writing.
        {u" \t\r\n\u00A0\u3000 ", u""},
        {u"", u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(shown(r.input));
        EXPECT_EQ(cleanSpacing(r.input, kStandInCharClass), r.expected);
    }
}

TEST(RemoveDuplicateLines, KeepsFirstAppearancesJoinedWithCrLf) {
    const Row rows[] = {
        {u"a\nb\na\nB", u"a\r\nb\r\nB"},
        {u"a\r\nb\r\na\r\nB", u"a\r\nb\r\nB"},
        {u"a\r\nb\na\r\nB\n", u"a\r\nb\r\nB"},
        // A final LF adds no empty line.
        {u"x\nx\n", u"x"},
        // An empty first line is dropped; because it counts as seen, later empty lines go too.
        {u"\na\n\nb", u"a\r\nb"},
        // A later first empty line stays as an empty line.
        {u"a\n\nb\n\nc", u"a\r\n\r\nb\r\nc"},
        // Exact comparison: no trimming, case matters, only one trailing CR is dropped.
        {u"a \na\nA\na\r\r\na\r", u"a \r\na\r\nA\r\na\r"},
        // CR alone does not end a line.
        {u"a\rb\na\rb", u"a\rb"},
        {u"only", u"only"},
        {u"\n\n\n", u""},
        {u"", u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(shown(r.input));
        EXPECT_EQ(removeDuplicateLines(r.input), r.expected);
    }
}

TEST(RemoveDuplicateLines, CrLfAndLfGiveTheSameResult) {
    const std::u16string lf = u"one\ntwo\none\n\nthree\ntwo\n";
    std::u16string crlf;
    for (char16_t c : lf) {
        if (c == u'\n') crlf += u'\r';
        crlf += c;
    }
    EXPECT_EQ(removeDuplicateLines(lf), removeDuplicateLines(crlf));
    EXPECT_EQ(removeDuplicateLines(lf), u"one\r\ntwo\r\n\r\nthree");
}
