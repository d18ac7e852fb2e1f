// The portable core spells Windows constants as plain numbers so that it builds without
// <windows.h>. Each of those numbers is checked here, once, against the system headers: a wrong
// one fails the Windows build instead of misbehaving at run time.
#include <windows.h>

#include "app/key_routing.h"
#include "history/clip_entry.h"
#include "history/paste_guard.h"
#include "smartpaste/smart_paste_dialog_layout.h"

// Clipboard formats stored in clip entries.
static_assert(kClipFormatDib == CF_DIB);
static_assert(kClipFormatUnicodeText == CF_UNICODETEXT);
static_assert(kClipFormatHdrop == CF_HDROP);

// Keys of the main window.
static_assert(vk::tab == VK_TAB);
static_assert(vk::enter == VK_RETURN);
static_assert(vk::space == VK_SPACE);
static_assert(vk::pageUp == VK_PRIOR);
static_assert(vk::pageDown == VK_NEXT);
static_assert(vk::f2 == VK_F2);
static_assert(vk::f10 == VK_F10);

// Paste back: the password-box test, the modifiers that postpone the paste and the keys it sends.
static_assert(kEditPasswordStyle == ES_PASSWORD);
static_assert(kPasteModifierKeys[0] == VK_CONTROL);
static_assert(kPasteModifierKeys[1] == VK_MENU);
static_assert(kPasteModifierKeys[2] == VK_SHIFT);
static_assert(kPasteModifierKeys[3] == VK_LWIN);
static_assert(kPasteModifierKeys[4] == VK_RWIN);
static_assert(kPasteKeys[0].virtualKey == VK_CONTROL && !kPasteKeys[0].keyUp);
static_assert(kPasteKeys[1].virtualKey == 'V' && !kPasteKeys[1].keyUp);
static_assert(kPasteKeys[2].virtualKey == 'V' && kPasteKeys[2].keyUp);
static_assert(kPasteKeys[3].virtualKey == VK_CONTROL && kPasteKeys[3].keyUp);

// The Smart Paste dialog and its controls.
static_assert(kSmartPasteDialogStyle == (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
static_assert(kButtonTypeMask == BS_TYPEMASK);
static_assert(kOwnerDrawnButton == BS_OWNERDRAW);

namespace {
constexpr uint32_t styleOf(int32_t id) {
    for (const DialogControlLayout& control : kSmartPasteControls)
        if (control.id == id) return control.style;
    return 0xFFFFFFFFu;
}
}  // namespace

static_assert(styleOf(kFormatCaptionId) == 0);
static_assert(styleOf(kFormatListId) == (WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST));
static_assert(styleOf(kPreviewCaptionId) == 0);
static_assert(styleOf(kPreviewId) ==
              (WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE));
static_assert(styleOf(kDestinationId) == (SS_ENDELLIPSIS | SS_NOPREFIX));
static_assert(styleOf(kClipboardNoteId) == SS_NOPREFIX);
static_assert(styleOf(kSmartPasteCancel) == WS_TABSTOP);
static_assert(styleOf(kSmartPasteCopy) == WS_TABSTOP);
static_assert(styleOf(kSmartPastePasteBack) == WS_TABSTOP);
