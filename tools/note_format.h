#pragma once
// The note's rules that need no window: what a decrypted plaintext may hold, how line breaks are
// shown, whether a paste fits and what the counter says. Lengths are UTF-16 code units.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The editor's limit; a CR LF line break counts 2.
inline constexpr size_t kNoteLimit = 4096;
// Largest stored (encrypted) value read at all.
inline constexpr size_t kMaxStoredNoteBytes = 65'536;
// Plaintext bounds: just the NUL, up to 8192 units and the NUL.
inline constexpr size_t kMinNotePlaintextBytes = 2;
inline constexpr size_t kMaxNotePlaintextBytes = 16'386;

// Whether a stored value of this size is read and decrypted at all.
bool storedNoteSizeAccepted(size_t bytes);

// What is encrypted: the note's units little-endian, then one NUL unit.
std::vector<uint8_t> notePlaintext(std::u16string_view note);

// The note a decrypted plaintext holds, or nothing when it cannot be shown whole and kept whole:
// a size outside the bounds or odd, no NUL as the last unit, a NUL inside the text (the editor
// would end the text there), or more than the editor's limit once its line breaks are CR LF.
std::optional<std::u16string> noteFromPlaintext(const uint8_t* bytes, size_t size);

// Every LF not already preceded by CR gets one, so the edit control shows the line breaks.
// A lone CR is left as it is.
std::u16string withCrLfLineBreaks(std::u16string_view text);

// Whether `pasteLength` units replacing the selection [start, end) of a note of `noteLength` units
// keep it within the limit. The selection is put in order and clipped to the note first.
bool pasteFits(size_t noteLength, size_t selectionStart, size_t selectionEnd, size_t pasteLength);

// "N / 4096".
std::u16string noteCounterText(size_t length);
