/*
 * Checks that toSystemCase maps case one UTF-16 unit at a time. A table pins the exact upper and
 * lower results, and a second loop pins only the length, for texts with awkward letters or
 * surrogates.
 */
#include "tools/text_tools_win.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextToolsCase, UpperAndLowerCaseChangeOnlyLettersAndKeepTheLength) {
    const struct {
        std::u16string input, upper, lower;
    } rows[] = {
        {u"abc XYZ 0123", u"ABC XYZ 0123", u"abc xyz 0123"},
        {u"\u00E9t\u00E9 \u00C0 42", u"\u00C9T\u00C9 \u00C0 42", u"\u00E9t\u00E9 \u00E0 42"},
        {u"\u03B1\u03B2\u0393", u"\u0391\u0392\u0393", u"\u03B1\u03B2\u03B3"},
        {u"\u0434\u0416 - _ !", u"\u0414\u0416 - _ !", u"\u0434\u0436 - _ !"},
        {u"", u"", u""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.input.size() << " units");
        EXPECT_EQ(toSystemCase(row.input, true), row.upper);
        EXPECT_EQ(toSystemCase(row.input, false), row.lower);
    }
    // Letters whose full mapping is longer (sharp s, ligatures) keep their length here: the mapping
    // works unit by unit.
    for (const std::u16string text : {u"Stra\u00DFe \uFB01 \u0149", u"\U0001F600 lone \xD800 x"}) {
        // Full upper-casing would turn U+00DF into SS, one unit longer. The emoji counts as two
        // units and the lone surrogate as one.
        EXPECT_EQ(toSystemCase(text, true).size(), text.size());
        EXPECT_EQ(toSystemCase(text, false).size(), text.size());
    }
}
