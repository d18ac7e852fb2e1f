/*
 * Checks which kind buildSmartPasteOffer gives a clipboard text and which alternative forms it
 * offers, in their exact order. Most tests are tables run through expectOffers, which compares the
 * kind and the label and text pairs. Texts that must not be offered yield no options, whereas an
 * ordinary text keeps at least Plain text, so kind Text alone does not tell the two apart. The
 * last test calls addOption directly for the rules on empty, duplicate and overlong forms.
 */
#include "smartpaste/smart_paste_offer.h"

#include "support/char_class_stand_in.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace std::string_literals;

namespace {

using Options = std::vector<std::pair<std::u16string, std::u16string>>;

// Reduces options to label and text pairs that std::vector can compare, so a missing, extra or
// reordered option fails.
Options optionsOf(const SmartPasteOffer& offer) {
    Options out;
    for (const SmartPasteOption& option : offer.options) out.emplace_back(option.label, option.text);
    return out;
}

// Builds a readable trace label. It stops after 60 units because the length tests use texts of
// more than 131,000, and it escapes line breaks and non-ASCII units that would garble the output.
std::string traceable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text.substr(0, 60)) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            // An escape takes six characters and a terminator, since a char16_t has at most four
            // hex digits.
            char buf[12];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out;
}

// One input with its complete expected result. Options must list the forms in the order offered,
// with Plain text last wherever there are any.
struct OfferRow {
    std::u16string text;
    std::u16string kind;
    Options options;
};

// Uses EXPECT checks so that one failing row does not hide the rows after it. Letter and space
// tests are passed in through kStandInCharClass, on which the rows with U+00C9 and U+2003 depend.
void expectOffers(const std::vector<OfferRow>& rows) {
    for (const OfferRow& r : rows) {
        SCOPED_TRACE(traceable(r.text));
        const SmartPasteOffer offer = buildSmartPasteOffer(r.text, kStandInCharClass);
        EXPECT_EQ(offer.kind, r.kind);
        EXPECT_EQ(optionsOf(offer), r.options);
    }
}

}  // namespace

TEST(SmartPasteOffer, IneligibleTextsGetNothing) {
    // The s suffix is needed for the rows with a null unit. It keeps the literal's length, whereas
    // converting a plain literal would stop at the null and turn the first of them into "ab". A
    // text made only of trimmed white space also gets no Plain text option.
    expectOffers({
        {u"", u"Text", {}},
        {u"password=hunter2", u"Text", {}},
        {u"Authorization: Bearer abc", u"Text", {}},
        {u"https://ann:pw@example.com/", u"Text", {}},  // a password in the link
        {u"ab\0cd"s, u"Text", {}},
        {u"\0"s, u"Text", {}},
        {u" \t\r\n  \r\n", u"Text", {}},
    });
}

TEST(SmartPasteOffer, LengthLimitOnTheInput) {
    // The drive prefix takes three units, so this text has exactly the permitted length. The limit
    // is inclusive: one more unit removes every option, Plain text included.
    const std::u16string atLimit = u"C:\\" + std::u16string(kSmartPasteMaxUnits - 3, u'a');
    const std::u16string overLimit = atLimit + u'a';
    expectOffers({
        {atLimit, u"Windows path",
         {{u"File or folder name", atLimit.substr(3)}, {u"Parent folder", u"C:\\"}, {u"Plain text", atLimit}}},
        {overLimit, u"Text", {}},
    });
}

TEST(SmartPasteOffer, FormsLongerThanTheLimitAreDropped) {
    // 65,536 lines of 'a' fill 131,071 units; the bulleted and comma lists outgrow the limit.
    std::u16string text = u"a";
    while (text.size() + 2 <= kSmartPasteMaxUnits) text += u"\na";
    // The single-line form replaces each line feed with one space and so keeps the length of the
    // input. The comma list needs 65,536 + 65,535 * 2 = 196,606 units and is dropped. An overlong
    // form disappears by itself and does not cancel the offer.
    std::u16string single = text;
    for (char16_t& c : single) {
        if (c == u'\n') c = u' ';
    }
    expectOffers({
        {text, u"Multiple lines",
         {{u"Unique nonempty lines", u"a"}, {u"Single line with clean spacing", single}, {u"Plain text", text}}},
    });
}

// The kind is decided on the trimmed text, and upper-case digits are accepted. A three-digit form
// doubles each digit, so #AbC is read as AA, BB, CC. Plain text keeps the input with its outer
// spaces, and the single-line form appears only where it differs from that input.
TEST(SmartPasteOffer, HexColours) {
    expectOffers({
        {u"  #FFA500\r\n", u"Hex color",
         {{u"CSS RGB", u"rgb(255, 165, 0)"},
          {u"Single line with clean spacing", u"#FFA500"},
          {u"Plain text", u"  #FFA500\r\n"}}},
        {u"#FFA500", u"Hex color", {{u"CSS RGB", u"rgb(255, 165, 0)"}, {u"Plain text", u"#FFA500"}}},
        {u"#AbC", u"Hex color", {{u"CSS RGB", u"rgb(170, 187, 204)"}, {u"Plain text", u"#AbC"}}},
        {u"#12345G", u"Text", {{u"Plain text", u"#12345G"}}},
        {u"#12345", u"Text", {{u"Plain text", u"#12345"}}},
        {u"#FFA500FF", u"Text", {{u"Plain text", u"#FFA500FF"}}},
    });
}

