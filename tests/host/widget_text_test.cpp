#include "ui/widget_text.h"

#include <gtest/gtest.h>

TEST(WidgetText, SettingRowNameAndStatusLine) {
    EXPECT_EQ(settingRowLabel(u"Capture a region", u"Snip"), u"Capture a region \u00B7 Snip");
    EXPECT_EQ(statusLineText(u"", u"Pick any pixel"), u"Pick any pixel");
    EXPECT_EQ(statusLineText(u"Copied to the clipboard.", u"Pick any pixel"), u"Copied to the clipboard.");
}
