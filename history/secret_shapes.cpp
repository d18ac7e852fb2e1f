#include "history/secret_shapes.h"

#include <algorithm>
#include <array>

namespace {

// A set of ASCII units; nothing from 0x80 up belongs to any.
struct Alphabet {
    uint64_t low = 0, high = 0;
    // One branch, taken alike for nearly every unit: runs are read unit by unit through these.
    constexpr bool has(char16_t u) const {
        const uint64_t half = u < 64 ? low : high;
        return u < 128 && ((half >> (u & 63)) & 1) != 0;
    }
};
constexpr Alphabet operator|(Alphabet a, Alphabet b) { return {a.low | b.low, a.high | b.high}; }
constexpr Alphabet range(char first, char last) {
    Alphabet a;
    for (int c = first; c <= last; ++c) (c < 64 ? a.low : a.high) |= uint64_t{1} << (c % 64);
    return a;
}
constexpr Alphabet chars(std::string_view s) {
    Alphabet a;
    for (char c : s) a = a | range(c, c);
    return a;
}

constexpr Alphabet kUpper = range('A', 'Z'), kLower = range('a', 'z'), kDigits = range('0', '9');
constexpr Alphabet kLetters = kUpper | kLower;
constexpr Alphabet kAlnum = kLetters | kDigits;
constexpr Alphabet kUpperDigits = kUpper | kDigits;
constexpr Alphabet kWordUnits = kAlnum | chars("_");  // a token starts after none of these
constexpr Alphabet kBase64Url = kAlnum | chars("_-");
constexpr Alphabet kDotted = kBase64Url | chars(".");
constexpr Alphabet kBase64 = kAlnum | chars("+/=");
constexpr Alphabet kHexLower = kDigits | range('a', 'f');
constexpr Alphabet kHex = kHexLower | range('A', 'F');
constexpr Alphabet kDashed = kAlnum | chars("-");
constexpr Alphabet kAzure = kDotted | chars("~");
// Units a token can be made of: a run of them is read whole, whichever of its anchors is met.
constexpr Alphabet kRunUnits = kAlnum | chars("_.~+/=-");
constexpr Alphabet kAnchors = kDigits | chars("_-.~:=@A");

bool isDigit(char16_t u) { return u >= u'0' && u <= u'9'; }
bool isQuote(char16_t u) { return u == u'"' || u == u'\'' || u == u'`'; }
bool isBlank(char16_t u) { return u == u' ' || u == u'\t'; }
char16_t asciiLower(char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u + 0x20) : u; }

bool unitsAre(TextUnits text, size_t at, std::u16string_view expected) {
    if (at + expected.size() > text.size) return false;
    for (size_t k = 0; k < expected.size(); ++k)
        if (text[at + k] != expected[k]) return false;
    return true;
}

// `expected` in lower case; A-Z in the text match their small letters.
bool unitsAreIgnoringCase(TextUnits text, size_t at, std::u16string_view expected) {
    if (at + expected.size() > text.size) return false;
    for (size_t k = 0; k < expected.size(); ++k)
        if (asciiLower(text[at + k]) != expected[k]) return false;
    return true;
}

// How many units from `at` belong to `alphabet`, counting no further than `limit`.
size_t countIn(TextUnits text, size_t at, Alphabet alphabet, size_t limit) {
    size_t n = 0;
    while (n < limit && at + n < text.size && alphabet.has(text[at + n])) ++n;
    return n;
}

// A body of `min` to `max` units of the alphabet; with max 0, at least `min` and whatever follows.
bool bodyFits(TextUnits text, size_t at, Alphabet alphabet, size_t min, size_t max) {
    if (max == 0) return countIn(text, at, alphabet, min) == min;
    const size_t n = countIn(text, at, alphabet, max + 1);
    return n >= min && n <= max;
}

// Vendor tokens: the prefix, then the body's alphabet and length as each vendor documents them.
struct PrefixShape {
    std::u16string_view prefix;
    SecretShape shape;
    Alphabet body;
    uint16_t min, max;  // max 0: no upper bound
};

