#pragma once
// Secrets recognised by their shape in the text as copied, case and all: vendor tokens (a fixed
// prefix followed by the right alphabet and length), JSON Web Tokens, passwords inside URLs,
// Basic authorization headers, curl's -u credentials and config lines whose key names a secret.
// The short markers of the sensitive-text test are its own; these are the longer looks that keep
// ordinary words and identifiers out.
#include "history/text_units.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

enum class SecretShape : uint8_t {
    None,
    SlackToken,
    SlackWebhook,
    GitHubToken,
    GitLabToken,
    AwsKeyId,
    GoogleKey,
    StripeKey,
    SquareToken,
    HuggingFaceToken,
    NpmToken,
    PypiToken,
    SentryToken,
    PlanetScaleToken,
    ShopifyToken,
    DigitalOceanToken,
    VaultToken,
    DopplerToken,
    PostmanKey,
    LinearKey,
    AtlassianToken,
    GrafanaToken,
    DatabricksToken,
    NewRelicKey,
    SendGridKey,
    TelegramBotToken,
    AgeSecretKey,
    AzureClientSecret,
    JsonWebToken,
    EncodedJsonWebToken,
    UrlPassword,
    BasicAuthorization,
    CurlUser,
    SecretAssignment,
    Count
};

constexpr size_t kSecretShapeCount = static_cast<size_t>(SecretShape::Count);
std::string_view secretShapeName(SecretShape shape);

// The units a fast scan stops at: the digits, "_", "-", ".", "~", ":", "=", "@" and "A". A token
// counts only in a run of token units that holds one of them, which a token without digits
// (a Square "EAAA" token of letters only, say) may lack. They are all ASCII.
constexpr uint64_t kSecretShapeAnchorsLow = 0x27FF600000000000, kSecretShapeAnchorsHigh = 0x4000000080000003;
inline bool isSecretShapeAnchor(char16_t unit) {
    return unit < 64 ? ((kSecretShapeAnchorsLow >> unit) & 1) != 0
                     : unit < 128 && ((kSecretShapeAnchorsHigh >> (unit - 64)) & 1) != 0;
}

// What one pass over a text has already looked at, so that a run of token units is read once
// whichever of its anchors comes first, and a curl line is read once for its command word.
struct SecretScanState {
    size_t runsReadTo = 0;
    size_t curlReadTo = 0;
    bool curlInLine = false;
};

// Whether the anchor at `at` may show anything new: the digits, "_", "." and "A" only lead to the
// run of token units they are in, so once that run is read they need no call.
inline bool secretShapeMayBeAround(char16_t unit, size_t at, const SecretScanState& state) {
    return at >= state.runsReadTo || unit == u'=' || unit == u'-' || unit == u'~' || unit == u':' || unit == u'@';
}

// The shape found through the anchor at `at`, or None. A pass calls it at anchors in increasing
// order with one state; no match ever spans a NUL, so a scan that ends its text at one may ask
// about every anchor before it.
SecretShape secretShapeAround(TextUnits text, size_t at, SecretScanState& state);

// The plain form: every shape that starts or is anchored at `at`, as bits (1 << shape), with no
// state and no skipping. Over every position it finds what the pass finds; tests and the
// ordinary-text report use it.
uint64_t secretShapesAt(TextUnits text, size_t at);
uint64_t secretShapesIn(TextUnits text);
