/*
 * Checks the parsers that turn raw clipboard blocks of text, file lists and bitmaps into history
 * entries, or refuse them. Helpers build blocks byte by byte, tables pair each block with its
 * expected outcome, and accepted entries are compared on format, label, preview and payload. Most
 * refusals sit one byte or one field away from an accepted block, so that a shifted bound shows
 * up. The last test goes through buildClipEntry, which picks the parser by format, applies the
 * common size limit and stamps the capture time.
 */
#include "history/clip_blocks.h"
#include "history/clip_preview.h"

#include "tests/support/portable_capture_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Shared by the text, file list and dispatch tests; parseDibBlock takes no services.
const CaptureServices kServices = portableCaptureServices();

// Writes the low byte of each code unit first, whatever the host's byte order, so the blocks have
// the layout the parsers read. No terminator is added, which lets a test leave it out on purpose.
Bytes utf16(std::u16string_view text) {
    Bytes out;
    for (char16_t c : text) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    return out;
}

// Adds one NUL code unit, that is two zero bytes: "hello" becomes 12 bytes.
Bytes withNul(std::u16string_view text) {
    Bytes out = utf16(text);
    out.insert(out.end(), {0, 0});
    return out;
}

// Makes a printable trace name from UTF-16. Non-ASCII units become question marks, so the Kelvin
// sign in a test text shows as one.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out.push_back(c < 128 ? char(c) : '?');
    return out;
}

// Overwrites four existing bytes, lowest first; the caller must make sure that at + 4 does not
// pass the end of the block.
void putU32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// DROPFILES with the list at offset 20 and the wide flag set, then the list: every code unit of
// the literal, embedded NULs included, but not the literal's own terminator.
template <size_t N>
Bytes dropBlock(const char16_t (&list)[N]) {
    // The twenty zero bytes are the header; only the list offset at 0 and the wide flag at 16 are
    // then filled in.
    Bytes b(20, 0);
    putU32(b, 0, 20);
    putU32(b, 16, 1);
    // Because N - 1 drops only the compiler's own NUL, a well-formed list must spell out both
    // closing NULs. A literal with a single \0 at its end therefore makes a block with one NUL,
    // which is a refused case below.
    const Bytes units = utf16(std::u16string_view(list, N - 1));
    b.insert(b.end(), units.begin(), units.end());
    return b;
}

// A BITMAPINFOHEADER with the given fields, zero-filled up to totalSize bytes.
Bytes dib(uint32_t headerSize, int32_t width, int32_t height, uint16_t bits, uint32_t compression,
          uint32_t coloursUsed, size_t totalSize) {
    // Starts with at least 40 bytes so that the field writes stay in bounds even when a shorter
    // block is wanted. The final resize then cuts it, for example to the 39 bytes of one refused
    // row.
    Bytes b(std::max<size_t>(totalSize, 40), 0);
    putU32(b, 0, headerSize);
    putU32(b, 4, static_cast<uint32_t>(width));
    putU32(b, 8, static_cast<uint32_t>(height));
    b[12] = 1;  // planes
    b[14] = static_cast<uint8_t>(bits);
    b[15] = static_cast<uint8_t>(bits >> 8);
    putU32(b, 16, compression);
    putU32(b, 32, coloursUsed);
    b.resize(totalSize);
    return b;
}

}  // namespace

// ---- text -------------------------------------------------------------------------------------

struct TextRow {
    const char* name;
    Bytes block;
    bool accepted;
    // Refused rows leave the preview and label empty, because the loop moves on before comparing
    // them.
    std::u16string preview = {};
    std::u16string label = {};
};