// The scheme matches in either case, and the host is copied as written, with its port, up to the
// first slash or question mark. A user name before the host suppresses the host option but not the
// link. The tracking form is offered only if something was removed. White space inside the trimmed
// text makes it ordinary Text.
TEST(SmartPasteOffer, WebLinks) {
    expectOffers({
        {u"HTTPS://Example.COM/Path?utm_source=news&id=42&gclid=abc#top", u"Web link",
         {{u"Link without tracking parameters", u"HTTPS://Example.COM/Path?id=42#top"},
          {u"Host name", u"Example.COM"},
          {u"Plain text", u"HTTPS://Example.COM/Path?utm_source=news&id=42&gclid=abc#top"}}},
        {u"https://example.com/a?id=1&page=2", u"Web link",
         {{u"Host name", u"example.com"}, {u"Plain text", u"https://example.com/a?id=1&page=2"}}},
        {u"https://example.com/a?utm_source=x#frag", u"Web link",
         {{u"Link without tracking parameters", u"https://example.com/a#frag"},
          {u"Host name", u"example.com"},
          {u"Plain text", u"https://example.com/a?utm_source=x#frag"}}},
        {u"https://ann@example.com/", u"Web link", {{u"Plain text", u"https://ann@example.com/"}}},
        {u"http://localhost:8080", u"Web link",
         {{u"Host name", u"localhost:8080"}, {u"Plain text", u"http://localhost:8080"}}},
        {u"https://example.com?x=1", u"Web link",
         {{u"Host name", u"example.com"}, {u"Plain text", u"https://example.com?x=1"}}},
        {u"https://", u"Web link", {{u"Plain text", u"https://"}}},  // empty host
        {u"\thttp://a.example/\r\n", u"Web link",
         {{u"Host name", u"a.example"},
          {u"Single line with clean spacing", u"http://a.example/"},
          {u"Plain text", u"\thttp://a.example/\r\n"}}},
        {u"https://example.com more", u"Text", {{u"Plain text", u"https://example.com more"}}},
        {u"http://a\tb", u"Text",
         {{u"Single line with clean spacing", u"http://a b"}, {u"Plain text", u"http://a\tb"}}},
        {u"ftp://example.com", u"Text", {{u"Plain text", u"ftp://example.com"}}},
    });
}

// LF, CR and CRLF all end a line on input, while the list forms are joined with CRLF. Empty lines
// are skipped, but a line holding a space is kept. The unique form needs a real repetition: b, a,
// space, b, space, a shrinks to b, a, space, whereas a skipped empty line does not count as one.
// Several links on separate lines are lines, not a Web link.
TEST(SmartPasteOffer, MultipleLines) {
    expectOffers({
        {u"a\r\nb\r\na", u"Multiple lines",
         {{u"Unique nonempty lines", u"a\r\nb"},
          {u"Bulleted list", u"\u2022 a\r\n\u2022 b\r\n\u2022 a"},
          {u"Comma-separated list", u"a, b, a"},
          {u"Single line with clean spacing", u"a b a"},
          {u"Plain text", u"a\r\nb\r\na"}}},
        {u"a\r\n\r\nb", u"Multiple lines",
         {{u"Bulleted list", u"\u2022 a\r\n\u2022 b"},
          {u"Comma-separated list", u"a, b"},
          {u"Single line with clean spacing", u"a b"},
          {u"Plain text", u"a\r\n\r\nb"}}},
        // Lines keep their own spaces; only the text as a whole is trimmed.
        {u"  a \n b\n", u"Multiple lines",
         {{u"Bulleted list", u"\u2022 a \r\n\u2022  b"},
          {u"Comma-separated list", u"a ,  b"},
          {u"Single line with clean spacing", u"a b"},
          {u"Plain text", u"  a \n b\n"}}},
        // Duplicates are exact: case differs, so nothing is repeated.
        {u"a\rA", u"Multiple lines",
         {{u"Bulleted list", u"\u2022 a\r\n\u2022 A"},
          {u"Comma-separated list", u"a, A"},
          {u"Single line with clean spacing", u"a A"},
          {u"Plain text", u"a\rA"}}},
        // First appearances in order; a line of spaces counts as a line.
        {u"b\na\n \nb\n \na", u"Multiple lines",
         {{u"Unique nonempty lines", u"b\r\na\r\n "},
          {u"Bulleted list", u"\u2022 b\r\n\u2022 a\r\n\u2022  \r\n\u2022 b\r\n\u2022  \r\n\u2022 a"},
          {u"Comma-separated list", u"b, a,  , b,  , a"},
          {u"Single line with clean spacing", u"b a b a"},
          {u"Plain text", u"b\na\n \nb\n \na"}}},
        {u"https://a.example\nhttps://b.example", u"Multiple lines",
         {{u"Bulleted list", u"\u2022 https://a.example\r\n\u2022 https://b.example"},
          {u"Comma-separated list", u"https://a.example, https://b.example"},
          {u"Single line with clean spacing", u"https://a.example https://b.example"},
          {u"Plain text", u"https://a.example\nhttps://b.example"}}},
    });
}

