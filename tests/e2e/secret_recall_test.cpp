// How many real-world secrets stay out of the history, measured from outside: the real program
// with history on, each sample copied by the driver program as another application would, then a
// plain note copied after it; once the note is listed first, the row under it shows whether the
// sample was kept. Every sample is made up, of the shape the real thing has (a pattern repeated to
// the right length). Bare tokens include formats that are only random characters, which no shape
// can tell from other text; the recall is printed for the record and the goals are asserted.
#include "e2e/clipboard_user_win.h"
#include "support/clipboard_blocks.h"
#include "support/secret_samples.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {


std::u16string base64(const std::u16string& ascii) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::u16string out;
    for (size_t i = 0; i < ascii.size(); i += 3) {
        const uint32_t a = ascii[i], b = i + 1 < ascii.size() ? ascii[i + 1] : 0, c = i + 2 < ascii.size() ? ascii[i + 2] : 0;
        const uint32_t v = a << 16 | b << 8 | c;
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += i + 1 < ascii.size() ? kDigits[v >> 6 & 63] : '=';
        out += i + 2 < ascii.size() ? kDigits[v & 63] : '=';
    }
    return out;
}

const std::u16string kJwt = u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiJtYWRlLXVwIn0.c2lnbmF0dXJlLW1hZGUtdXA";
const std::u16string kHex32 = cycle(u"0f9e8d7c6b5a4321", 32);
const std::u16string kAlnum40 = cycle(u"aB3dE6fG9hJ2kL5", 40);

struct Sample {
    const char* what;
    std::u16string text;
};

