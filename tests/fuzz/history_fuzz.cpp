// Feeds arbitrary blocks to the three clipboard block parsers, then reads the same input as a
// sequence of add / pin / remove / expire / clear operations on a private history of small
// payloads, checking the store's invariants after every step. history_store_limits_fuzz covers
// the 32 MiB limit, which needs payloads too large to make at this target's speed.
#include "base/code_points.h"
#include "history/clip_blocks.h"
#include "history/clip_preview.h"
#include "history/sensitive_text.h"
#include "tests/fuzz/history_store_ops.h"
#include "tests/support/portable_capture_services.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

namespace {

using fuzz_store::Bytes;

const CaptureServices kServices = portableCaptureServices();

uint32_t le32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void checkText(const Bytes& block) {
    const auto e = parseTextBlock(block, kServices);
    if (!e) return;
    CHECK(block.size() % 2 == 0 && block.size() <= kMaxTextBlockBytes);
    const Bytes& p = e->payload;
    CHECK(p.size() >= 4 && p.size() % 2 == 0 && p.size() <= block.size());
    CHECK(std::equal(p.begin(), p.end(), block.begin()));
    CHECK(p[p.size() - 2] == 0 && p[p.size() - 1] == 0);
    std::u16string text;
    for (size_t i = 0; i + 2 < p.size(); i += 2) {
        const char16_t c = char16_t(p[i] | p[i + 1] << 8);
        CHECK(c != 0);
        text.push_back(c);
    }
    // The preview keeps a head of the text: its first kPreviewHeadUnits units, one fewer when the
    // last of them is a high surrogate (it would be drawn alone), each control shown as a space.
    size_t head = std::min(text.size(), kPreviewHeadUnits);
    if (head < text.size() && isHighSurrogate(text[head - 1])) --head;
    CHECK(e->preview.size() == head);
    for (size_t i = 0; i < head; ++i) {
        CHECK(e->preview[i] == (text[i] < 32 ? u' ' : text[i]));
    }
    // No pair is split at the cut (a lone high surrogate before another one may stay).
    CHECK(head == text.size() || !(isHighSurrogate(e->preview.back()) && isLowSurrogate(text[head])));
    // The rest is read from the payload: the whole preview shows every unit, the same way.
    CHECK(previewIsCut(*e) == (head < text.size()));
    const std::u16string whole = wholePreview(*e);
    CHECK(whole.size() == text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        CHECK(whole[i] == (text[i] < 32 ? u' ' : text[i]));
    }
    CHECK(!isSensitiveText(text));  // capture asks the same of the text as copied
    CHECK(e->kindLabel == u"Text" || e->kindLabel == u"Link" || e->kindLabel == u"Color");
    CHECK(e->format == kClipFormatUnicodeText);
}

void checkFiles(const Bytes& block) {
    const auto e = parseFileDropBlock(block, kServices);
    if (!e) return;
    CHECK(e->payload == block);
    CHECK(!e->preview.empty());
    CHECK(e->kindLabel == u"Files" && e->format == kClipFormatHdrop);
    CHECK(block.size() >= 24 && le32(block, 0) >= 20 && le32(block, 0) < block.size());
}

void checkDib(const Bytes& block) {
    const auto e = parseDibBlock(block);
    if (!e) return;
    CHECK(e->payload == block);
    CHECK(e->kindLabel == u"Image" && e->format == kClipFormatDib);
    // Independently of the parser's arithmetic: header, table or masks and every row fit.
    const unsigned __int128 header = le32(block, 0);
    const int32_t width = int32_t(le32(block, 4));
    const int32_t height = int32_t(le32(block, 8));
    const unsigned bits = block[14] | block[15] << 8;
    const uint32_t compression = le32(block, 16);
    const uint32_t used = le32(block, 32);
    CHECK(width > 0 && height != 0);
    unsigned __int128 table = used ? (unsigned __int128)used * 4 : bits <= 8 ? ((unsigned __int128)1 << bits) * 4 : 0;
    if (header == 40 && compression == 3) table += 12;
    const unsigned __int128 rowBits = (unsigned __int128)width * bits;
    const unsigned __int128 stride = (rowBits + 31) / 32 * 4;
    const unsigned __int128 rows = height < 0 ? (unsigned __int128)(-(int64_t)height) : (unsigned __int128)height;
    CHECK(header + table + stride * rows <= block.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes block(data, data + size);
    checkText(block);
    checkFiles(block);
    checkDib(block);
    for (uint32_t format : {kClipFormatUnicodeText, kClipFormatHdrop, kClipFormatDib, 2u}) {
        const auto e = buildClipEntry(format, block, 7, kServices);
        if (e) CHECK(e->format == format && e->capturedAt == 7 && !e->pinned);
    }

    // The same bytes, read as operations on a history of small payloads.
    FuzzedDataProvider in(data, size);
    fuzz_store::runStoreOperations(in, false);
    return 0;
}
