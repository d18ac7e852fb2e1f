#pragma once
// A history of text clips long enough to be cut with an ellipsis in their rows, for the tests that
// paint the Clipboard page.
#include "history/clip_entry.h"
#include "history/clip_history.h"

#include <cstdint>
#include <string>
#include <utility>

// Empties the history and adds `count` such clips ("Clip A: …", "Clip B: …"); false when one is refused.
inline bool fillWithLongTextClips(int count) {
    clearClips(gClipHistory);
    for (int i = 0; i < count; ++i) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.kindLabel = u"Text";
        entry.preview = u"Clip " + std::u16string(1, char16_t(u'A' + i)) +
                        u": a text long enough to be cut with an ellipsis in its row, and then some more words";
        entry.payload.assign((entry.preview.size() + 1) * 2, 0);
        entry.payload[0] = static_cast<uint8_t>(i);
        if (addClip(gClipHistory, std::move(entry)) != AddClipResult::Added) return false;
    }
    return true;
}
