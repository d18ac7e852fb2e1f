#pragma once
// The saved note: one REG_BINARY value "Notebook" under the program key, holding a
// CryptProtectData blob bound to the current Windows user.
#include <optional>
#include <string>
#include <string_view>

// The saved note, or nothing when there is none the program can show whole (absent, another type,
// too large, not decryptable for this user, damaged). Silent.
std::optional<std::u16string> readStoredNote();
// Whether a value "Notebook" is there at all, readable or not.
bool storedNotePresent();

enum class NoteWrite { Saved, EncryptionFailed, WriteFailed };
NoteWrite writeStoredNote(std::u16string_view note);

// Deletes the saved note; a note that was never saved counts as deleted.
bool deleteStoredNote();