using S = SecretShape;
constexpr PrefixShape kPrefixTable[] = {
    {u"xoxb-", S::SlackToken, kDashed, 20, 0},
    {u"xoxp-", S::SlackToken, kDashed, 20, 0},
    {u"xoxa-", S::SlackToken, kDashed, 20, 0},
    {u"xoxr-", S::SlackToken, kDashed, 20, 0},
    {u"xoxs-", S::SlackToken, kDashed, 20, 0},
    {u"xoxe-", S::SlackToken, kDashed, 20, 0},
    {u"xoxe.xoxp-", S::SlackToken, kDashed, 20, 0},
    {u"xapp-", S::SlackToken, kDashed, 20, 0},
    {u"hooks.slack.com/services/", S::SlackWebhook, kAlnum | chars("/"), 30, 0},
    {u"gho_", S::GitHubToken, kAlnum, 36, 36},
    {u"ghu_", S::GitHubToken, kAlnum, 36, 36},
    {u"ghs_", S::GitHubToken, kAlnum, 36, 36},
    {u"ghr_", S::GitHubToken, kAlnum, 36, 36},
    {u"github_pat_", S::GitHubToken, kWordUnits, 40, 0},
    {u"glpat-", S::GitLabToken, kDotted, 20, 0},
    {u"gldt-", S::GitLabToken, kDotted, 20, 0},
    {u"glrt-", S::GitLabToken, kDotted, 20, 0},
    {u"glcbt-", S::GitLabToken, kDotted, 20, 0},
    {u"glptt-", S::GitLabToken, kDotted, 20, 0},
    {u"glft-", S::GitLabToken, kDotted, 20, 0},
    {u"glimt-", S::GitLabToken, kDotted, 20, 0},
    {u"glagent-", S::GitLabToken, kDotted, 20, 0},
    {u"glsoat-", S::GitLabToken, kDotted, 20, 0},
    {u"AKIA", S::AwsKeyId, kUpperDigits, 16, 16},
    {u"ASIA", S::AwsKeyId, kUpperDigits, 16, 16},
    {u"ABIA", S::AwsKeyId, kUpperDigits, 16, 16},
    {u"ACCA", S::AwsKeyId, kUpperDigits, 16, 16},
    {u"AIza", S::GoogleKey, kBase64Url, 35, 35},
    {u"GOCSPX-", S::GoogleKey, kBase64Url, 24, 0},
    {u"ya29.", S::GoogleKey, kDotted, 30, 0},
    {u"sk_live_", S::StripeKey, kAlnum, 20, 0},
    {u"sk_test_", S::StripeKey, kAlnum, 20, 0},
    {u"rk_live_", S::StripeKey, kAlnum, 20, 0},
    {u"rk_test_", S::StripeKey, kAlnum, 20, 0},
    {u"whsec_", S::StripeKey, kBase64, 32, 0},
    {u"sq0atp-", S::SquareToken, kBase64Url, 22, 0},
    {u"sq0csp-", S::SquareToken, kBase64Url, 40, 0},
    {u"EAAA", S::SquareToken, kBase64Url, 56, 0},
    {u"hf_", S::HuggingFaceToken, kLetters, 34, 34},
    {u"api_org_", S::HuggingFaceToken, kLetters, 34, 34},
    {u"npm_", S::NpmToken, kAlnum, 36, 36},
    {u"pypi-AgEIcHlwaS5vcmc", S::PypiToken, kBase64Url, 50, 0},
    {u"sntrys_", S::SentryToken, kBase64 | chars("_"), 40, 0},
    {u"sntryu_", S::SentryToken, kHexLower, 64, 64},
    {u"pscale_tkn_", S::PlanetScaleToken, kDotted, 32, 0},
    {u"pscale_pw_", S::PlanetScaleToken, kDotted, 32, 0},
    {u"pscale_oauth_", S::PlanetScaleToken, kDotted, 32, 0},
    {u"shpat_", S::ShopifyToken, kHex, 32, 32},
    {u"shpca_", S::ShopifyToken, kHex, 32, 32},
    {u"shppa_", S::ShopifyToken, kHex, 32, 32},
    {u"shpss_", S::ShopifyToken, kHex, 32, 32},
    {u"dop_v1_", S::DigitalOceanToken, kHexLower, 64, 64},
    {u"doo_v1_", S::DigitalOceanToken, kHexLower, 64, 64},
    {u"dor_v1_", S::DigitalOceanToken, kHexLower, 64, 64},
    {u"hvs.", S::VaultToken, kBase64Url, 24, 0},
    {u"hvb.", S::VaultToken, kBase64Url, 24, 0},
    {u"dp.pt.", S::DopplerToken, kAlnum, 40, 0},
    {u"dp.st.", S::DopplerToken, kAlnum, 40, 0},
    {u"PMAK-", S::PostmanKey, kDashed, 55, 0},
    {u"lin_api_", S::LinearKey, kAlnum, 40, 40},
    {u"ATATT3", S::AtlassianToken, kBase64Url | chars("="), 100, 0},
    {u"glc_", S::GrafanaToken, kBase64, 32, 0},
    {u"glsa_", S::GrafanaToken, kWordUnits, 40, 0},
    {u"dapi", S::DatabricksToken, kHexLower, 32, 32},
    {u"NRAK-", S::NewRelicKey, kUpperDigits, 27, 27},
    {u"AGE-SECRET-KEY-1", S::AgeSecretKey, kUpperDigits, 58, 58},
};