TEST(SmartPasteOffer, WindowsPaths) {
    expectOffers({
        {u"C:\\", u"Text", {{u"Plain text", u"C:\\"}}},
        {u"C:\\x", u"Windows path",
         {{u"File or folder name", u"x"}, {u"Parent folder", u"C:\\"}, {u"Plain text", u"C:\\x"}}},
        {u"C:\\Data\\", u"Windows path", {{u"Parent folder", u"C:\\Data"}, {u"Plain text", u"C:\\Data\\"}}},
        {u"C:\\Users\\Ann", u"Windows path",
         {{u"File or folder name", u"Ann"},
          {u"Parent folder", u"C:\\Users"},
          {u"Plain text", u"C:\\Users\\Ann"}}},
        {u" d:\\My Files\\a  b.txt\n", u"Windows path",
         {{u"File or folder name", u"a  b.txt"},
          {u"Parent folder", u"d:\\My Files"},
          {u"Single line with clean spacing", u"d:\\My Files\\a b.txt"},
          {u"Plain text", u" d:\\My Files\\a  b.txt\n"}}},
        // The drive letter goes through the runtime's letter test, not an ASCII check.
        {u"\u00C9:\\x", u"Windows path",
         {{u"File or folder name", u"x"}, {u"Parent folder", u"\u00C9:\\"}, {u"Plain text", u"\u00C9:\\x"}}},
        {u"1:\\x", u"Text", {{u"Plain text", u"1:\\x"}}},
        {u"\\\\server\\share", u"Text", {{u"Plain text", u"\\\\server\\share"}}},
        {u"C:/Users/Ann", u"Text", {{u"Plain text", u"C:/Users/Ann"}}},
    });
}

// Two notions of space meet here. Cleaning spacing folds runs of Unicode spaces, whereas the
// initial trim leaves U+00A0 alone. A lone U+00A0 therefore counts as content and keeps Plain
// text, while its cleaned form is empty and is dropped.
TEST(SmartPasteOffer, SingleLineSpacing) {
    expectOffers({
        {u"a\u00A0\u00A0b", u"Text",
         {{u"Single line with clean spacing", u"a b"}, {u"Plain text", u"a\u00A0\u00A0b"}}},
        {u"a\u202Fb\u3000c", u"Text",
         {{u"Single line with clean spacing", u"a b c"}, {u"Plain text", u"a\u202Fb\u3000c"}}},
        // U+2003 is space only by the runtime's test.
        {u"a\u2003b", u"Text", {{u"Single line with clean spacing", u"a b"}, {u"Plain text", u"a\u2003b"}}},
        // The trim set does not include U+00A0, but the single line drops it at the ends.
        {u"\u00A0x\u00A0", u"Text", {{u"Single line with clean spacing", u"x"}, {u"Plain text", u"\u00A0x\u00A0"}}},
        {u"\u00A0", u"Text", {{u"Plain text", u"\u00A0"}}},
        {u"plain words", u"Text", {{u"Plain text", u"plain words"}}},
        {u" x ", u"Text", {{u"Single line with clean spacing", u"x"}, {u"Plain text", u" x "}}},
    });
}

// The label in what stands in for the text in traces, since two of the texts are as long as the
// limit or longer. The added flag says whether the second option should survive.
struct AddRow {
    const char* what;
    std::u16string text;
    bool added;
};

TEST(SmartPasteOffer, AddOptionKeepsTextsUniqueAndInRange) {
    const AddRow rows[] = {
        {"empty", u"", false},
        {"same text, other label", u"abc", false},
        {"differs only in case", u"ABC", true},
        {"at the limit", std::u16string(kSmartPasteMaxUnits, u'x'), true},
        {"over the limit", std::u16string(kSmartPasteMaxUnits + 1, u'y'), false},
    };
    for (const AddRow& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from a new offer, so an option accepted in one row cannot make a later
        // text a duplicate.
        SmartPasteOffer offer;
        addOption(offer, u"First", u"abc");
        // Only the text counts for uniqueness, compared exactly. The earlier option keeps its
        // label, so a repeated "abc" under another label is discarded.
        addOption(offer, u"Second", r.text);
        // Must stop on a wrong count, because the lines below index the second option.
        ASSERT_EQ(offer.options.size(), r.added ? 2u : 1u);
        EXPECT_EQ(offer.options[0].label, u"First");
        if (r.added) {
            EXPECT_EQ(offer.options[1].label, u"Second");
            EXPECT_EQ(offer.options[1].text, r.text);
        }
    }
}
