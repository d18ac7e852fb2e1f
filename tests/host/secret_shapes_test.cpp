// Secrets recognised by shape. Every sample here is made up: a pattern repeated to the length the
// format has, never a real key.
#include "history/secret_shapes.h"
#include "history/sensitive_text.h"

#include "base/ascii_lower.h"

#include "tests/support/portable_capture_services.h"
#include "tests/support/secret_samples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {


std::string printable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text.substr(0, 90)) out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    return out;
}


struct ShapeRow {
    std::u16string text;
    SecretShape shape;  // None: must not be found
};

// Each row through the plain scan (which shape) and through both callers' forms, also inside a
// longer text. A near miss of the shapes may still hold a short marker ("disk-utils" holds
// "sk-"), which keeps it out as before.
void expectShapes(const std::vector<ShapeRow>& rows) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    for (const ShapeRow& r : rows) {
        SCOPED_TRACE(printable(r.text));
        const uint64_t found = secretShapesIn(textUnitsOf(r.text));
        if (r.shape == SecretShape::None) {
            EXPECT_EQ(found, 0u) << "found shape bits " << found;
        } else {
            EXPECT_NE(found & (uint64_t{1} << static_cast<unsigned>(r.shape)), 0u)
                << "wanted " << secretShapeName(r.shape) << ", found bits " << found;
        }
        const bool sensitive = r.shape != SecretShape::None || holdsMarker(r.text);
        EXPECT_EQ(isSensitiveText(r.text), sensitive);
        EXPECT_EQ(isSensitiveLoweredText(textUnitsOf(r.text), lower), sensitive);
        const std::u16string framed = u"Here it is:\r\n" + r.text + u"\r\nThanks, Ann";
        EXPECT_EQ(isSensitiveText(framed), sensitive);
    }
}

const std::u16string kJwt = u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiJtYWRlLXVwIn0.c2lnbmF0dXJlLW1hZGUtdXA";

std::u16string base64(const std::u16string& ascii, size_t wrap) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::u16string out;
    size_t i = 0, column = 0;
    auto put = [&](char16_t c) {
        if (wrap && column == wrap) {
            out += u'\n';
            column = 0;
        }
        out += c;
        ++column;
    };
    for (; i + 2 < ascii.size() + 2; i += 3) {
        const uint32_t a = ascii[i], b = i + 1 < ascii.size() ? ascii[i + 1] : 0, c = i + 2 < ascii.size() ? ascii[i + 2] : 0;
        const uint32_t v = a << 16 | b << 8 | c;
        put(kDigits[v >> 18 & 63]);
        put(kDigits[v >> 12 & 63]);
        put(i + 1 < ascii.size() ? kDigits[v >> 6 & 63] : '=');
        put(i + 2 < ascii.size() ? kDigits[v & 63] : '=');
    }
    return out;
}

// No unit lowers to another: the markers are then looked for with A-Z folded only, as the plain
// form here does.
const LowerCaseTable& identityTable() {
    static const LowerCaseTable table = [] {
        LowerCaseTable t{};
        for (size_t u = 0; u < t.size(); ++u) t[u] = static_cast<char16_t>(u);
        return t;
    }();
    return table;
}

}  // namespace

