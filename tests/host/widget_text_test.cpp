/*
 * Checks how labels, the status line and shortcut texts are put together, all as plain strings.
 */
#include "ui/widget_text.h"

#include <gtest/gtest.h>

TEST(WidgetText, SettingRowNameAndStatusLine) {
    EXPECT_EQ(settingRowLabel(u"Capture a region", u"Snip"), u"Capture a region \u00B7 Snip");
    // The second text is a fallback, used only while the status is empty.
    EXPECT_EQ(statusLineText(u"", u"Pick any pixel"), u"Pick any pixel");
    EXPECT_EQ(statusLineText(u"Copied to the clipboard.", u"Pick any pixel"), u"Copied to the clipboard.");
}

// A plus is joined only when it has exactly one space on each side and a non-space beyond both.
// Those two spaces become no-break spaces, so the length stays the same; "a  +  b" fails on its
// outer spaces.
TEST(WidgetText, ShortcutsStayTogetherWhenATextWraps) {
    const struct {
        const char* name;
        std::u16string text, kept;
    } rows[] = {
        {"three keys", u"Try Ctrl + Shift + V in Tarnwell", u"Try Ctrl\u00A0+\u00A0Shift\u00A0+\u00A0V in Tarnwell"},
        {"two keys at the end", u"Use Ctrl + V", u"Use Ctrl\u00A0+\u00A0V"},
        {"whole text", u"Ctrl + 1", u"Ctrl\u00A0+\u00A01"},
        {"no shortcut", u"Pause history before copying.", u"Pause history before copying."},
        {"plus without spaces", u"C++ and 1+1", u"C++ and 1+1"},
        {"plus at the edges", u"+ a +", u"+ a +"},
        {"double spaces are no key joint", u"a  +  b", u"a  +  b"},
        {"empty", u"", u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(keepShortcutsTogether(r.text), r.kept);
    }
}