// Tokens as they are copied from a dashboard or a mail, alone.
std::vector<Sample> bareTokens() {
    return {
        {"Slack bot token", u"xoxb-1234567890-1234567890123-" + cycle(u"aB3dE6", 24)},
        {"Slack user token", u"xoxp-1234567890-1234567890-1234567890123-" + kHex32},
        {"Slack app token", u"xapp-1-A0123456789-1234567890123-" + cycle(kHex32, 64)},
        {"Slack webhook", u"https://hooks.slack.com/services/T00000000/B00000000/" + cycle(u"XxYy12", 24)},
        {"GitHub classic token", u"ghp_" + cycle(u"Ab3Xy9", 36)},
        {"GitHub OAuth token", u"gho_" + cycle(u"Ab3Xy9", 36)},
        {"GitHub app token", u"ghs_" + cycle(u"Ab3Xy9", 36)},
        {"GitHub fine-grained token", u"github_pat_" + cycle(u"11ABCDEFG", 22) + u"_" + cycle(u"x9Y8z7", 59)},
        {"GitLab personal token", u"glpat-" + cycle(u"aB3-x_", 20)},
        {"GitLab deploy token", u"gldt-" + cycle(u"aB3x", 20)},
        {"GitLab runner token", u"glrt-" + cycle(u"aB3x", 20)},
        {"AWS access key id", u"AKIA" + cycle(u"Q3EXAMPLE7ZTESTK", 16)},
        {"AWS session key id", u"ASIA" + cycle(u"Q3EXAMPLE7ZTESTK", 16)},
        {"Google API key", u"AIza" + cycle(u"Sy9x-_Qz", 35)},
        {"Google OAuth client secret", u"GOCSPX-" + cycle(u"Ab1_-Cd2", 28)},
        {"Google OAuth access token", u"ya29." + cycle(u"a0AfB_x-9", 150)},
        {"Stripe secret key", u"sk_live_" + cycle(u"51Hx9Q", 99)},
        {"Stripe restricted key", u"rk_live_" + cycle(u"51Hx9Q", 99)},
        {"Stripe webhook secret", u"whsec_" + cycle(u"Mf9Qx2", 32)},
        {"Square access token", u"EAAA" + cycle(u"l9Ux-Kq_", 60)},
        {"Square OAuth secret", u"sq0csp-" + cycle(u"Ab1_-Cd2", 43)},
        {"Hugging Face token", u"hf_" + cycle(u"QwErTy", 34)},
        {"npm token", u"npm_" + cycle(u"a1B2c3", 36)},
        {"PyPI token", u"pypi-AgEIcHlwaS5vcmc" + cycle(u"CJDk3Y2Y4", 150)},
        {"Sentry org token", u"sntrys_eyJpYXQiOjE3MDAwMDAwMDB9_" + cycle(u"x9Y+8z/7", 43)},
        {"PlanetScale token", u"pscale_tkn_" + cycle(u"Ab1_x", 43)},
        {"Shopify access token", u"shpat_" + kHex32},
        {"DigitalOcean token", u"dop_v1_" + cycle(kHex32, 64)},
        {"Vault token", u"hvs." + cycle(u"CAESIx9_", 90)},
        {"Doppler token", u"dp.pt." + cycle(u"aB3dE6", 43)},
        {"Postman key", u"PMAK-" + cycle(u"0a1b2c", 24) + u"-" + cycle(u"3d4e5f", 34)},
        {"Linear key", u"lin_api_" + kAlnum40},
        {"Atlassian token", u"ATATT3xFfGF0" + cycle(u"Ab1_x-Z9", 180) + u"=0A1B2C3D"},
        {"Grafana service account token", u"glsa_" + cycle(u"aB3dE6", 32) + u"_" + cycle(u"0a1b", 8)},
        {"Databricks token", u"dapi" + kHex32},
        {"New Relic user key", u"NRAK-" + cycle(u"AB12CD34", 27)},
        {"SendGrid key", u"SG." + cycle(u"aB3_-x", 22) + u"." + cycle(u"Zy9-_w", 43)},
        {"Telegram bot token", u"123456789:" + cycle(u"AAF-x_9Q", 35)},
        {"age secret key", u"AGE-SECRET-KEY-1" + cycle(u"QPZRY9X8GF2TVDW0", 58)},
        {"Azure client secret", u"abc8Q~" + cycle(u"xY_7.-kz", 34)},
        {"JSON Web Token", kJwt},
        {"JSON Web Token in base64", base64(kJwt)},
        {"OpenAI project key", u"sk-proj-" + cycle(u"Ab3_Xy9-", 120)},
        {"Anthropic key", u"sk-ant-api03-" + cycle(u"Ab3_Xy9-", 95)},
        // Formats that are random characters only, or whose shape is not looked for.
        {"Twilio auth token", kHex32},
        {"Twilio API key SID", u"SK" + kHex32},
        {"Mailgun key", u"key-" + kHex32},
        {"Heroku API key", u"3f2a9c1d-8e7b-4a5f-9e3d-2c1b0a9f8e7d"},
        {"Datadog API key", cycle(u"9a8b7c6d5e4f3a2b", 32)},
        {"Cloudflare API token", cycle(u"Xy7_Qw3-Er5t", 40)},
        {"Discord bot token", u"MTk4NjIyNDgzNDcxOTI1MjQ4.Gh7_Kq." + cycle(u"Ab3_Xy9-", 38)},
        {"Azure storage key", cycle(u"Xy7+Qw3/Er5t", 86) + u"=="},
        {"random password", u"Xk9#mP2$vL7q!Rw4"},
        {"Okta API token", u"00" + cycle(u"Ab3_Xy9-", 40)},
        {"Mapbox secret token", u"sk.eyJ1IjoiZXhhbXBsZSIsImEiOiJjbGFiYyJ9." + cycle(u"Ab3_Xy9-", 22)},
        {"Dropbox token", u"sl." + cycle(u"Ab3_Xy9-", 135)},
        {"Algolia admin key", cycle(u"a1b2c3d4e5f60718", 32)},
        {"Notion integration token", u"secret_" + cycle(u"Ab3Xy9", 43)},
        {"Airtable token", u"pat" + cycle(u"Ab3Xy9", 14) + u"." + cycle(kHex32, 64)},
        {"Pulumi token", u"pul-" + kAlnum40},
        {"Docker Hub token", u"dckr_pat_" + cycle(u"Ab3_Xy9-", 27)},
        {"Fastly token", cycle(u"Ab3_Xy9-Qw", 32)},
        {"Mailchimp key", kHex32 + u"-us6"},
        {"Jenkins API token", cycle(u"11ab22cd33ef", 34)},
    };
}