// The table in the order of its first units, with where each first unit's prefixes begin.
constexpr size_t kPrefixCount = std::size(kPrefixTable);
constexpr auto kPrefixes = [] {
    std::array<PrefixShape, kPrefixCount> sorted{};
    std::copy(std::begin(kPrefixTable), std::end(kPrefixTable), sorted.begin());
    std::sort(sorted.begin(), sorted.end(),
                     [](const PrefixShape& a, const PrefixShape& b) { return a.prefix[0] < b.prefix[0]; });
    return sorted;
}();
constexpr auto kPrefixBegin = [] {
    std::array<uint8_t, 129> begin{};
    size_t p = 0;
    for (size_t u = 0; u < 128; ++u) {
        begin[u] = static_cast<uint8_t>(p);
        while (p < kPrefixCount && kPrefixes[p].prefix[0] == u) ++p;
    }
    begin[128] = static_cast<uint8_t>(p);
    return begin;
}();
static_assert(kPrefixCount < 256);

// JSON Web Token: two base64url parts of at least ten units each starting "eyJ" (an encoded
// "{"), each followed by a dot; the signature after the second dot may be empty. Fed one unit
// at a time, so the same test reads a token written out and one decoded from base64.
struct JwtMatcher {
    enum : int { Failed = -1, Going = 0, Matched = 1 };
    int step = 0;  // 0..2 and 4..6: the units of "eyJ"; 3 and 7: a part
    size_t partLength = 0;

    int feed(char16_t u) {
        static constexpr char16_t kOpen[] = u"eyJ";
        if (step % 4 < 3) {
            if (u != kOpen[step % 4]) return Failed;
            ++step;
            partLength = step % 4 == 3 ? 3 : partLength;
            return Going;
        }
        if (kBase64Url.has(u)) {
            ++partLength;
            return Going;
        }
        if (u != u'.' || partLength < 10) return Failed;
        if (step == 7) return Matched;
        step = 4;
        return Going;
    }
};

constexpr size_t kJwtReadLimit = 8192;

bool jwtAt(TextUnits text, size_t at) {
    JwtMatcher jwt;
    for (size_t i = at; i < text.size && i - at < kJwtReadLimit; ++i) {
        const int state = jwt.feed(text[i]);
        if (state != JwtMatcher::Going) return state == JwtMatcher::Matched;
    }
    return false;
}

int base64Value(char16_t u) {
    if (u >= u'A' && u <= u'Z') return u - u'A';
    if (u >= u'a' && u <= u'z') return u - u'a' + 26;
    if (isDigit(u)) return u - u'0' + 52;
    if (u == u'+' || u == u'-') return 62;
    if (u == u'/' || u == u'_') return 63;
    return -1;
}