TEST(SecretShapes, SlackGitHubAndGitLabTokens) {
    using S = SecretShape;
    expectShapes({
        {u"xoxb-1234567890-1234567890123-" + cycle(u"aB3dE6", 24), S::SlackToken},
        {u"xoxp-1234567890-1234567890-1234567890123-" + cycle(u"0f9e8d7c", 32), S::SlackToken},
        {u"xoxa-2-" + cycle(u"Ab12-", 40), S::SlackToken},
        {u"xoxr-" + cycle(u"Ab12-", 40), S::SlackToken},
        {u"xoxs-" + cycle(u"Ab12-", 40), S::SlackToken},
        {u"xoxe-1-" + cycle(u"My0yLTEy", 60), S::SlackToken},
        {u"xoxe.xoxp-1-" + cycle(u"Mi0yLTEy", 60), S::SlackToken},
        {u"xapp-1-A0123456789-1234567890123-" + cycle(u"0a1b2c3d", 64), S::SlackToken},
        {u"https://hooks.slack.com/services/T00000000/B00000000/" + cycle(u"XxYy12", 24), S::SlackWebhook},
        {u"gho_" + cycle(u"Ab3Xy9", 36), S::GitHubToken},
        {u"ghu_" + cycle(u"Ab3Xy9", 36), S::GitHubToken},
        {u"ghs_" + cycle(u"Ab3Xy9", 36), S::GitHubToken},
        {u"ghr_" + cycle(u"Ab3Xy9", 36), S::GitHubToken},
        {u"github_pat_" + cycle(u"11ABCDEFG", 22) + u"_" + cycle(u"x9Y8z7", 59), S::GitHubToken},
        {u"glpat-" + cycle(u"aB3-x_", 20), S::GitLabToken},
        {u"gldt-" + cycle(u"aB3x", 20), S::GitLabToken},
        {u"glrt-" + cycle(u"aB3x", 20), S::GitLabToken},
        {u"glcbt-64_" + cycle(u"aB3x", 20), S::GitLabToken},
        {u"glptt-" + cycle(u"0a1b2c", 40), S::GitLabToken},
        {u"glft-" + cycle(u"aB3x", 20), S::GitLabToken},
        {u"glimt-" + cycle(u"aB3x", 25), S::GitLabToken},
        {u"glagent-" + cycle(u"aB3x", 50), S::GitLabToken},
        {u"glsoat-" + cycle(u"aB3x", 20), S::GitLabToken},
        // Near misses: too short, one unit too many for a fixed length, inside a word, wrong case.
        {u"xoxb-1234-5678", S::None},
        {u"gho_" + cycle(u"Ab3Xy9", 35), S::None},
        {u"ghs_" + cycle(u"Ab3Xy9", 37), S::None},
        {u"mygho_" + cycle(u"Ab3Xy9", 36), S::None},
        {u"GLPAT-" + cycle(u"aB3-x_", 20), S::None},
        {u"glpat-short-1", S::None},
        {u"disk-utils", S::None},
    });
}

TEST(SecretShapes, CloudAndPaymentKeys) {
    using S = SecretShape;
    expectShapes({
        {u"ASIAQ3EXAMPLE7ZTESTK", S::AwsKeyId},
        {u"ABIAQ3EXAMPLE7ZTESTK", S::AwsKeyId},
        {u"ACCAQ3EXAMPLE7ZTESTK", S::AwsKeyId},
        {u"key id ASIAQ3EXAMPLE7ZTESTK.", S::AwsKeyId},
        {u"AIza" + cycle(u"Sy9x-_Qz", 35), S::GoogleKey},
        {u"GOCSPX-" + cycle(u"Ab1_-Cd2", 28), S::GoogleKey},
        {u"ya29." + cycle(u"a0AfB_x-9", 120), S::GoogleKey},
        {u"sk_live_" + cycle(u"51Hx9Q", 24), S::StripeKey},
        {u"sk_test_" + cycle(u"51Hx9Q", 99), S::StripeKey},
        {u"rk_live_" + cycle(u"51Hx9Q", 24), S::StripeKey},
        {u"rk_test_" + cycle(u"51Hx9Q", 24), S::StripeKey},
        {u"whsec_" + cycle(u"Mf9+Qx/2", 32), S::StripeKey},
        {u"sq0atp-" + cycle(u"Ab1_-Cd2", 22), S::SquareToken},
        {u"sq0csp-" + cycle(u"Ab1_-Cd2", 43), S::SquareToken},
        {u"EAAA" + cycle(u"l9Ux-Kq_", 60), S::SquareToken},
        // A 16-unit identifier, the AWS prefixes short or long, and each shape in small letters.
        {u"ABIAFIXEDBUFFER1", S::None},
        {u"ASIAQ3EXAMPLE7ZTES", S::None},
        {u"ASIAQ3EXAMPLE7ZTESTKX", S::None},
        {u"asiaq3example7ztestk", S::None},
        {u"aiza" + cycle(u"sy9x-_qz", 35), S::None},
        {u"AIza" + cycle(u"Sy9x-_Qz", 34), S::None},
        {u"SHF_GROUP", S::None},
        {u"sk_live_", S::None},
        {u"eaaa" + cycle(u"l9ux-kq_", 60), S::None},
    });
}

