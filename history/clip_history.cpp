/*
 * Stores captured clips newest first and keeps them within the entry and payload limits. addClip
 * looks for an equal entry, plans the evictions, and only then alters the deque. Positions can
 * shift with an add or a removal, while a serial stays with its clip and clipPositionOf maps it
 * back to a position. The change counter tells list code that the positions it holds are out of
 * date.
 */
#include "history/clip_history.h"

#include <algorithm>
#include <utility>
#include <vector>

ClipHistory gClipHistory;

namespace {

bool sameItem(const ClipEntry& a, const ClipEntry& b) {
    return a.format == b.format && a.payload == b.payload;  // size first, then bytes; empty == empty
}

bool validPosition(const ClipHistory& history, int32_t position) {
    return position >= 0 && static_cast<size_t>(position) < history.entries.size();
}

}  // namespace

AddClipResult addClip(ClipHistory& history, ClipEntry&& entry) {
    auto& entries = history.entries;

    // De-duplication: the first equal entry from the front is replaced by the new one.
    size_t duplicate = entries.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (sameItem(entries[i], entry)) {
            duplicate = i;
            break;
        }
    }

    // The totals are those after the merge: the new payload is counted and the duplicate's is not,
    // so copying an item again does not evict others to make room for its own old copy.
    uint64_t total = entry.payload.size();
    size_t count = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == duplicate) continue;
        total += entries[i].payload.size();
        ++count;
    }

    // Choose the victims, oldest unpinned first, before touching anything: if the limits cannot be
    // met without a pinned entry, the item is refused and no entry is lost for it.
    std::vector<bool> evict(entries.size(), false);
    size_t i = entries.size();
    // count leaves out the new entry, hence >=: with 50 others one must go, leaving 49 plus the
    // new one.
    while (total > kMaxHistoryPayloadBytes || count >= kMaxClipEntries) {
        while (i > 0 && (i - 1 == duplicate || entries[i - 1].pinned)) --i;
        if (i == 0) return AddClipResult::HistoryFull;
        --i;
        evict[i] = true;
        total -= entries[i].payload.size();
        --count;
    }

    if (duplicate < entries.size()) {
        // The same item copied again: it moves to the front and stays the same clip for commands.
        entry.pinned = entries[duplicate].pinned;
        entry.serial = entries[duplicate].serial;
        // The old copy leaves through the same compaction as the victims; its pin and serial have
        // to be read before that.
        evict[duplicate] = true;
    } else {
        // Incrementing first makes the first serial 1, which keeps 0 free to mean "not in a
        // history".
        entry.serial = ++history.lastSerial;
    }
    size_t kept = 0;
    for (size_t k = 0; k < entries.size(); ++k) {
        if (evict[k]) continue;
        // Survivors slide forward in order; the test avoids moving an entry onto itself, which
        // could lose its payload.
        if (kept != k) entries[kept] = std::move(entries[k]);
        ++kept;
    }
    entries.resize(kept);
    entries.push_front(std::move(entry));
    ++history.changes;
    return AddClipResult::Added;
}

bool isClipExpired(const ClipEntry& entry, uint64_t now, int32_t expiryMinutes) {
    if (entry.pinned) return false;
    // Widened to 64 bits before multiplying; 5 minutes give 300,000 ms, and a negative setting
    // counts as 0, which expires every unpinned clip at once.
    const uint64_t lifetime = static_cast<uint64_t>(std::max(expiryMinutes, 0)) * 60'000u;
    return now - entry.capturedAt >= lifetime;
}

bool removeExpiredClips(ClipHistory& history, uint64_t now, int32_t expiryMinutes) {
    const size_t removed = std::erase_if(history.entries, [&](const ClipEntry& e) {
        return isClipExpired(e, now, expiryMinutes);
    });
    // A sweep that removes nothing leaves the counter alone, so it does not force the list to be
    // rebuilt.
    if (removed != 0) ++history.changes;
    return removed != 0;
}

std::optional<int32_t> clipPositionOf(const ClipHistory& history, uint64_t serial) {
    if (serial == 0) return std::nullopt;
    for (size_t i = 0; i < history.entries.size(); ++i)
        if (history.entries[i].serial == serial) return static_cast<int32_t>(i);
    return std::nullopt;
}

size_t clipCount(const ClipHistory& history) { return history.entries.size(); }

const ClipEntry* clipAt(const ClipHistory& history, int32_t position) {
    if (!validPosition(history, position)) return nullptr;
    return &history.entries[static_cast<size_t>(position)];
}

bool toggleClipPin(ClipHistory& history, int32_t position) {
    if (!validPosition(history, position)) return false;
    ClipEntry& e = history.entries[static_cast<size_t>(position)];
    e.pinned = !e.pinned;
    ++history.changes;
    return true;
}

bool removeClipAt(ClipHistory& history, int32_t position) {
    if (!validPosition(history, position)) return false;
    history.entries.erase(history.entries.begin() + position);
    ++history.changes;
    return true;
}

void clearClips(ClipHistory& history) {
    history.entries.clear();
    // lastSerial is not reset, so a command still holding an old serial cannot hit a clip captured
    // after the clear.
    ++history.changes;
}

uint64_t historyPayloadBytes(const ClipHistory& history) {
    uint64_t total = 0;
    for (const ClipEntry& e : history.entries) total += e.payload.size();
    return total;
}
