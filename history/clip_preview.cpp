#include "history/clip_preview.h"

#include "base/code_points.h"

namespace {

// The text of a text entry's payload, without its NUL.
TextUnits payloadText(const ClipEntry& entry) {
    const size_t units = entry.payload.size() / 2;
    return {entry.payload.data(), units > 0 ? units - 1 : 0};
}

// The first `count` units as a preview shows them: controls read as spaces.
std::u16string shownUnits(TextUnits text, size_t count) {
    std::u16string shown(count, u'\0');
    for (size_t i = 0; i < count; ++i) {
        const char16_t unit = text[i];
        shown[i] = unit < 32 ? u' ' : unit;
    }
    return shown;
}

}  // namespace

size_t previewHeadLength(TextUnits text) {
    if (text.size <= kPreviewHeadUnits) return text.size;
    size_t length = kPreviewHeadUnits;
    // A high surrogate whose partner lies beyond the cut would be drawn as a lone unit.
    if (isHighSurrogate(text[length - 1])) --length;
    return length;
}

std::u16string previewHead(TextUnits text) { return shownUnits(text, previewHeadLength(text)); }

bool previewIsCut(const ClipEntry& entry) {
    return entry.format == kClipFormatUnicodeText && payloadText(entry).size > entry.preview.size();
}

std::u16string wholePreview(const ClipEntry& entry) {
    if (!previewIsCut(entry)) return entry.preview;
    const TextUnits text = payloadText(entry);
    return shownUnits(text, text.size);
}

TextUnits searchedPreview(const ClipEntry& entry) {
    return previewIsCut(entry) ? payloadText(entry) : textUnitsOf(entry.preview);
}
