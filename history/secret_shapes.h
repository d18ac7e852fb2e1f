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

// The units a fast scan stops at: every shape holds one of them (a token with none of its
// rarer units, such as an AWS key id of letters only, is not found). They are all ASCII.
bool isSecretShapeAnchor(char16_t unit);

// What one pass over a text has already looked at, so that a run of token units is read once
// whichever of its anchors comes first, and a curl line is read once for its command word.
struct SecretScanState {
    size_t runsReadTo = 0;
    size_t curlReadTo = 0;
    bool curlInLine = false;
};

// The shape found through the anchor at `at`, or None. A pass calls it at anchors in increasing
// order with one state; no match ever spans a NUL, so a scan that ends its text at one may ask
// about every anchor before it.
SecretShape secretShapeAround(TextUnits text, size_t at, SecretScanState& state);

// The plain form: every shape that starts or is anchored at `at`, as bits (1 << shape), with no
// state and no skipping. Over every position it finds what the pass finds; tests and the
// ordinary-text report use it.
uint64_t secretShapesAt(TextUnits text, size_t at);
uint64_t secretShapesIn(TextUnits text);
