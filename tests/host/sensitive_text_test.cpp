#include "history/sensitive_text.h"

#include "tests/support/portable_capture_services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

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
// marker is found wherever it sits in a long text, also across the sixteen-unit blocks the scan
// reads, and a unit the table lowers to ASCII counts as that letter.
TEST(SensitiveText, LoweredThroughTheTableInPlace) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    const std::u16string markers[] = {u"password=", u"Password:", u"API_KEY", u"Bearer ", u"private KEY",
                                      u"sk-",       u"ghp_",      u"AKIA",    u"secret=", u"access_token=",
                                      u"refresh_TOKEN="};
    const std::u16string filler(20000, u'w');
    for (const std::u16string& marker : markers) {
        for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{13}, size_t{15}, size_t{16}, size_t{30},
                          filler.size()}) {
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

// The unit before a marker's "-" is read lowered too, also when it ends the block before: the
// Kelvin sign lowers to k, so "s\u212A-" holds "sk-" in every position.
TEST(SensitiveText, TheUnitBeforeAProbeIsLoweredThroughTheTable) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    const std::u16string filler(40, u'w');
    for (size_t at = 0; at <= 33; ++at) {
        SCOPED_TRACE(testing::Message() << "at " << at);
        std::u16string text = filler;
        text.insert(at, u"s\u212A-");
        EXPECT_TRUE(isSensitiveLoweredText(textUnitsOf(text), lower));
        const std::vector<uint8_t> block = [&] {
            std::vector<uint8_t> bytes(text.size() * 2);
            std::memcpy(bytes.data(), text.data(), bytes.size());
            return bytes;
        }();
        EXPECT_TRUE(scanTextBlock(block.data(), text.size(), lower).sensitive);
        text[at + 1] = u'\u212B';  // the Angstrom sign lowers to no k
        EXPECT_FALSE(isSensitiveLoweredText(textUnitsOf(text), lower));
    }
}

// Smart Paste's form folds A-Z only and reads the text as it is: each marker, in any ASCII case,
// is found wherever it sits in a long text, also across the sixteen-unit blocks the scan reads.
TEST(SensitiveText, AsciiFormFindsMarkersAnywhereInALongText) {
    const std::u16string markers[] = {u"PASSWORD=", u"password:", u"Api_Key", u"BEARER ", u"Private key",
                                      u"SK-",       u"GHP_",      u"akia",    u"Secret=", u"ACCESS_TOKEN=",
                                      u"refresh_Token="};
    const std::u16string filler(20000, u'w');
    for (const std::u16string& marker : markers) {
        for (size_t at : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{13}, size_t{15}, size_t{16}, filler.size()}) {
            SCOPED_TRACE(testing::Message() << std::string(marker.begin(), marker.end()) << " at " << at);
            std::u16string text = filler;
            text.insert(at, marker);
            EXPECT_TRUE(isSensitiveText(text));
            text[at + marker.size() - 1] = u'#';  // the last unit changed: no marker
            EXPECT_FALSE(isSensitiveText(text));
        }
    }
}