// A JSON Web Token base64-encoded once more (it then starts "ZXlK"), as the base64 tool writes
// it, line breaks included.
bool encodedJwtAt(TextUnits text, size_t at) {
    JwtMatcher jwt;
    uint32_t bits = 0;
    int held = 0;
    for (size_t i = at; i < text.size && i - at < kJwtReadLimit; ++i) {
        const char16_t u = text[i];
        if (u == u'\r' || u == u'\n') continue;
        const int value = base64Value(u);
        if (value < 0) return false;
        bits = (bits << 6) | uint32_t(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            const int state = jwt.feed(char16_t((bits >> held) & 0xFF));
            if (state != JwtMatcher::Going) return state == JwtMatcher::Matched;
        }
    }
    return false;
}

// SendGrid: "SG.", 22 base64url units, a dot, 43 more.
bool sendGridAt(TextUnits text, size_t at) {
    if (!unitsAre(text, at, u"SG.")) return false;
    const size_t first = at + 3;
    if (countIn(text, first, kBase64Url, 23) != 22 || first + 22 >= text.size || text[first + 22] != u'.') return false;
    return countIn(text, first + 23, kBase64Url, 44) == 43;
}

// A token starting at `at`, where a token may start (a letter or digit after no word unit).
SecretShape tokenShapeAt(TextUnits text, size_t at) {
    const char16_t first = text[at];
    if (first >= 128) return SecretShape::None;
    for (size_t p = kPrefixBegin[first]; p < kPrefixBegin[first + 1u]; ++p) {
        const PrefixShape& shape = kPrefixes[p];
        if (unitsAre(text, at, shape.prefix) &&
            bodyFits(text, at + shape.prefix.size(), shape.body, shape.min, shape.max))
            return shape.shape;
    }
    if (first == u'e' && jwtAt(text, at)) return SecretShape::JsonWebToken;
    if (first == u'Z' && unitsAre(text, at, u"ZXlK") && encodedJwtAt(text, at)) return SecretShape::EncodedJsonWebToken;
    if (first == u'S' && sendGridAt(text, at)) return SecretShape::SendGridKey;
    return SecretShape::None;
}

bool tokenMayStartAt(TextUnits text, size_t at) {
    return kAlnum.has(text[at]) && (at == 0 || !kWordUnits.has(text[at - 1]));
}

// Telegram bot token, at its colon: 8 to 10 digits (after no word unit, or after "bot" as in the
// API's URLs), then 35 base64url units.
bool telegramAt(TextUnits text, size_t colon) {
    size_t start = colon;
    while (start > 0 && colon - start < 11 && isDigit(text[start - 1])) --start;
    const size_t digits = colon - start;
    if (digits < 8 || digits > 10) return false;
    const bool afterBot = start >= 3 && unitsAre(text, start - 3, u"bot") && (start == 3 || !kAlnum.has(text[start - 4]));
    if (start > 0 && kWordUnits.has(text[start - 1]) && !afterBot) return false;
    return bodyFits(text, colon + 1, kBase64Url, 35, 35);
}

// Azure AD client secret, at its "~": three units, a digit, "Q~", then 31 to 34 units.
bool azureAt(TextUnits text, size_t tilde) {
    if (tilde < 5 || text[tilde - 1] != u'Q' || !isDigit(text[tilde - 2])) return false;
    for (size_t k = 3; k <= 5; ++k)
        if (!kAzure.has(text[tilde - k])) return false;
    if (tilde > 5 && kAzure.has(text[tilde - 6])) return false;
    return bodyFits(text, tilde + 1, kAzure, 31, 34);
}

// A URL with a password, at the "@" ending its user part: "scheme://user:password@", the
// password not empty.
bool urlPasswordAt(TextUnits text, size_t at) {
    constexpr size_t kUserInfoLimit = 512;
    size_t start = at;
    while (start > 0) {
        const char16_t u = text[start - 1];
        if (u <= u' ' || u == u'/' || u == u'?' || u == u'#' || u == u'@' || isQuote(u) || u == u'<' || u == u'>' ||
            u == u'\\')
            break;
        if (at - start >= kUserInfoLimit) return false;
        --start;
    }
    if (start < 4 || !unitsAre(text, start - 3, u"://") || !kAlnum.has(text[start - 4])) return false;
    for (size_t i = start; i < at; ++i)
        if (text[i] == u':') return i + 1 < at;
    return false;
}

