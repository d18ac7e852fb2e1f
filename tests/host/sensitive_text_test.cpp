#include "history/sensitive_text.h"

#include <gtest/gtest.h>

#include <string>

struct SensitiveRow {
    std::u16string text;
    bool sensitive;
};

TEST(SensitiveText, MarkersAnywhereIgnoringAsciiCase) {
    const SensitiveRow rows[] = {
        {u"password=hunter2", true},
        {u"PASSWORD : x", false},              // the colon must follow the word directly
        {u"PASSWORD=x", true},
        {u"PASSWORD =x", false},
        {u"Password:x", true},
        {u"my api_key is", true},
        {u"Authorization: Bearer abc", true},  // capitalised
        {u"bearer", false},                    // needs the trailing space
        {u"ends with bearer ", true},          // marker at the very end
        {u"-----BEGIN PRIVATE KEY-----", true},
        {u"sk-abc", true},
        {u"task-list", true},                  // prefix inside a word still counts
        {u"ghp_token", true},
        {u"AKIAIOSFODNN7EXAMPLE", true},
        {u"x secret=1", true},
        {u"access_token=abc", true},
        {u"REFRESH_TOKEN=abc", true},
        {u"an ordinary sentence", false},
        {u"", false},
        {u"PASSWORD\u0130=", false},           // only A-Z are folded
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.text.begin(), r.text.end()));
        EXPECT_EQ(isSensitiveText(r.text), r.sensitive);
    }
}