// Lines from config files, scripts and shells that hold a secret.
std::vector<Sample> configLines() {
    return {
        {"env GitHub", u"GITHUB_TOKEN=ghp_" + cycle(u"Ab3Xy9", 36)},
        {"env AWS secret", u"export AWS_SECRET_ACCESS_KEY=wJa1rXUtnFEMI/K7MDENG/bPxRfiCYzEXAMPLEKEY"},
        {"AWS credentials file", u"aws_secret_access_key = wJa1rXUtnFEMI/K7MDENG/bPxRfiCYzEXAMPLEKEY"},
        {"database URL", u"DATABASE_URL=postgres://app:S3cretPass@db.internal:5432/app"},
        {"redis URL", u"REDIS_URL=redis://:S3cretPass@cache.example.com:6379/0"},
        {"JSON api_key", u"\"api_key\": \"" + kAlnum40 + u"\","},
        {"JSON apiKey", u"\"apiKey\": \"AIza" + cycle(u"Sy9x-_Qz", 35) + u"\","},
        {"YAML client secret", u"client_secret: \"GOCSPX-" + cycle(u"Ab1_-Cd2", 28) + u"\""},
        {"Slack webhook env", u"SLACK_WEBHOOK_URL=https://hooks.slack.com/services/T00000000/B00000000/" +
                                  cycle(u"XxYy12", 24)},
        {".npmrc", u"//registry.npmjs.org/:_authToken=npm_" + cycle(u"a1B2c3", 36)},
        {"YAML password", u"password: hunter2"},
        {"python setting", u"DB_PASSWORD = \"Zx9kLm2Qp7\""},
        {"Spring property", u"spring.datasource.password=Sup3rS3cret"},
        {"Stripe env", u"STRIPE_SECRET_KEY=sk_live_" + cycle(u"51Hx9Q", 99)},
        {"SendGrid env", u"SENDGRID_API_KEY=SG." + cycle(u"aB3_-x", 22) + u"." + cycle(u"Zy9-_w", 43)},
        {"app.config Azure", u"<add key=\"ClientSecret\" value=\"abc8Q~" + cycle(u"xY_7.-kz", 34) + u"\" />"},
        {"HTTP header", u"Authorization: Basic ZGVwbG95OlMzY3IzdFBhc3M="},
        {"curl command", u"curl -u deploy:S3cr3tPass https://api.example.com/v1/builds"},
        {"Vault env", u"VAULT_TOKEN=hvs." + cycle(u"CAESIx9_", 90)},
        {"Hugging Face env", u"HF_TOKEN=hf_" + cycle(u"QwErTy", 34)},
        {"YAML private key", u"private_key: \"9f8e7d6c5b4a39281706\""},
        {"JWT secret", u"jwt_secret = \"c2VjcmV0LWtleS0xMjM0NTY3ODkw\""},
        {"OpenAI env", u"OPENAI_API_KEY=sk-proj-" + cycle(u"Ab3_Xy9-", 120)},
        {"Telegram env", u"TELEGRAM_BOT_TOKEN=123456789:" + cycle(u"AAF-x_9Q", 35)},
        {"HTTP API key header", u"x-api-key: 8c1f2e3d4c5b6a79"},
        {"connection string", u"Server=db;Database=app;User Id=app;Password=S3cr3tPass;"},
        {"YAML auth token", u"auth_token: 'f00ba4ba2f00d00d'"},
        {"Windows shell", u"set PGPASSWORD=cH4ngeM3now"},
        {"Rails secret", u"SECRET_KEY_BASE=" + cycle(kHex32, 128)},
        {"TOML token", u"token = \"" + cycle(u"tK7pQ2wE9r", 30) + u"\""},
        {"Docker config auth", u"\"auth\": \"ZGVwbG95OlMzY3IzdFBhc3M=\""},
        {"Kubernetes secret data", u"  password: UzNjcjN0UGFzcw=="},
        {".netrc", u"machine api.example.com login deploy password S3cr3tPass"},
        {"mysql command", u"mysql -u root -pS3cr3tPass app"},
        {"docker login", u"docker login -u deploy -p S3cr3tPass registry.example.com"},
        {"New Relic licence", u"NEW_RELIC_LICENSE_KEY=" + cycle(kHex32, 40)},
    };
}

// Lines people copy every day, several of them close to a secret's shape.
std::vector<std::u16string> ordinaryLines() {
    return {
        u"Meeting moved to 3pm, see you there.",
        u"int main(int argc, char** argv) {",
        u"token = nextToken(stream);",
        u"std::string token = lexer.next();",
        u"https://example.com/docs/setup?page=2#install",
        u"https://user@example.com/repo.git",
        u"git@github.com:example/project.git",
        u"ssh deploy@203.0.113.10",
        u"SHF_GROUP",
        u"ABIAFIXEDBUFFER1",
        u"keyJar.eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.x",
        u"commit 3f2a9c1d8e7b6a5f4e3d2c1b0a9f8e7d6c5b4a39",
        u"id 123e4567-e89b-12d3-a456-426614174000",
        u"Version 2.4.1-rc3 (build 20240115)",
        u"max_tokens: 4096",
        u"TOKEN_LIMIT = 0x7FFFFFFFUL",
        u"The author: Jane Doe, 1984",
        u"password_file: /etc/app/pass1.txt",
        u"token_url: https://oauth2.example.com/t0ken",
        u"secret: ${APP_SECRET_1}",
        u"curl -O https://example.com/files/release-2.4.1.tar.gz",
        u"C:\\Users\\ann\\Documents\\report-2024.docx",
        u"#a1b2c3",
        u"SELECT id, name FROM users WHERE id = 42;",
        u"greeting: SGVsbG8gd29ybGQ=",
        u"export PATH=$HOME/bin:$PATH",
        u"Lunch at 12:30, table for 4.",
        u"Tracking number 1Z999AA10123456784",
        u"auth: none",
        u"mailto:someone@example.com",
    };
}

