#pragma once
#include "history/clip_entry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Decisions of clipboard capture that need no clipboard; the Win32 capture calls them in order.

// Formats capture takes, in priority order: a copy offering several is stored as the first one
// (files before image before text). Also the list handed to GetPriorityClipboardFormat.
inline constexpr std::array<uint32_t, 3> kCaptureFormatPriority = {kClipFormatHdrop, kClipFormatDib,
                                                                   kClipFormatUnicodeText};

// The first format of kCaptureFormatPriority that is among the available ones; 0 when none is.
uint32_t chooseCaptureFormat(std::span<const uint32_t> availableFormats);

// Formats by which other programs ask clipboard monitors to leave an item alone. The program
// reads them and never places them on the clipboard.
inline constexpr std::u16string_view kCanIgnoreHistoryFormat = u"CanIgnoreClipboardHistory";
inline constexpr std::u16string_view kViewerIgnoreFormat = u"Clipboard Viewer Ignore";
inline constexpr std::u16string_view kExcludeFromMonitoringFormat = u"ExcludeClipboardContentFromMonitorProcessing";
inline constexpr std::u16string_view kCanIncludeInHistoryFormat = u"CanIncludeInClipboardHistory";

// The data of "CanIncludeInClipboardHistory" protects the item unless it holds a non-zero 32-bit
// value in its first 4 bytes. data is nullptr when the data could not be obtained or locked.
bool canIncludeDataProtects(const uint8_t* data, size_t size);

// Whether a pending clipboard change should be read at all: history on, something pending, not
// the program's own write, and the clipboard not changed again since the notification.
bool captureWanted(bool historyOn, uint32_t pendingSequence, uint32_t ownWriteSequence,
                   uint32_t currentSequence);

// Capture retries opening the clipboard this many times after the first attempt (55 ms apart).
inline constexpr int32_t kCaptureRetries = 7;

// One failed attempt to open the clipboard: consumes a retry. True when the retry timer is to be
// armed again; false when capture gives up and shows the busy message.
bool consumeCaptureRetry(int32_t& captureRetriesLeft);

inline constexpr std::u16string_view kClipboardBusyMessage = u"Clipboard busy. Copy again to add this item.";
