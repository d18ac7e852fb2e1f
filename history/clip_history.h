#pragma once
#include "history/clip_entry.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

inline constexpr size_t kMaxClipEntries = 50;
inline constexpr uint64_t kMaxHistoryPayloadBytes = 33'554'432;  // 32 MiB over all payloads
inline constexpr std::u16string_view kHistoryFullMessage = u"History full. Unpin an item to make room.";

// Newest first. Entries enter only at the front and every removal keeps the order of the rest, so
// the order is the order of capture; pinned entries are not moved (the page lists them first).
struct ClipHistory {
    std::deque<ClipEntry> entries;
    uint64_t lastSerial = 0;  // the serial given to the latest new entry
    // Bumped by every function below that changes the entries (add, pin, remove, expiry, clear),
    // so a list built from them can tell it is out of date. Code that edits `entries` directly
    // must bump it too.
    uint64_t changes = 0;
};

// The process-wide history, owned here; empty at start, cleared when the main window goes away.
extern ClipHistory gClipHistory;

enum class AddClipResult {
    Added,        // the entry is at the front (an equal older entry was merged into it)
    HistoryFull,  // only removing pinned entries could make room; nothing changed
};

// Adds a new capture at the front. An entry with the same format and the same payload bytes is
// removed first and passes its pin and serial on; any other new entry gets a fresh serial. The
// oldest unpinned entries make room for the limits; when that is not enough the history stays
// exactly as it was and the caller shows kHistoryFullMessage.
AddClipResult addClip(ClipHistory& history, ClipEntry&& entry);

// A pinned entry never expires; otherwise it does once now - capturedAt (unsigned) reaches the
// lifetime. The lifetime is passed at every test so a new setting applies at the next sweep.
// The position of the entry with this serial, or nothing when no entry has it (0 never matches).
std::optional<int32_t> clipPositionOf(const ClipHistory& history, uint64_t serial);

bool isClipExpired(const ClipEntry& entry, uint64_t now, int32_t expiryMinutes);

// Removes every expired entry, keeping the order of the others. True when anything was removed;
// the caller then resets the page's list state and repaints.
bool removeExpiredClips(ClipHistory& history, uint64_t now, int32_t expiryMinutes);

// Position operations. Position 0 is the newest entry. A position outside 0..count - 1 is
// ignored (nullptr / false) rather than trusted.
size_t clipCount(const ClipHistory& history);
const ClipEntry* clipAt(const ClipHistory& history, int32_t position);
bool toggleClipPin(ClipHistory& history, int32_t position);
bool removeClipAt(ClipHistory& history, int32_t position);
void clearClips(ClipHistory& history);

// Sum of the payload sizes, the figure the 32 MiB limit applies to.
uint64_t historyPayloadBytes(const ClipHistory& history);