std::wstring hexArg(const std::vector<uint8_t>& bytes) {
    static constexpr wchar_t kHex[] = L"0123456789abcdef";
    std::wstring out;
    for (uint8_t b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

// Copies each sample, then a note; once the note is listed first, the row under it tells whether
// the sample was kept. True per sample when it was kept out.
struct Copier {
    HWND window;
    int notes = 0;
    std::wstring lastNote;

    bool copyNote() {
        const std::wstring text = L"Plain note number " + std::to_wstring(++notes);
        if (!copyWithDriver(window, L"set-text \"" + text + L"\"", L"Use Text \u00B7 " + text)) return false;
        lastNote = L"Use Text \u00B7 " + text;
        return true;
    }
    // Kept out: true; stored: false; nothing known: nullopt.
    std::optional<bool> keptOut(const std::u16string& sample) {
        const std::wstring before = lastNote;
        if (runDriver(L"set-raw 13 " + hexArg(textBlock(sample))) != 0) return std::nullopt;
        if (!copyNote()) return std::nullopt;
        const auto rows = rowLabels(window);
        return rows.size() >= 2 && rows[1] == before;
    }
};

std::string printable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text.substr(0, 60)) out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    return out;
}

struct Tally {
    int kept = 0, total = 0;
    std::vector<std::string> missed;
};

Tally measure(Copier& copier, const std::vector<Sample>& samples) {
    Tally tally;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.what);
        const std::optional<bool> out = copier.keptOut(sample.text);
        EXPECT_TRUE(out.has_value());
        ++tally.total;
        if (out.value_or(false)) {
            ++tally.kept;
        } else {
            tally.missed.push_back(std::string(sample.what) + ": " + printable(sample.text));
        }
    }
    return tally;
}

}  // namespace

// Four groups, each with the program of its own, so they run side by side: every sample takes two
// copies from a program started for it.
TEST(SecretRecallConfigLines, ThreeInFourKeptOut) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    Copier copier{app.window, 0, L""};
    ASSERT_TRUE(copier.copyNote());
    const Tally lines = measure(copier, configLines());
    std::printf("Secret recall, copied from another program: config lines kept out %d of %d (%.0f%%, goal >= 75%%)\n",
                lines.kept, lines.total, lines.total ? 100.0 * lines.kept / lines.total : 0.0);
    for (const std::string& m : lines.missed) std::printf("  stored: %s\n", m.c_str());
    std::fflush(stdout);
    EXPECT_GE(4 * lines.kept, 3 * lines.total);
    EXPECT_EQ(app.close(), 0u);
}

// The tokens in two groups, every other one each, so that neither takes long: when each group
// keeps half of its tokens out, so does the whole set. Each prints its share; the whole is their sum.
void expectHalfOfTokensKeptOut(size_t group) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    Copier copier{app.window, 0, L""};
    ASSERT_TRUE(copier.copyNote());
    std::vector<Sample> samples;
    const std::vector<Sample> all = bareTokens();
    for (size_t i = group; i < all.size(); i += 2) samples.push_back(all[i]);
    const Tally tokens = measure(copier, samples);
    std::printf("Secret recall, copied from another program: bare tokens (group %zu of 2, %zu in all) kept out %d of "
                "%d (%.0f%%, goal >= 50%%)\n",
                group + 1, all.size(), tokens.kept, tokens.total, tokens.total ? 100.0 * tokens.kept / tokens.total : 0.0);
    for (const std::string& m : tokens.missed) std::printf("  stored: %s\n", m.c_str());
    std::fflush(stdout);
    EXPECT_GE(2 * tokens.kept, tokens.total);
    EXPECT_EQ(app.close(), 0u);
}

TEST(SecretRecallBareTokensFirstGroup, HalfKeptOut) { expectHalfOfTokensKeptOut(0); }

TEST(SecretRecallBareTokensSecondGroup, HalfKeptOut) { expectHalfOfTokensKeptOut(1); }

TEST(SecretRecallOrdinaryLines, NoneDropped) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    Copier copier{app.window, 0, L""};
    ASSERT_TRUE(copier.copyNote());
    std::vector<std::string> dropped;
    for (const std::u16string& line : ordinaryLines()) {
        SCOPED_TRACE(printable(line));
        const std::optional<bool> out = copier.keptOut(line);
        ASSERT_TRUE(out.has_value());
        if (*out) dropped.push_back(printable(line));
    }
    std::printf("Ordinary lines copied from another program: %zu of %zu dropped (goal 0)\n", dropped.size(),
                ordinaryLines().size());
    for (const std::string& d : dropped) std::printf("  dropped: %s\n", d.c_str());
    std::fflush(stdout);
    EXPECT_TRUE(dropped.empty());
    EXPECT_EQ(app.close(), 0u);
}
