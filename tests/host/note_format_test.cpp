/*
 * Checks the byte format of a saved note and the limits around it. Saving writes UTF-16 units, low
 * byte first, with one final NUL. Loading refuses whatever would not come back whole or would not
 * fit the editor's 4096 units, instead of cutting it. The line break, paste and counter helpers
 * work to the same limit, which counts code units and not characters.
 */
#include "tools/note_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A plaintext of `units` code units of 'a' (0x61) and the final NUL.
std::vector<uint8_t> plaintextOfUnits(size_t units) { return notePlaintext(std::u16string(units, u'a')); }

// Gives nullopt when the bytes are refused, which differs from an empty note that was accepted.
std::optional<std::u16string> load(const std::vector<uint8_t>& bytes) {
    return noteFromPlaintext(bytes.data(), bytes.size());
}

}  // namespace

TEST(NoteFormat, PlaintextIsLittleEndianUnitsAndOneNul) {
    EXPECT_EQ(notePlaintext(u""), (std::vector<uint8_t>{0, 0}));
    // The euro sign U+20AC is stored as AC 20, which shows the byte order. Four units and the NUL
    // make 10 bytes.
    EXPECT_EQ(notePlaintext(u"A\u20AC\r\n"), (std::vector<uint8_t>{0x41, 0, 0xAC, 0x20, 0x0D, 0, 0x0A, 0, 0, 0}));
}

TEST(NoteFormat, StoredValueSizes) {
    struct Row {
        size_t bytes;
        bool accepted;
    };
    // This limit is on the stored value, not on the plaintext, whose own limits are tested
    // separately below.
    const Row rows[] = {{0, false}, {1, true}, {1000, true}, {65'536, true}, {65'537, false}, {1'000'000, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bytes);
        EXPECT_EQ(storedNoteSizeAccepted(r.bytes), r.accepted);
    }
}

TEST(NoteFormat, PlaintextAcceptanceBySize) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
        std::optional<size_t> units;  // the note's length when accepted
    };
    // 8192 units and the NUL take 8193 * 2 = 16,386 bytes.
    std::vector<uint8_t> longest = plaintextOfUnits(8192);  // 16,386 bytes: within the format, over the editor
    std::vector<uint8_t> tooLong = longest;
    tooLong.push_back(0);                                   // 16,387 bytes
    std::vector<uint8_t> odd = plaintextOfUnits(3);
    odd.push_back(0);                                       // 9 bytes
    const Row rows[] = {
        {"0 bytes", {}, std::nullopt},
        {"1 byte", {0}, std::nullopt},
        {"2 bytes, just the NUL: the empty note", {0, 0}, 0},
        {"3 bytes", {0x61, 0, 0}, std::nullopt},
        {"4 bytes", {0x61, 0, 0, 0}, 1},
        {"odd length 9", odd, std::nullopt},
        {"4096 units, the editor's limit", plaintextOfUnits(4096), 4096},
        {"4097 units, more than the editor can hold", plaintextOfUnits(4097), std::nullopt},
        {"16,386 bytes", longest, std::nullopt},
        {"16,387 bytes", tooLong, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto note = load(r.bytes);
        // Stops before the lengths are compared, since a row that expects refusal has no length to
        // read.
        ASSERT_EQ(note.has_value(), r.units.has_value());
        if (note) {
            EXPECT_EQ(note->size(), *r.units);
        }
    }
}