// "Authorization: Basic " and base64, at the colon; any case, the name and value may be quoted.
bool basicAuthorizationAt(TextUnits text, size_t colon) {
    size_t nameEnd = colon;
    if (nameEnd > 0 && isQuote(text[nameEnd - 1])) --nameEnd;
    constexpr std::u16string_view kName = u"authorization";
    if (nameEnd < kName.size() || !unitsAreIgnoringCase(text, nameEnd - kName.size(), kName)) return false;
    if (nameEnd > kName.size() && kAlnum.has(text[nameEnd - kName.size() - 1])) return false;
    size_t i = colon + 1;
    for (size_t k = 0; k < 8 && i < text.size && isBlank(text[i]); ++k) ++i;
    if (i < text.size && isQuote(text[i])) ++i;
    if (!unitsAreIgnoringCase(text, i, u"basic")) return false;
    i += 5;
    const size_t blanks = countIn(text, i, chars(" \t"), 8);
    if (blanks == 0) return false;
    return countIn(text, i + blanks, kAlnum | chars("+/"), 8) == 8;
}

bool curlWordEndsAt(TextUnits text, size_t last) {
    return last >= 3 && unitsAre(text, last - 3, u"curl") && (last == 3 || !kAlnum.has(text[last - 4])) &&
           last + 1 < text.size && !kAlnum.has(text[last + 1]);
}

// curl's "-u user:password" or "--user user:password" (or "--user=..."), at the dash after a
// blank, the password not empty; whether "curl" came before it in the line is asked apart.
bool curlCredentialsAt(TextUnits text, size_t dash) {
    if (dash == 0 || !isBlank(text[dash - 1])) return false;
    size_t i;
    if (unitsAre(text, dash + 1, u"u")) {
        i = dash + 2;
    } else if (unitsAre(text, dash + 1, u"-user")) {
        i = dash + 6;
        if (i < text.size && text[i] == u'=') ++i;
    } else {
        return false;
    }
    for (size_t k = 0; k < 8 && i < text.size && isBlank(text[i]); ++k) ++i;
    if (i < text.size && isQuote(text[i])) ++i;
    constexpr size_t kUserLimit = 256;
    const size_t userStart = i;
    while (i < text.size && text[i] != u':') {
        if (text[i] <= u' ' || isQuote(text[i]) || i - userStart >= kUserLimit) return false;
        ++i;
    }
    return i + 1 < text.size && text[i + 1] > u' ' && !isQuote(text[i + 1]);
}

bool curlEarlierInLine(TextUnits text, size_t dash) {
    for (size_t last = dash - 1; last-- > 0;) {
        const char16_t u = text[last];
        if (u == u'\n' || u == u'\r') return false;
        if (curlWordEndsAt(text, last)) return true;
    }
    return false;
}

// Whether a config key names a secret. Its words are split at "_", "-", "." and changes of case
// (apiKey, APIKey) and compared in small letters: a word that is a name (secret, token, password,
// passwd, pwd, auth, credential, apikey...) or ends in one of the longer ones (dbpassword,
// accesstoken), or the pairs api key, access key, private key. The words are read in place.
struct Word {
    TextUnits text;
    size_t start = 0, end = 0;

    size_t size() const { return end - start; }
    bool is(std::u16string_view name) const { return size() == name.size() && unitsAreIgnoringCase(text, start, name); }
    bool endsWith(std::u16string_view name) const {
        return size() >= name.size() && unitsAreIgnoringCase(text, end - name.size(), name);
    }
    // The name at the end, or the name and a plural "s".
    bool endsWithName(std::u16string_view name) const {
        if (endsWith(name)) return true;
        return size() > name.size() && asciiLower(text[end - 1]) == u's' &&
               unitsAreIgnoringCase(text, end - 1 - name.size(), name);
    }
};

