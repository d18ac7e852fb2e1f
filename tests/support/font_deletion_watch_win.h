/*
 * Redirects two gdi32 import slots of the executable to static hooks, which note the call and then
 * pass it on to the real function. The hooks are plain functions with no object argument, so they
 * reach the live instance through one shared pointer; this allows one watch at a time. Selections
 * build the list of contexts that deletions are later checked against, so a context counts only if
 * a font was selected into it during the watch.
 */
#pragma once
// Watches this program's own SelectObject and DeleteObject calls, through its import table, while
// it lives: a font deleted while a context it was selected into still holds it is counted. Wine
// only marks such a font and deletes it once it is deselected, and Windows refuses to delete it,
// so the fault shows in neither pixels nor counts without looking at the calls themselves.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <vector>

class FontDeletionWatch {
public:
    FontDeletionWatch() {
        // Set before the slots are patched, because the hooks use this pointer without a null
        // check.
        current() = this;
        selectSlot_ = importSlot("SelectObject");
        deleteSlot_ = importSlot("DeleteObject");
        // With either slot missing nothing is patched, watching() stays false and both counts stay
        // 0.
        if (!selectSlot_ || !deleteSlot_) return;
        realSelect_ = reinterpret_cast<SelectFn>(*selectSlot_);
        realDelete_ = reinterpret_cast<DeleteFn>(*deleteSlot_);
        write(selectSlot_, reinterpret_cast<void*>(&watchedSelect));
        write(deleteSlot_, reinterpret_cast<void*>(&watchedDelete));
    }
    FontDeletionWatch(const FontDeletionWatch&) = delete;
    FontDeletionWatch& operator=(const FontDeletionWatch&) = delete;
    ~FontDeletionWatch() {
        if (realSelect_) write(selectSlot_, reinterpret_cast<void*>(realSelect_));
        if (realDelete_) write(deleteSlot_, reinterpret_cast<void*>(realDelete_));
        current() = nullptr;
    }

    bool watching() const { return realSelect_ && realDelete_; }
    int fontsDeleted() const { return fontsDeleted_; }
    int deletedWhileSelected() const { return deletedWhileSelected_; }

private:
    using SelectFn = HGDIOBJ(WINAPI*)(HDC, HGDIOBJ);
    using DeleteFn = BOOL(WINAPI*)(HGDIOBJ);

    static FontDeletionWatch*& current() {
        static FontDeletionWatch* watch = nullptr;
        return watch;
    }

    // The import slot of a gdi32 function in this executable, or nullptr.
    static void** importSlot(const char* name) {
        // The null module name means the executable itself; calls made inside other DLLs go
        // through their own import tables and are not seen.
        auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
            base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
        const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll) {
            if (_stricmp(reinterpret_cast<const char*>(base + dll->Name), "gdi32.dll") != 0 || !dll->OriginalFirstThunk)
                continue;
            auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
            auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
            // The two arrays run in parallel: the loader overwrites the slots with addresses, so
            // the names have to be read from the original table.
            for (; names->u1.AddressOfData; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
                const auto* byName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
                if (std::strcmp(reinterpret_cast<const char*>(byName->Name), name) == 0)
                    return reinterpret_cast<void**>(&slots->u1.Function);
            }
        }
        return nullptr;
    }

    static void write(void** slot, void* target) {
        DWORD previous = 0;
        // The import table may sit on a read-only page, so it is made writable for the one store
        // and its former protection is put back.
        VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous);
        *slot = target;
        VirtualProtect(slot, sizeof *slot, previous, &previous);
    }

    static HGDIOBJ WINAPI watchedSelect(HDC dc, HGDIOBJ object) {
        FontDeletionWatch* watch = current();
        // Each context is kept once, or one deletion would be counted twice for it.
        if (GetObjectType(object) == OBJ_FONT &&
            std::find(watch->contexts_.begin(), watch->contexts_.end(), dc) == watch->contexts_.end())
            watch->contexts_.push_back(dc);
        return watch->realSelect_(dc, object);
    }

    static BOOL WINAPI watchedDelete(HGDIOBJ object) {
        FontDeletionWatch* watch = current();
        if (GetObjectType(object) == OBJ_FONT) {
            ++watch->fontsDeleted_;
            // Asked before the real delete, while the handle is still valid. A font held by two
            // listed contexts adds 1 to fontsDeleted_ and 2 to deletedWhileSelected_.
            for (HDC dc : watch->contexts_)
                if (GetCurrentObject(dc, OBJ_FONT) == object) ++watch->deletedWhileSelected_;
        }
        return watch->realDelete_(object);
    }

    void** selectSlot_ = nullptr;
    void** deleteSlot_ = nullptr;
    SelectFn realSelect_ = nullptr;
    DeleteFn realDelete_ = nullptr;
    std::vector<HDC> contexts_;
    int fontsDeleted_ = 0;
    int deletedWhileSelected_ = 0;
};