TEST(SecretShapes, PackageAndServiceTokens) {
    using S = SecretShape;
    expectShapes({
        {u"hf_" + cycle(u"QwErTy", 34), S::HuggingFaceToken},
        {u"api_org_" + cycle(u"QwErTy", 34), S::HuggingFaceToken},
        {u"npm_" + cycle(u"a1B2c3", 36), S::NpmToken},
        {u"pypi-AgEIcHlwaS5vcmc" + cycle(u"CJDk3Y2Y4", 150), S::PypiToken},
        {u"sntrys_eyJpYXQiOjE3MDAwMDAwMDB9_" + cycle(u"x9Y+8z/7", 43), S::SentryToken},
        {u"sntryu_" + cycle(u"0a1b2c3d", 64), S::SentryToken},
        {u"pscale_tkn_" + cycle(u"Ab1_x", 43), S::PlanetScaleToken},
        {u"pscale_pw_" + cycle(u"Ab1_x", 43), S::PlanetScaleToken},
        {u"pscale_oauth_" + cycle(u"Ab1_x", 43), S::PlanetScaleToken},
        {u"shpat_" + cycle(u"0a1b2c3d", 32), S::ShopifyToken},
        {u"shpca_" + cycle(u"0a1b2c3d", 32), S::ShopifyToken},
        {u"shppa_" + cycle(u"0a1b2c3d", 32), S::ShopifyToken},
        {u"shpss_" + cycle(u"0a1b2c3d", 32), S::ShopifyToken},
        {u"dop_v1_" + cycle(u"0a1b2c3d", 64), S::DigitalOceanToken},
        {u"doo_v1_" + cycle(u"0a1b2c3d", 64), S::DigitalOceanToken},
        {u"dor_v1_" + cycle(u"0a1b2c3d", 64), S::DigitalOceanToken},
        {u"hvs." + cycle(u"CAESIx9_", 90), S::VaultToken},
        {u"hvb." + cycle(u"AAAAAQx9", 138), S::VaultToken},
        {u"dp.pt." + cycle(u"aB3dE6", 43), S::DopplerToken},
        {u"PMAK-" + cycle(u"0a1b2c", 24) + u"-" + cycle(u"3d4e5f", 34), S::PostmanKey},
        {u"lin_api_" + cycle(u"aB3dE6", 40), S::LinearKey},
        {u"ATATT3xFfGF0" + cycle(u"Ab1_x-Z9", 180) + u"=0A1B2C3D", S::AtlassianToken},
        {u"glc_" + cycle(u"eyJvIjoiMTIz", 60), S::GrafanaToken},
        {u"glsa_" + cycle(u"aB3dE6", 32) + u"_" + cycle(u"0a1b", 8), S::GrafanaToken},
        {u"dapi" + cycle(u"0a1b2c3d", 32), S::DatabricksToken},
        {u"dapi" + cycle(u"0a1b2c3d", 32) + u"-2", S::DatabricksToken},
        {u"NRAK-" + cycle(u"AB12CD34", 27), S::NewRelicKey},
        {u"SG." + cycle(u"aB3_-x", 22) + u"." + cycle(u"Zy9-_w", 43), S::SendGridKey},
        {u"123456789:" + cycle(u"AAF-x_9Q", 35), S::TelegramBotToken},
        {u"https://api.telegram.org/bot123456789:" + cycle(u"AAF-x_9Q", 35) + u"/getMe", S::TelegramBotToken},
        {u"AGE-SECRET-KEY-1" + cycle(u"QPZRY9X8GF2TVDW0", 58), S::AgeSecretKey},
        {u"abc8Q~" + cycle(u"xY_7.-kz", 34), S::AzureClientSecret},
        {u"a.c8Q~" + cycle(u"xY_7.-kz", 31), S::AzureClientSecret},
        // Near misses.
        {u"hf_" + cycle(u"QwErTy", 33) + u"1", S::None},
        {u"chf_" + cycle(u"QwErTy", 34), S::None},
        {u"dapi" + cycle(u"0a1b2c3d", 31), S::None},
        {u"dapi" + cycle(u"0A1B2C3D", 32), S::None},
        {u"SG.abc.def", S::None},
        {u"12345:" + cycle(u"AAF-x_9Q", 35), S::None},
        {u"abc8Q~" + cycle(u"xY_7.-kz", 30), S::None},
        {u"abc8Q~" + cycle(u"xY_7.-kz", 35), S::None},
        {u"dop_v1_" + cycle(u"0A1B2C3D", 64), S::None},
        {u"hvs.short", S::None},
    });
}