// Keys are many and mostly ordinary: the names are told apart by their last letter first.
bool wordNamesSecret(const Word& word, const Word& previous) {
    if (word.size() < 3) return false;
    char16_t last = asciiLower(word.text[word.end - 1]);
    if (last == u's') last = asciiLower(word.text[word.end - 2]);
    switch (last) {
    case u'n': return word.endsWithName(u"token");
    case u't': return word.endsWithName(u"secret");
    case u'd': return word.endsWithName(u"password") || word.endsWithName(u"passwd") || word.is(u"pwd");
    case u'l': return word.endsWithName(u"credential");
    case u'h': return word.is(u"auth");
    case u'y':
        if (word.endsWithName(u"apikey") || word.endsWithName(u"accesskey") || word.endsWithName(u"privatekey"))
            return true;
        return (word.is(u"key") || word.is(u"keys")) &&
               (previous.is(u"api") || previous.is(u"access") || previous.is(u"private"));
    default: return false;
    }
}

bool isUpper(char16_t u) { return u >= u'A' && u <= u'Z'; }
bool isSmall(char16_t u) { return u >= u'a' && u <= u'z'; }

bool keyNamesSecret(TextUnits text, size_t start, size_t end) {
    Word previous{text, start, start};
    Word word{text, start, start};
    for (size_t i = start; i <= end; ++i) {
        bool boundary = i == end;
        size_t next = i;  // where the next word starts
        if (!boundary) {
            const char16_t u = text[i];
            if (u == u'_' || u == u'-' || u == u'.') {
                boundary = true;
                next = i + 1;
            } else if (isUpper(u) && i > start) {
                const char16_t before = text[i - 1];
                boundary = isSmall(before) || isDigit(before) ||
                           (isUpper(before) && i + 1 < end && isSmall(text[i + 1]));
            }
        }
        if (!boundary) continue;
        word.end = i;
        if (word.size() > 0) {
            if (wordNamesSecret(word, previous)) return true;
            previous = word;
        }
        word.start = next;
    }
    return false;
}

bool isKeyUnit(char16_t u) { return kDotted.has(u); }

// Units a config value may hold; a value ends at a blank, line break, quote, "," ";" ")" "]" "}"
// or the end of the text, and any other unit (an opening bracket, anything beyond ASCII) makes
// it no value at all.
bool isValueUnit(char16_t u) {
    return u > u' ' && u < 0x7F && !isQuote(u) && u != u',' && u != u';' && u != u'(' && u != u')' && u != u'[' &&
           u != u']' && u != u'{' && u != u'}' && u != u'<' && u != u'>';
}
bool endsValue(char16_t u) {
    return u <= u' ' || isQuote(u) || u == u',' || u == u';' || u == u')' || u == u']' || u == u'}';
}

// Nothing but blanks, then the end of the line, a comment or a closing bracket or quote, after a
// value: "password: correct horse battery" has spaces in it.
bool valueStandsAlone(TextUnits text, size_t end) {
    size_t i = end;
    if (i < text.size && isQuote(text[i])) ++i;
    const size_t blanks = countIn(text, i, chars(" \t"), 256);
    if (blanks == 0 && i == end) return true;  // ended by "," ";" or a bracket
    i += blanks;
    if (i >= text.size) return true;
    const char16_t u = text[i];
    return u < u' ' || u == u'#' || u == u',' || u == u';' || u == u')' || u == u']' || u == u'}' ||
           unitsAre(text, i, u"//");
}