TEST(TextBlock, SizesTerminatorsAndLimits) {
    // With its NUL the longest text takes 131,072 x 2 = 262,144 bytes. One more code unit leaves
    // no room for the NUL: with it the block is 262,146 bytes, and without it the block fits but
    // is unterminated.
    const std::u16string longest(131'071, u'a');
    const std::u16string tooLong(131'072, u'a');
    const TextRow rows[] = {
        {"131,071 code units and NUL: 262,144 bytes", withNul(longest), true, longest, u"Text"},
        {"131,072 code units and NUL", withNul(tooLong), false},
        {"262,144 bytes without NUL", utf16(tooLong), false},
        {"no NUL inside the block", {'a', 0, 'b', 0}, false},
        {"empty text", {0, 0}, false},
        {"empty text with more after it", {0, 0, 'a', 0, 0, 0}, false},
        {"odd size", {'a', 0, 0, 0, 0}, false},
        {"one byte", {0}, false},
        {"no bytes", {}, false},
        {"stops at the first NUL", {'h', 0, 'i', 0, 0, 0, 'x', 0, 0, 0}, true, u"hi", u"Text"},
        {"NUL in the last code unit", {'h', 0, 0, 0}, true, u"h", u"Text"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto entry = parseTextBlock(r.block, kServices);
        // Both outcomes are checked here; the assertion stops a wrongly accepted row from being
        // compared with empty expectations.
        ASSERT_EQ(entry.has_value(), r.accepted);
        if (!entry) continue;
        EXPECT_EQ(entry->format, kClipFormatUnicodeText);
        EXPECT_TRUE(wholePreview(*entry) == r.preview);  // a long text's head plus the payload's rest
        // The entry itself stores at most kPreviewHeadUnits of the text. Comparing inside
        // EXPECT_TRUE keeps a failure from printing a text of 131,071 code units.
        EXPECT_TRUE(entry->preview == r.preview.substr(0, kPreviewHeadUnits));
        EXPECT_EQ(entry->kindLabel, r.label);
        // This holds because no accepted row contains control codes, so the preview equals the
        // text. For "hi" followed by NUL, x and NUL, the payload shrinks from 10 bytes to 6.
        EXPECT_TRUE(entry->payload == withNul(r.preview));  // cut to the text and one NUL
        EXPECT_FALSE(entry->pinned);
    }
}

TEST(TextBlock, KindLabels) {
    const struct { std::u16string text; std::u16string label; } rows[] = {
        {u"#fff", u"Color"},
        {u"#a1b2c3", u"Color"},
        {u"#a1b2c3d4", u"Color"},
        {u"#xyz", u"Color"},  // only the length counts
        {u"#ffff", u"Text"},
        {u"#", u"Text"},
        {u"fff#", u"Text"},
        {u"https://example.com", u"Link"},
        {u"http://example.com", u"Link"},
        {u"HTTPS://EXAMPLE.COM", u"Link"},
        {u"http://", u"Link"},
        {u" https://example.com", u"Text"},
        {u"see http://example.com", u"Text"},
        {u"https:/example.com", u"Text"},
        {u"ftp://example.com", u"Text"},
        {u"#12345", u"Text"},
        {u"#1234567890", u"Text"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.text));
        const auto entry = parseTextBlock(withNul(r.text), kServices);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->kindLabel, r.label);
    }
}

TEST(TextBlock, ControlCodesShowAsSpacesButThePayloadKeepsThem) {
    // CR and LF are replaced one for one, which is why the preview has two spaces after "one".
    // Replacing rather than removing keeps the preview as long as the text.
    const std::u16string text = u"line one\r\nline\ttwo\x1F\x7F";
    const auto entry = parseTextBlock(withNul(text), kServices);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->preview, u"line one  line two \x7F");  // 0 to 31 only
    EXPECT_EQ(entry->payload, withNul(text));
}

TEST(TextBlock, SensitiveTextIsRefused) {
    // Matching ignores case but is strict about the characters around a word: a space before the
    // equals sign already lets PASSWORD through. The accepted rows guard against refusing ordinary
    // sentences.
    const struct { std::u16string text; bool accepted; } rows[] = {
        {u"PASSWORD=hunter2", false},
        {u"PASSWORD =hunter2", true},
        {u"Authorization: Bearer abc", false},
        {u"a sentence ending in bearer", true},
        {u"API_\u212AEY=1", false},  // the Kelvin sign lowers to k only with the full mapping
        {u"https://example.com/?access_token=abc", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.text));
        EXPECT_EQ(parseTextBlock(withNul(r.text), kServices).has_value(), r.accepted);
    }
}

// ---- file lists -------------------------------------------------------------------------------

struct DropRow {
    const char* name;
    Bytes block;
    bool accepted;
    std::u16string preview = {};
};

