// Builds texts from pieces of every secret shape and of the short markers (prefixes, separators,
// runs of the right alphabets at lengths around their limits, NULs, units the lower-case table
// folds) and checks the one pass against plain scans: Smart Paste's form against the markers
// searched for in the A-Z folded text plus the shapes asked at every position, and capture's block
// pass against the same over the text before its first NUL, markers looked for through the table.
#include "base/ascii_lower.h"
#include "history/secret_shapes.h"
#include "history/sensitive_text.h"
#include "tests/support/portable_capture_services.h"
#include "tests/support/secret_samples.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define CHECK(condition)                                                       \
    do {                                                                       \
        if (!(condition)) {                                                    \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                      \
        }                                                                      \
    } while (0)

namespace {

const std::u16string kPieces[] = {
    u"xoxb-", u"xoxe.xoxp-", u"xapp-", u"hooks.slack.com/services/", u"gho_", u"ghs_", u"github_pat_", u"glpat-",
    u"glagent-", u"AKIA", u"ASIA", u"ACCA", u"AIza", u"GOCSPX-", u"ya29.", u"sk_live_", u"rk_test_", u"whsec_",
    u"sq0atp-", u"EAAA", u"hf_", u"api_org_", u"npm_", u"pypi-AgEIcHlwaS5vcmc", u"sntrys_", u"sntryu_",
    u"pscale_pw_", u"shpat_", u"dop_v1_", u"hvs.", u"dp.pt.", u"PMAK-", u"lin_api_", u"ATATT3", u"glc_", u"glsa_",
    u"dapi", u"NRAK-", u"SG.", u"AGE-SECRET-KEY-1", u"Q~", u"eyJ", u"ZXlK", u"bot", u"://", u"@", u":", u"=", u":=",
    u"=>", u"==", u"curl", u" -u ", u" --user ", u"Authorization", u": Basic ", u"token", u"Secret", u"passwd",
    u"apiKey", u"AUTH", u"_", u"-", u".", u"~", u" ", u"\t", u"\r\n", u"\"", u"'", u"(", u"/", u"0x", u"#",
    u"password=", u"Password:", u"api_KEY", u"Bearer ", u"private key", u"sk-", u"ghp_", u"secret=",
    u"access_token=", std::u16string(1, u'\0'), u"\u212A", u"\u00C9", u"\u8000", u"\uFFFF", u"\u0100"};

// Alphabets a body is drawn from, so that runs reach the lengths the shapes ask for.
const std::u16string kAlphabets[] = {
    u"0123456789",
    u"0123456789abcdef",
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567",
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-",
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=",
};


std::u16string textFrom(FuzzedDataProvider& data) {
    std::u16string text;
    while (data.remaining_bytes() > 0 && text.size() < 4096) {
        const uint8_t pick = data.ConsumeIntegral<uint8_t>();
        if (pick < 128) {
            text += kPieces[pick % std::size(kPieces)];
        } else if (pick < 224) {
            const std::u16string& alphabet = kAlphabets[pick % std::size(kAlphabets)];
            const size_t length = data.ConsumeIntegralInRange<size_t>(1, 100);
            for (size_t k = 0; k < length; ++k) text += alphabet[data.ConsumeIntegral<uint8_t>() % alphabet.size()];
        } else {
            text += data.ConsumeIntegral<char16_t>();
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::u16string text = textFrom(data);

    // Smart Paste's form: the whole text, NULs and all, markers with A-Z folded.
    const bool shapes = secretShapesIn(textUnitsOf(text)) != 0;
    CHECK(isSensitiveText(text) == (shapes || holdsMarker(asciiLower(text))));

    // Capture's block pass: the text ends at the first NUL; markers through the table, then A-Z.
    const LowerCaseTable& lower = portableLowerCaseTable();
    const std::u16string head = text.substr(0, text.find(u'\0'));
    const bool headSensitive =
        secretShapesIn(textUnitsOf(head)) != 0 || holdsMarker(asciiLower(lowerThrough(lower, head)));
    std::vector<uint8_t> block(text.size() * 2 + 2);
    if (!text.empty()) std::memcpy(block.data(), text.data(), text.size() * 2);
    const TextBlockScan scan = scanTextBlock(block.data(), text.size(), lower);
    CHECK(scan.sensitive == headSensitive);
    if (!scan.sensitive) CHECK(scan.length == head.size());
    return 0;
}