// A line whose key names a secret, at its "=" or ":" (also ":=" and "=>"): the value after it,
// quoted or not, is at least 8 units long, has no blanks, holds letters and digits, and is no
// call, path, placeholder, URL or hexadecimal number. Values are read up to 256 units.
bool secretAssignmentAt(TextUnits text, size_t at) {
    const char16_t separator = text[at];
    const char16_t next = at + 1 < text.size ? text[at + 1] : u'\0';
    const char16_t before = at > 0 ? text[at - 1] : u'\0';
    size_t keyEnd = at, valueStart = at + 1;
    if (separator == u':') {
        if (next == u'=' || next == u':' || before == u':') return false;
    } else {
        if (next == u'=') return false;
        if (before == u':') {
            keyEnd = at - 1;
        } else if (before == u'=' || before == u'!' || before == u'<' || before == u'>' || before == u'+' ||
                   before == u'-' || before == u'*' || before == u'/' || before == u'%' || before == u'&' ||
                   before == u'|' || before == u'^' || before == u'~') {
            return false;
        }
        if (next == u'>') valueStart = at + 2;
    }
    // Most separators in program text and config files come before no secret-like value, and
    // its first units tell so sooner than the key's words: those are looked at first, the key's
    // words next and the rest of the value last.
    size_t i = valueStart;
    for (size_t n = 0; n < 8 && i < text.size && isBlank(text[i]); ++n) ++i;
    if (i < text.size && isQuote(text[i])) ++i;
    const size_t start = i;
    if (start >= text.size) return false;
    const char16_t first = text[start];
    if (first == u'/' || first == u'$' || first == u'%' || first == u'~' || first == u'.' || first == u'#') return false;
    constexpr size_t kShortestValue = 8;
    while (i < text.size && i - start < kShortestValue && isValueUnit(text[i])) ++i;
    if (i - start < kShortestValue) return false;

    size_t k = keyEnd;
    for (size_t n = 0; n < 4 && k > 0 && isBlank(text[k - 1]); ++n) --k;
    if (k > 0 && isQuote(text[k - 1])) --k;
    const size_t nameEnd = k;
    constexpr size_t kKeyLimit = 64;
    while (k > 0 && nameEnd - k < kKeyLimit && isKeyUnit(text[k - 1])) --k;
    if (k == nameEnd || !keyNamesSecret(text, k, nameEnd)) return false;

    constexpr size_t kValueLimit = 256;
    bool letter = false, digit = false;
    i = start;
    while (i < text.size && i - start < kValueLimit && isValueUnit(text[i])) {
        letter |= kLetters.has(text[i]);
        digit |= isDigit(text[i]);
        ++i;
    }
    const size_t length = i - start;
    if (!letter || !digit) return false;
    if (length < kValueLimit && i < text.size && !endsValue(text[i])) return false;
    if (length < kValueLimit && !valueStandsAlone(text, i)) return false;
    for (size_t j = start; j + 3 <= i; ++j)
        if (unitsAre(text, j, u"://")) return false;
    if (unitsAreIgnoringCase(text, start, u"0x")) {
        const size_t hex = countIn(text, start + 2, kHex, length);
        const size_t suffix = countIn(text, start + 2 + hex, chars("uUlL"), length);
        if (2 + hex + suffix == length) return false;
    }
    return true;
}

// Tokens are looked for in runs of token units at least this long (the shortest shape, an AWS key
// id, has 20 units) that hold an anchor.
constexpr size_t kShortestToken = 20;

bool runIsSearched(TextUnits text, size_t at) {
    size_t start = at, end = at;
    while (start > 0 && kRunUnits.has(text[start - 1])) --start;
    while (end < text.size && kRunUnits.has(text[end])) ++end;
    if (end - start < kShortestToken) return false;
    for (size_t i = start; i < end; ++i)
        if (kAnchors.has(text[i])) return true;
    return false;
}

uint64_t bit(SecretShape shape) { return uint64_t{1} << static_cast<unsigned>(shape); }

}  // namespace

std::string_view secretShapeName(SecretShape shape) {
    static constexpr std::string_view kNames[] = {
        "none",           "Slack token",          "Slack webhook",        "GitHub token",
        "GitLab token",   "AWS key id",           "Google key or token",  "Stripe key",
        "Square token",   "Hugging Face token",   "npm token",            "PyPI token",
        "Sentry token",   "PlanetScale token",    "Shopify token",        "DigitalOcean token",
        "Vault token",    "Doppler token",        "Postman key",          "Linear key",
        "Atlassian token", "Grafana token",       "Databricks token",     "New Relic key",
        "SendGrid key",   "Telegram bot token",   "age secret key",       "Azure client secret",
        "JSON Web Token", "encoded JSON Web Token", "URL password",       "Basic authorization",
        "curl credentials", "secret assignment",
    };
    static_assert(std::size(kNames) == kSecretShapeCount);
    const size_t index = static_cast<size_t>(shape);
    return index < kSecretShapeCount ? kNames[index] : "none";
}