TEST(NoteFormat, PlaintextThatWouldBeCutShortIsRefused) {
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A reader that stops at the first NUL would lose whatever follows it, so a NUL is accepted
    // only as the last unit. That unit must be zero in both bytes: 00 01 is the character U+0100.
    const Row rows[] = {
        {"no final NUL", {0x61, 0, 0x62, 0}},
        {"final unit NUL only in its low byte", {0x61, 0, 0, 0x01}},
        {"NUL inside the text", {0x61, 0, 0, 0, 0x62, 0, 0, 0}},
        {"NUL first", {0, 0, 0x62, 0, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(load(r.bytes).has_value());
    }
    // A null pointer is refused even though the size given would suit an empty note.
    EXPECT_FALSE(noteFromPlaintext(nullptr, 2).has_value());
}

TEST(NoteFormat, LimitCountsTheCrThatShowingAddsToBareLineFeeds) {
    // 4094 units with one bare LF become 4095 shown: accepted. 4096 with one bare LF would show
    // as 4097, which the editor cannot hold: refused rather than cut.
    std::u16string fits(4093, u'a');
    // 4093 letters and the LF make 4094 units. The text comes back with its bare LF, so the added
    // CR counts towards the limit but is not stored in the note.
    fits.insert(10, u"\n");
    EXPECT_EQ(load(notePlaintext(fits)), fits);

    std::u16string over(4095, u'a');
    over.insert(10, u"\n");
    EXPECT_FALSE(load(notePlaintext(over)).has_value());

    // CR LF breaks are already counted.
    std::u16string crLf(4094, u'a');
    // 4094 letters and the two units of the break reach exactly 4096, with nothing left to add.
    crLf.insert(10, u"\r\n");
    EXPECT_EQ(load(notePlaintext(crLf)), crLf);
}

TEST(NoteFormat, LoadsExactlyWhatWasSaved) {
    const std::u16string notes[] = {u"", u"x", u"line one\r\nline two\r\n", u"\u00E9t\u00E9 \U0001F600 \u4E2D",
                                    u"bare\nfeeds\n", u"lone\rreturn"};
    for (const auto& note : notes) {
        const auto back = load(notePlaintext(note));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, note);
    }
}

TEST(NoteFormat, BareLineFeedsGetACarriageReturn) {
    struct Row {
        std::u16string_view in, out;
    };
    // Only an LF without a CR directly before it gains one. Existing pairs and lone CRs stay, so
    // converting a text twice changes nothing more.
    const Row rows[] = {
        {u"", u""},
        {u"a\nb", u"a\r\nb"},
        {u"a\r\nb", u"a\r\nb"},
        {u"a\rb", u"a\rb"},
        {u"\nstart", u"\r\nstart"},
        {u"end\n", u"end\r\n"},
        {u"\n\n", u"\r\n\r\n"},
        {u"\r\r\n", u"\r\r\n"},
        {u"\n\r", u"\r\n\r"},
        {u"mixed\r\nand\nmore\r", u"mixed\r\nand\r\nmore\r"},
    };
    for (const Row& r : rows) {
        // Copying unit by unit into a narrow string works because the rows are plain ASCII.
        SCOPED_TRACE(std::string(r.in.begin(), r.in.end()));
        EXPECT_EQ(withCrLfLineBreaks(r.in), r.out);
    }
}

TEST(NoteFormat, PasteRoom) {
    struct Row {
        const char* what;
        size_t noteLength, start, end, pasteLength;
        bool fits;
    };
    // What counts is the length after the paste has replaced the selection: 4000 - 100 + 196 =
    // 4096 fits, one more does not. A selection from 3990 to 9000 in a note of 4000 frees only 10
    // units, so 106 is the most that fits.
    const Row rows[] = {
        {"4000 + 196 - 100", 4000, 200, 300, 196, true},
        {"4000 + 197 - 100", 4000, 200, 300, 197, false},
        {"selection given end first", 4000, 300, 200, 196, true},
        {"empty note, exactly the limit", 0, 0, 0, 4096, true},
        {"empty note, one over", 0, 0, 0, 4097, false},
        {"full note, caret only", 4096, 5, 5, 1, false},
        {"full note, all selected", 4096, 0, 4096, 4096, true},
        {"selection past the end counts only what is there", 4000, 3990, 9000, 106, true},
        {"selection past the end, one over", 4000, 3990, 9000, 107, false},
        {"huge paste", 0, 0, 0, 131'072, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(pasteFits(r.noteLength, r.start, r.end, r.pasteLength), r.fits);
    }
}

TEST(NoteFormat, CounterText) {
    EXPECT_EQ(noteCounterText(0), u"0 / 4096");
    EXPECT_EQ(noteCounterText(17), u"17 / 4096");
    EXPECT_EQ(noteCounterText(4096), u"4096 / 4096");
}