namespace {

std::vector<uint8_t> bytesOf(const std::u16string& text) {
    std::vector<uint8_t> bytes(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(text[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(text[i] >> 8);
    }
    return bytes;
}

// What capture asks, said the slow way: the text up to the first NUL, lowered through `lower`,
// A-Z folded, searched for each marker.
bool naiveSensitive(std::u16string text, const LowerCaseTable& lower) {
    for (char16_t& unit : text) {
        unit = lower[unit];
        if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + 0x20);
    }
    for (std::u16string_view marker : {u"password=", u"password:", u"api_key", u"bearer ", u"private key", u"sk-",
                                       u"ghp_", u"akia", u"secret=", u"access_token=", u"refresh_token="})
        if (text.find(marker) != std::u16string::npos) return true;
    return false;
}

TextBlockScan referenceScan(const std::u16string& block, const LowerCaseTable& lower) {
    const size_t nul = block.find(u'\0');
    return {nul == std::u16string::npos ? block.size() : nul, naiveSensitive(block.substr(0, nul), lower)};
}

const LowerCaseTable& identityLowerCase() {
    static const LowerCaseTable table = [] {
        LowerCaseTable t{};
        for (size_t u = 0; u < t.size(); ++u) t[u] = static_cast<char16_t>(u);
        return t;
    }();
    return table;
}

}  // namespace

// The block pass ends the text at its first NUL: a marker after it, or one the NUL cuts, does not
// count, and no unit but 0 ends the text (the scan packs units into bytes, where every unit from
// 0x80 up looks alike).
TEST(SensitiveText, ABlockEndsAtItsFirstNul) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    const std::u16string pad(21, u'w');
    const struct {
        const char* name;
        std::u16string block;
        size_t length;  // when not sensitive
        bool sensitive;
    } rows[] = {
        {"no NUL", u"plain words", 11, false},
        {"NUL first", std::u16string(u"\0password=", 10), 0, false},
        {"marker after the NUL", pad + std::u16string(u"\0password=x", 12), 21, false},
        {"marker cut by the NUL", pad + std::u16string(u"passw\0ord=x", 12), 26, false},
        {"marker right before the NUL", pad + std::u16string(u"Bearer \0", 8), 0, true},
        {"marker in the block after the NUL's", std::u16string(u"ab\0", 3) + pad + u"sk-", 2, false},
        {"units from 0x80 up do not end the text", u"\u0100\u8000\U0001F600\uFFFF\u00FFab" + pad, 29, false},
        {"NUL in the last unit", pad + pad + std::u16string(u"\0", 1), 42, false},
        {"Kelvin sign in a packed block", pad + u"API_\u212AEY", 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<uint8_t> bytes = bytesOf(r.block);
        const TextBlockScan scan = scanTextBlock(bytes.data(), r.block.size(), lower);
        EXPECT_EQ(scan.sensitive, r.sensitive);
        if (!r.sensitive) {
            EXPECT_EQ(scan.length, r.length);
        }
    }
}

// Against the slow form over many blocks mixing markers, their pieces, capitals, NULs and units
// the packing folds together, at every alignment.
TEST(SensitiveText, ABlockScanAgreesWithTheSlowForm) {
    const std::u16string pieces[] = {u"pass", u"word", u"=", u":", u"API", u"_", u"key", u"Bearer", u" ",
                                     u"private", u"SK", u"-", u"ghp", u"AKIA", u"secret", u"access", u"token",
                                     u"refresh", std::u16string(1, u'\0'), u"\u212A", u"\u00C9", u"\u8000",
                                     u"\u7FFF", u"\u00FF", u"\u007F", u"b", u"k", u"x", u"\r\n"};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // The portable table lowers some units from 0x80 up to markers' letters (the Kelvin sign to k);
    // the identity table, like the system mapping of some systems, lowers none.
    for (const LowerCaseTable* lower : {&portableLowerCaseTable(), &identityLowerCase()}) {
        for (int round = 0; round < 4000; ++round) {
            std::u16string block;
            const size_t count = next() % 24;
            for (size_t k = 0; k < count; ++k) block += pieces[next() % std::size(pieces)];
            SCOPED_TRACE(testing::Message() << "round " << round << (lower == &identityLowerCase() ? " identity" : ""));
            const TextBlockScan expected = referenceScan(block, *lower);
            const std::vector<uint8_t> bytes = bytesOf(block);
            const TextBlockScan scan = scanTextBlock(bytes.data(), block.size(), *lower);
            ASSERT_EQ(scan.sensitive, expected.sensitive);
            if (!expected.sensitive) {
                ASSERT_EQ(scan.length, expected.length);
            }
            // The whole text, NULs and all, as Smart Paste's lowered form would be asked.
            ASSERT_EQ(isSensitiveLoweredText(textUnitsOf(block), *lower), naiveSensitive(block, *lower));
        }
    }
}