TEST(SecretShapes, StructuredSecrets) {
    using S = SecretShape;
    expectShapes({
        {kJwt, S::JsonWebToken},
        {u"Authorization: Bearer " + kJwt, S::JsonWebToken},  // the marker "bearer " catches it too
        {u"jwt=" + kJwt, S::JsonWebToken},
        {u"eyJhbGciOiJub25lIn0.eyJzdWIiOiJ4In0.", S::JsonWebToken},  // unsigned: the third part is empty
        {base64(kJwt, 0), S::EncodedJsonWebToken},
        {base64(kJwt, 76), S::EncodedJsonWebToken},  // as the base64 tool wraps it
        {u"postgres://admin:S3cretPass@db.example.com:5432/app", S::UrlPassword},
        {u"see https://deploy:tok@example.com/repo.git", S::UrlPassword},
        {u"mongodb+srv://app:p%40ss@cluster0.example.net/", S::UrlPassword},
        {u"https://:ghtoken@example.com/", S::UrlPassword},
        {u"Authorization: Basic dXNlcjpwYXNzd29yZA==", S::BasicAuthorization},
        {u"-H 'authorization: basic dXNlcjpwYXNz'", S::BasicAuthorization},
        {u"\"Authorization\": \"Basic dXNlcjpwYXNzd29yZA==\"", S::BasicAuthorization},
        {u"Proxy-Authorization: Basic dXNlcjpwYXNzd29yZA==", S::BasicAuthorization},
        {u"curl -u admin:S3cret https://api.example.com/v1", S::CurlUser},
        {u"$ curl -s -X POST --user 'deploy:pa55word' https://example.com", S::CurlUser},
        {u"curl --user=ci:t0ken https://example.com", S::CurlUser},
        {u"sudo curl -uadmin:x https://example.com", S::CurlUser},
        // Near misses: eyJ inside a word or a single part, URLs without a password, Basic without
        // credentials, curl without a password or on another line.
        {u"keyJar.eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.x", S::None},
        {u"x" + kJwt, S::None},
        {u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9", S::None},
        {u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.notajwt.x", S::None},
        {u"https://user@example.com/", S::None},
        {u"https://user:@example.com/", S::None},
        {u"https://example.com:8443/path?q=a@b", S::None},
        {u"ssh://git@example.com:22/repo.git", S::None},
        {u"mailto:someone@example.com", S::None},
        {u"write to ann:smith@example.com", S::None},
        {u"WWW-Authenticate: Basic realm=\"site\"", S::None},
        {u"The authorization: basic idea", S::None},
        {u"curl -u admin https://example.com", S::None},
        {u"curl -u admin: https://example.com", S::None},
        {u"tar -u admin:x", S::None},
        {u"curl -o out.txt\nscp -u a:b", S::None},
        {u"recurl -u a:b", S::None},
    });
}

TEST(SecretShapes, ConfigLinesWhoseKeyNamesASecret) {
    using S = SecretShape;
    expectShapes({
        {u"DB_PASSWORD = \"Zx9!kLm2Qp\"", S::SecretAssignment},
        {u"export GITHUB_TOKEN=abcd1234efgh5678", S::SecretAssignment},
        {u"\"apiKey\": \"a1b2c3d4e5f6\",", S::SecretAssignment},
        {u"client-secret: q8W7e6R5t4Y3", S::SecretAssignment},
        {u"aws.secret.access.key=wJalrXUtnFEMI/K7MDENG", S::SecretAssignment},
        {u"private_key: 9f8e7d6c5b4a", S::SecretAssignment},
        {u"AUTH=tok3n-v4lue-x", S::SecretAssignment},
        {u"credentials: \"u5er:pa55w0rd\"", S::SecretAssignment},
        {u"pwd=Tr0ub4dor3x", S::SecretAssignment},
        {u"PGPASSWORD=cH4ngeM3now", S::SecretAssignment},
        {u"'secret' => 'pa55w0rd1234',", S::SecretAssignment},
        {u"token := \"f00ba4ba2f00\"", S::SecretAssignment},
        {u"X-Api-Key: 8c1f2e3d4c5b6a79", S::SecretAssignment},
        {u"APIKey = Q1w2E3r4T5y6", S::SecretAssignment},
        {u"access-key: Q1w2E3r4T5y6 # rotated monthly", S::SecretAssignment},
        {u"//registry.npmjs.org/:_authToken=0a1b2c3d-4e5f", S::SecretAssignment},
        {u"{token: f00ba4ba2f00}", S::SecretAssignment},
        // Near misses: code, numbers, words, paths, URLs, placeholders, names that only look alike.
        {u"token = nextToken(stream)", S::None},
        {u"token = getToken(42)", S::None},
        {u"max_tokens: 4096", S::None},
        {u"token_type: Bearer", S::None},
        {u"Password : correct horse battery staple", S::None},
        {u"Password : c0rrecthorse battery staple", S::None},
        {u"author: Jane Doe 1984", S::None},
        {u"author=jdoe1984x", S::None},
        {u"tokenizer = bpe32000v2", S::None},
        {u"TOKEN_LIMIT = 0x7FFFFFFFUL", S::None},
        {u"password_file: /etc/app/pass1.txt", S::None},
        {u"token_url: https://oauth2.example.com/t0ken", S::None},
        {u"secret: ${APP_SECRET_1}", S::None},
        {u"token == abc123def456", S::None},
        {u"token: abc1", S::None},
        {u"secret: abcdefghijkl", S::None},
        {u"key: Q1w2E3r4T5y6", S::None},
        {u"std::token::value1234567", S::None},
    });
}

// The shapes read the text as copied: upper-case shapes are found in capture's pass (which lowers
// only for the short markers), and a lowered copy of them is not a shape any more.
TEST(SecretShapes, CaptureSeesTheTextAsCopied) {
    const LowerCaseTable& lower = portableLowerCaseTable();
    for (const std::u16string& text : {u"AIza" + cycle(u"Sy9x-_Qz", 35), u"EAAA" + cycle(u"l9Ux-Kq_", 60),
                                       u"SG." + cycle(u"aB3_-x", 22) + u"." + cycle(u"Zy9-_w", 43),
                                       std::u16string(u"ASIAQ3EXAMPLE7ZTESTK")}) {
        SCOPED_TRACE(printable(text));
        std::u16string block = u"copied: " + text + std::u16string(1, u'\0');
        std::vector<uint8_t> bytes(block.size() * 2);
        for (size_t i = 0; i < block.size(); ++i) {
            bytes[2 * i] = static_cast<uint8_t>(block[i] & 0xFF);
            bytes[2 * i + 1] = static_cast<uint8_t>(block[i] >> 8);
        }
        EXPECT_TRUE(scanTextBlock(bytes.data(), block.size(), lower).sensitive);
        EXPECT_FALSE(isSensitiveText(lowerThrough(lower, text)));
    }
}

// The pass visits anchors only, skips runs it has read and reads curl lines once; the plain scan
// asks every position. Both must agree on texts built from pieces of every shape, at every
// alignment of the blocks of sixteen, with and without a NUL.
TEST(SecretShapes, ThePassAgreesWithThePlainScan) {
    const std::u16string pieces[] = {
        u"xoxb-", u"gho_", u"AKIA", u"ASIA", u"AIza", u"EAAA", u"hf_", u"dapi", u"SG.", u"eyJ", u"ZXlK", u"hooks.slack.com/services/",
        u"Q~", u"8", u"123456789", u":", u"=", u"@", u"://", u"-u ", u"curl ", u"--user ", u"token", u"Password",
        u"_", u"-", u".", u"~", u" ", u"\n", u"\"", u"aB3dE6fG", u"0a1b2c3d", u"QWERTYUI", u"Authorization: Basic ",
        u"dXNlcjpwYXNz", kJwt, u"bot", std::u16string(1, u'\0'), u"\u00C9", u"\u8000", u"(", u"0x", u"/"};
    uint32_t seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    int sensitiveSeen = 0;
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        const size_t count = next() % 30;
        for (size_t k = 0; k < count; ++k) {
            const std::u16string& piece = pieces[next() % std::size(pieces)];
            text += next() % 4 == 0 ? piece : cycle(piece, piece.size() * (1 + next() % 6));
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << printable(text));
        const bool plain = secretShapesIn(textUnitsOf(text)) != 0;
        ASSERT_EQ(isSensitiveText(text), plain || holdsMarker(text));
        sensitiveSeen += plain;
        // Capture's block pass: the text ends at its first NUL.
        const std::u16string head = text.substr(0, text.find(u'\0'));
        const bool headPlain = secretShapesIn(textUnitsOf(head)) != 0;
        const bool headMarker = holdsMarker(head);
        std::vector<uint8_t> bytes(text.size() * 2 + 2);
        std::memcpy(bytes.data(), text.data(), text.size() * 2);
        const TextBlockScan scan = scanTextBlock(bytes.data(), text.size(), identityTable());
        ASSERT_EQ(scan.sensitive, headPlain || headMarker);
        if (!scan.sensitive) {
            ASSERT_EQ(scan.length, head.size());
        }
    }
    EXPECT_GT(sensitiveSeen, 100);  // the pieces do make shapes
}
