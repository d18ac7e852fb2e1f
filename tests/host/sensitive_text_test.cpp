#include "history/sensitive_text.h"

#include "tests/support/portable_capture_services.h"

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

// Capture's form: the text read in place through the lower-case table, then A-Z folded. Each
// marker is found wherever it sits in a long text, also across the eight-unit blocks the scan
// reads, and a unit the table lowers to ASCII counts as that letter.
TEST(SensitiveText, LoweredThroughTheTableInPlace) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    const std::u16string markers[] = {u"password=", u"Password:", u"API_KEY", u"Bearer ", u"private KEY",
                                      u"sk-",       u"ghp_",      u"AKIA",    u"secret=", u"access_token=",
                                      u"refresh_TOKEN="};
    const std::u16string filler(20000, u'w');
    for (const std::u16string& marker : markers) {
        for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{13}, filler.size()}) {
            SCOPED_TRACE(testing::Message() << "at " << at);
            std::u16string text = filler;
            text.insert(at, marker);
            EXPECT_TRUE(isSensitiveLoweredText(textUnitsOf(text), lower));
            std::u16string broken = text;
            broken[at + marker.size() - 1] = u'#';  // the last unit changed: no marker
            EXPECT_FALSE(isSensitiveLoweredText(textUnitsOf(broken), lower));
        }
    }
    // The Kelvin sign lowers to k: after lowering the text holds "api_key".
    EXPECT_TRUE(isSensitiveLoweredText(textUnitsOf(u"my API_\u212AEY here"), lower));
    EXPECT_FALSE(isSensitiveText(u"my API_\u212AEY here"));  // Smart Paste folds A-Z only
    EXPECT_FALSE(isSensitiveLoweredText(textUnitsOf(u"an ordinary sentence without secrets"), lower));
}

// Smart Paste's form folds A-Z only and reads the text as it is: each marker, in any ASCII case,
// is found wherever it sits in a long text, also across the eight-unit blocks the scan reads.
TEST(SensitiveText, AsciiFormFindsMarkersAnywhereInALongText) {
    const std::u16string markers[] = {u"PASSWORD=", u"password:", u"Api_Key", u"BEARER ", u"Private key",
                                      u"SK-",       u"GHP_",      u"akia",    u"Secret=", u"ACCESS_TOKEN=",
                                      u"refresh_Token="};
    const std::u16string filler(20000, u'w');
    for (const std::u16string& marker : markers) {
        for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{13}, filler.size()}) {
            SCOPED_TRACE(testing::Message() << std::string(marker.begin(), marker.end()) << " at " << at);
            std::u16string text = filler;
            text.insert(at, marker);
            EXPECT_TRUE(isSensitiveText(text));
            text[at + marker.size() - 1] = u'#';  // the last unit changed: no marker
            EXPECT_FALSE(isSensitiveText(text));
        }
    }
}
