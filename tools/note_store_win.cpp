/*
 * Keeps the note as an encrypted registry value of the current user. Saving turns the text into
 * bytes, encrypts them and writes the result; reading runs the same steps backwards and gives up
 * at the first one that fails. The byte buffers holding clear text belong to objects whose
 * destructors wipe them, so early returns need no cleanup of their own.
 */
#include "tools/note_store_win.h"

#include "base/registry_read_win.h"
#include "base/utf16_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "tools/note_format.h"

#include <windows.h>
#include <dpapi.h>

#include <vector>

namespace {

const std::wstring& valueName() {
    static const std::wstring name = toWide(kNotebookValue);
    return name;
}

// A buffer the data-protection functions allocated; wiped, since it may hold the note in clear,
// and freed with LocalFree.
class ProtectedBlob {
public:
    ProtectedBlob() = default;
    // A copy would hold the same pointer, and the second destructor would free it again.
    ProtectedBlob(const ProtectedBlob&) = delete;
    ProtectedBlob& operator=(const ProtectedBlob&) = delete;
    ~ProtectedBlob() {
        if (blob_.pbData) {
            SecureZeroMemory(blob_.pbData, blob_.cbData);
            LocalFree(blob_.pbData);
        }
    }
    // For one call per object: filling it a second time would lose the first buffer without wiping
    // or freeing it.
    DATA_BLOB* out() { return &blob_; }
    const uint8_t* data() const { return blob_.pbData; }
    size_t size() const { return blob_.cbData; }

private:
    DATA_BLOB blob_{};
};

// Wipes a plaintext copy the program made itself.
struct WipedBytes {
    // Must not grow once filled, since a reallocation would leave the old bytes behind unwiped.
    std::vector<uint8_t> bytes;
    ~WipedBytes() {
        if (!bytes.empty()) SecureZeroMemory(bytes.data(), bytes.size());
    }
};

}  // namespace

std::optional<std::u16string> readStoredNote() {
    RegistryRead read = readRegistryValue(programKey(), valueName(), RRF_RT_REG_BINARY,
                                          static_cast<DWORD>(kMaxStoredNoteBytes));
    if (read.status != ERROR_SUCCESS || !storedNoteSizeAccepted(read.data.size())) return std::nullopt;
    DATA_BLOB in{static_cast<DWORD>(read.data.size()), read.data.data()};
    ProtectedBlob plain;
    // With the UI forbidden, a case that would need a prompt fails instead and ends as no note.
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, plain.out()))
        return std::nullopt;
    return noteFromPlaintext(plain.data(), plain.size());
}

bool storedNotePresent() {
    // The query passes no data buffer, and RRF_RT_ANY lets a value of another type count as
    // present too.
    DWORD size = 0;
    // Only a value known to be absent counts as none; one that cannot even be looked at may still
    // be a note.
    return RegGetValueW(HKEY_CURRENT_USER, programKey().c_str(), valueName().c_str(), RRF_RT_ANY, nullptr, nullptr,
                        &size) != ERROR_FILE_NOT_FOUND;
}

NoteWrite writeStoredNote(std::u16string_view note) {
    WipedBytes plain{notePlaintext(note)};
    DATA_BLOB in{static_cast<DWORD>(plain.bytes.size()), plain.bytes.data()};
    ProtectedBlob sealed;
    if (!CryptProtectData(&in, L"Tarnwell", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, sealed.out()))
        return NoteWrite::EncryptionFailed;
    // Reached only after encryption succeeded, so an encryption failure leaves the earlier saved
    // note in place.
    const LSTATUS written = RegSetKeyValueW(HKEY_CURRENT_USER, programKey().c_str(), valueName().c_str(),
                                            REG_BINARY, sealed.data(), static_cast<DWORD>(sealed.size()));
    return written == ERROR_SUCCESS ? NoteWrite::Saved : NoteWrite::WriteFailed;
}

bool deleteStoredNote() {
    const LSTATUS result = RegDeleteKeyValueW(HKEY_CURRENT_USER, programKey().c_str(), valueName().c_str());
    return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}