static_assert(kAnchors.low == kSecretShapeAnchorsLow && kAnchors.high == kSecretShapeAnchorsHigh);

SecretShape secretShapeAround(TextUnits text, size_t at, SecretScanState& state) {
    const char16_t unit = text[at];
    switch (unit) {
    case u'@':
        return urlPasswordAt(text, at) ? SecretShape::UrlPassword : SecretShape::None;
    case u':':
        if (telegramAt(text, at)) return SecretShape::TelegramBotToken;
        if (basicAuthorizationAt(text, at)) return SecretShape::BasicAuthorization;
        return secretAssignmentAt(text, at) ? SecretShape::SecretAssignment : SecretShape::None;
    case u'=':
        if (secretAssignmentAt(text, at)) return SecretShape::SecretAssignment;
        break;
    case u'~':
        if (azureAt(text, at)) return SecretShape::AzureClientSecret;
        break;
    case u'-':
        if (curlCredentialsAt(text, at)) {
            // The line is read once, however many options it holds, from where the last look ended.
            for (size_t last = std::max(state.curlReadTo, size_t{1}) - 1; last + 1 < at; ++last) {
                if (text[last] == u'\n' || text[last] == u'\r') state.curlInLine = false;
                else if (curlWordEndsAt(text, last)) state.curlInLine = true;
            }
            state.curlReadTo = at;
            if (state.curlInLine) return SecretShape::CurlUser;
        }
        break;
    default:
        break;
    }
    if (!kRunUnits.has(unit) || at < state.runsReadTo) return SecretShape::None;
    // The whole run, read once: later anchors in it are passed over.
    size_t start = at, end = at;
    while (start > state.runsReadTo && kRunUnits.has(text[start - 1])) --start;
    while (end < text.size && kRunUnits.has(text[end])) ++end;
    state.runsReadTo = end;
    if (end - start < kShortestToken) return SecretShape::None;
    for (size_t i = start; i < end; ++i) {
        if (!tokenMayStartAt(text, i)) continue;
        const SecretShape shape = tokenShapeAt(text, i);
        if (shape != SecretShape::None) return shape;
    }
    return SecretShape::None;
}

uint64_t secretShapesAt(TextUnits text, size_t at) {
    uint64_t shapes = 0;
    if (tokenMayStartAt(text, at) && runIsSearched(text, at)) shapes |= bit(tokenShapeAt(text, at));
    switch (text[at]) {
    case u'@':
        if (urlPasswordAt(text, at)) shapes |= bit(SecretShape::UrlPassword);
        break;
    case u':':
        if (telegramAt(text, at)) shapes |= bit(SecretShape::TelegramBotToken);
        if (basicAuthorizationAt(text, at)) shapes |= bit(SecretShape::BasicAuthorization);
        if (secretAssignmentAt(text, at)) shapes |= bit(SecretShape::SecretAssignment);
        break;
    case u'=':
        if (secretAssignmentAt(text, at)) shapes |= bit(SecretShape::SecretAssignment);
        break;
    case u'~':
        if (azureAt(text, at)) shapes |= bit(SecretShape::AzureClientSecret);
        break;
    case u'-':
        if (curlCredentialsAt(text, at) && curlEarlierInLine(text, at)) shapes |= bit(SecretShape::CurlUser);
        break;
    default:
        break;
    }
    return shapes & ~bit(SecretShape::None);
}

uint64_t secretShapesIn(TextUnits text) {
    uint64_t shapes = 0;
    for (size_t i = 0; i < text.size; ++i) shapes |= secretShapesAt(text, i);
    return shapes;
}
