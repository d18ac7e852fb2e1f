#include "history/clip_preview.h"

namespace {

// The text of a text entry's payload, without its NUL.
TextUnits payloadText(const ClipEntry& entry) {
    const size_t units = entry.payload.size() / 2;
    return {entry.payload.data(), units > 0 ? units - 1 : 0};
}

}  // namespace

size_t previewHeadLength(TextUnits text, size_t limit) {
    if (text.size <= limit) return text.size;
    size_t length = limit;
    // A high surrogate whose partner lies beyond the cut would be drawn as a lone unit.
    if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF) --length;
    return length;
}

std::u16string previewHead(TextUnits text) {
    std::u16string head(previewHeadLength(text), u'\0');
    for (size_t i = 0; i < head.size(); ++i) {
        const char16_t unit = text[i];
        head[i] = unit < 32 ? u' ' : unit;
    }
    return head;
}

bool previewIsCut(const ClipEntry& entry) {
    return entry.format == kClipFormatUnicodeText && payloadText(entry).size > entry.preview.size();
}

std::u16string wholePreview(const ClipEntry& entry) {
    if (!previewIsCut(entry)) return entry.preview;
    const TextUnits text = payloadText(entry);
    std::u16string whole(text.size, u'\0');
    for (size_t i = 0; i < text.size; ++i) {
        const char16_t unit = text[i];
        whole[i] = unit < 32 ? u' ' : unit;
    }
    return whole;
}

TextUnits searchedPreview(const ClipEntry& entry) {
    return previewIsCut(entry) ? payloadText(entry) : textUnitsOf(entry.preview);
}