TEST(FileDropBlock, HeaderAndListChecks) {
    Bytes farOffset = dropBlock(u"C:\\a.txt\0\0");
    // An offset this close to the 32-bit limit wraps when a small size is added to it: 0xFFFFFFF0
    // + 16 gives 0. A bounds check written that way would accept the block.
    putU32(farOffset, 0, 0xFFFFFFF0u);
    Bytes paddedOffset = dropBlock(u"\0\0C:\\a.txt\0\0");
    // The two leading NUL units fill bytes 20 to 23, so 24 is where the first path begins. Read
    // from 20, the same list would look empty.
    putU32(paddedOffset, 0, 24);
    // One unacceptable path refuses the whole list wherever it stands, which is why the network
    // path is tried first, in the middle and last. Accepted paths need a drive letter, a colon and
    // a backslash. The preview joins the last component of each path with a comma and a space, and
    // a folder keeps its trailing backslash.
    const DropRow rows[] = {
        {"one file", dropBlock(u"C:\\docs\\a.txt\0\0"), true, u"a.txt"},
        {"two files in copy order", dropBlock(u"C:\\docs\\b.txt\0D:\\a.png\0\0"), true, u"b.txt, a.png"},
        {"a folder with a trailing backslash", dropBlock(u"C:\\docs\\\0\0"), true, u"docs\\"},
        {"list offset past the header padding", paddedOffset, true, u"a.txt"},
        {"bytes after the terminating NUL pair", dropBlock(u"C:\\a\0\0junk\0\0"), true, u"a"},
        {"a network path first", dropBlock(u"\\\\srv\\share\\a.txt\0C:\\b.txt\0\0"), false},
        {"a network path in the middle", dropBlock(u"C:\\a.txt\0\\\\srv\\share\\b.txt\0C:\\c.txt\0\0"), false},
        {"a network path last", dropBlock(u"C:\\a.txt\0\\\\srv\\share\\b.txt\0\0"), false},
        {"an extended-length path", dropBlock(u"\\\\?\\C:\\a.txt\0\0"), false},
        {"a relative path", dropBlock(u"a.txt\0\0"), false},
        {"a drive without a backslash", dropBlock(u"C:a.txt\0\0"), false},
        {"a path of two code units", dropBlock(u"C:\0\0"), false},
        {"a forward slash after the drive", dropBlock(u"C:/a.txt\0\0"), false},
        {"an empty list", dropBlock(u"\0\0"), false},
        {"one NUL at the end only", dropBlock(u"C:\\a.txt\0"), false},
        {"no NUL at all", dropBlock(u"C:\\a.txt"), false},
        {"list offset far past the block", farOffset, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto entry = parseFileDropBlock(r.block, kServices);
        ASSERT_EQ(entry.has_value(), r.accepted);
        if (!entry) continue;
        EXPECT_EQ(entry->format, kClipFormatHdrop);
        EXPECT_EQ(entry->kindLabel, u"Files");
        EXPECT_EQ(entry->preview, r.preview);
        // Bytes behind the closing NUL pair, such as "junk", stay in the payload although the
        // preview ignores them.
        EXPECT_EQ(entry->payload, r.block);  // the whole block, as copied
    }
}

// The exact bytes of malformed DROPFILES blocks.
TEST(FileDropBlock, MalformedHeaders) {
    // Each block breaks one rule. The odd offset of 21 comes in an even block of 34 bytes, and the
    // odd block of 33 bytes has the even offset 20, so neither check can hide the lack of the
    // other. An offset of 30 in a 32-byte block leaves one code unit, too little for the closing
    // NUL pair.
    const struct { const char* name; Bytes block; } rows[] = {
        {"19 bytes",
         {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {"header only",
         {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {"ANSI list (wide flag 0)",
         {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
          'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0}},
        {"list offset inside the header",
         {0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
          'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0}},
        {"odd list offset",
         {0x15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
          0, 'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0, 0}},
        {"odd block size",
         {0x14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
          'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0, 0}},
        {"list offset at size - 2",
         {0x1E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
          'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0}},
        {"list offset 0xFFFFFFFE",
         {0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
          'C', 0, ':', 0, '\\', 0, 'a', 0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(parseFileDropBlock(r.block, kServices).has_value());
    }
}

// ---- images -----------------------------------------------------------------------------------

struct DibRow {
    const char* name;
    Bytes block;
    bool accepted;
    std::u16string preview = {};
};

TEST(DibBlock, HeaderColourTableAndPixelRows) {
    // The size needed is header + masks + colour table + row size x height, with rows rounded up
    // to 4 bytes. At 24 bits, 3 pixels take 9 bytes, padded to 12, so two rows need 40 + 24 = 64.
    // Bit fields add 12 bytes of masks only after a 40-byte header. A colour takes 4 bytes, and 0
    // colours used means a full table for 1, 4 and 8 bits: 2, 16 or 256 entries. A negative height
    // marks top-down rows and shows as positive in the preview.
    const DibRow rows[] = {
        {"32-bit top-down 800 x 600", dib(40, 800, -600, 32, 0, 0, 40 + 800 * 4 * 600), true,
         u"800 \u00D7 600 pixels"},
        {"32-bit top-down 800 x 600, one byte short", dib(40, 800, -600, 32, 0, 0, 40 + 800 * 4 * 600 - 1), false},
        {"24-bit bottom-up 3 x 2, rows padded to 12 bytes", dib(40, 3, 2, 24, 0, 0, 64), true, u"3 \u00D7 2 pixels"},
        {"24-bit 3 x 2, truncated pixel data", dib(40, 3, 2, 24, 0, 0, 63), false},
        {"24-bit with bit fields", dib(40, 3, 2, 24, 3, 0, 76), false},
        {"16-bit bit fields: masks after a 40-byte header", dib(40, 2, 2, 16, 3, 0, 40 + 12 + 8), true,
         u"2 \u00D7 2 pixels"},
        {"16-bit bit fields without room for the masks", dib(40, 2, 2, 16, 3, 0, 40 + 8), false},
        {"32-bit bit fields in a 124-byte header: masks inside", dib(124, 1, 1, 32, 3, 0, 128), true,
         u"1 \u00D7 1 pixels"},
        {"32-bit bit fields, 108-byte header, one byte short", dib(108, 1, 1, 32, 3, 0, 111), false},
        {"8-bit, full colour table of 256", dib(40, 1, 1, 8, 0, 0, 40 + 1024 + 4), true, u"1 \u00D7 1 pixels"},
        {"8-bit, full colour table, one byte short", dib(40, 1, 1, 8, 0, 0, 40 + 1024 + 3), false},
        {"8-bit, 2 colours used", dib(40, 1, 1, 8, 0, 2, 40 + 8 + 4), true, u"1 \u00D7 1 pixels"},
        {"4-bit, table of 16", dib(40, 8, 1, 4, 0, 0, 40 + 64 + 4), true, u"8 \u00D7 1 pixels"},
        {"4-bit, table of 16, one byte short", dib(40, 8, 1, 4, 0, 0, 40 + 64 + 3), false},
        {"1-bit, table of 2", dib(40, 32, 2, 1, 0, 0, 40 + 8 + 8), true, u"32 \u00D7 2 pixels"},
        {"32-bit with an optional table of 1", dib(40, 1, 1, 32, 0, 1, 40 + 4 + 4), true, u"1 \u00D7 1 pixels"},
        {"32-bit, 1 colour used, no room for it", dib(40, 1, 1, 32, 0, 1, 40 + 4), false},
        {"header only", dib(40, 1, 1, 32, 0, 0, 40), false},
        {"39 bytes", dib(40, 1, 1, 32, 0, 0, 39), false},
        {"header size 39", dib(39, 1, 1, 32, 0, 0, 44), false},
        {"header size above the block", dib(41, 1, 1, 32, 0, 0, 40), false},
        {"width 0", dib(40, 0, 1, 32, 0, 0, 44), false},
        {"negative width", dib(40, -1, 1, 32, 0, 0, 44), false},
        {"height 0", dib(40, 1, 0, 32, 0, 0, 44), false},
        {"height INT32_MIN", dib(40, 1, INT32_MIN, 32, 0, 0, 44), false},
        {"run-length compression", dib(40, 1, 1, 8, 1, 0, 40 + 1024 + 4), false},
        {"2 bits per pixel", dib(40, 1, 1, 2, 0, 0, 40 + 16 + 4), false},
        {"0 bits per pixel", dib(40, 1, 1, 0, 0, 0, 44), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto entry = parseDibBlock(r.block);
        ASSERT_EQ(entry.has_value(), r.accepted);
        if (!entry) continue;
        EXPECT_EQ(entry->format, kClipFormatDib);
        EXPECT_EQ(entry->kindLabel, u"Image");
        EXPECT_EQ(entry->preview, r.preview);
        // The payload keeps the sign of the height and any spare bytes, since the block is stored
        // as it came.
        EXPECT_EQ(entry->payload, r.block);
    }
}

TEST(DibBlock, PlanesMustBeOne) {
    // This block would be accepted with one plane, so the changed byte is the only possible reason
    // for the refusal.
    Bytes b = dib(40, 1, 1, 32, 0, 0, 44);
    b[12] = 2;
    EXPECT_FALSE(parseDibBlock(b).has_value());
}

// The exact bytes of headers whose sizes and counts would overflow 32-bit arithmetic.
TEST(DibBlock, HeadersThatWouldOverflow) {
    // Each block is a valid 1 x 1 image of 40 + 4 bytes apart from the named field or fields. Sums
    // must be done in more than 32 bits: 0x40000000 colours x 4 wraps to 0, and the needed size
    // would then come out as exactly 44 and pass. Likewise 0x08000000 x 32 bits wraps to a row of
    // 0 bytes.
    const struct { const char* name; Bytes block; } rows[] = {
        {"header size 0x7FFFFFFF in a 44-byte block",
         {0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"header size 0xFFFFFFFF",
         {0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"colours used 0xFFFFFFFF (x 4 wraps to -4 in 32 bits)",
         {0x28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"colours used 0x40000000 (x 4 wraps to 0 in 32 bits)",
         {0x28, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"width 0x7FFFFFFF x 32 bits (stride wraps in 32 bits)",
         {0x28, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"width 0x08000000 x 32 bits (bit count wraps to 0 in 32 bits)",
         {0x28, 0, 0, 0, 0, 0, 0, 0x08, 1, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"height 0x7FFFFFFF rows of 4 bytes",
         {0x28, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"height INT32_MIN (no absolute value in 32 bits)",
         {0x28, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0x80, 1, 0, 32, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Guards the byte lists themselves: with a miscounted one, the refusal could come from a
        // short block instead of the overflow.
        ASSERT_EQ(r.block.size(), 44u);
        EXPECT_FALSE(parseDibBlock(r.block).has_value());
    }
}

// ---- dispatch by format -----------------------------------------------------------------------

TEST(BuildClipEntry, SizeLimitFormatAndCaptureTime) {
    // The pixels need 1024 x 4 x 2047 = 8,384,512 bytes plus 40 for the header, so both blocks
    // have room to spare. Only the total size separates the accepted one from the refused one; a
    // 2048th row would not fit under the limit with the header.
    const Bytes maxImage = dib(40, 1024, 2047, 32, 0, 0, 8'388'608);
    const Bytes overImage = dib(40, 1024, 2047, 32, 0, 0, 8'388'609);
    // The last two rows show that the format number alone picks the parser: good text is refused
    // under format 2, and "hello" given as files has only 12 bytes, fewer than the 20-byte header.
    const struct { const char* name; uint32_t format; Bytes block; bool accepted; } rows[] = {
        {"8 MiB image", kClipFormatDib, maxImage, true},
        {"8 MiB and one byte", kClipFormatDib, overImage, false},
        {"empty block", kClipFormatDib, {}, false},
        {"text", kClipFormatUnicodeText, withNul(u"hello"), true},
        {"file list", kClipFormatHdrop, dropBlock(u"C:\\a\0\0"), true},
        {"text offered as a bitmap handle (CF_BITMAP)", 2, withNul(u"hello"), false},
        {"a text block given as files", kClipFormatHdrop, withNul(u"hello"), false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const auto entry = buildClipEntry(r.format, r.block, 123'456, kServices);
        ASSERT_EQ(entry.has_value(), r.accepted);
        if (!entry) continue;
        EXPECT_EQ(entry->format, r.format);
        EXPECT_EQ(entry->capturedAt, 123'456u);
        EXPECT_FALSE(entry->pinned);
    }
    // The size check by itself accepts 1 to 8,388,608 bytes; a block that passes can still be
    // refused by its parser, as the single byte of text is above.
    EXPECT_TRUE(isAcceptedBlockSize(1));
    EXPECT_TRUE(isAcceptedBlockSize(8'388'608));
    EXPECT_FALSE(isAcceptedBlockSize(0));
    EXPECT_FALSE(isAcceptedBlockSize(8'388'609));
}
