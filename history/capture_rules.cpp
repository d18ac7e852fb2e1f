#include "history/capture_rules.h"

#include <algorithm>
#include <climits>

uint32_t chooseCaptureFormat(std::span<const uint32_t> availableFormats) {
    for (uint32_t format : kCaptureFormatPriority) {
        if (std::find(availableFormats.begin(), availableFormats.end(), format) != availableFormats.end()) {
            return format;
        }
    }
    return 0;
}

bool canIncludeDataProtects(const uint8_t* data, size_t size) {
    if (data == nullptr || size < 4) return true;
    return (data[0] | data[1] | data[2] | data[3]) == 0;
}

bool captureWanted(bool historyOn, uint32_t pendingSequence, uint32_t ownWriteSequence,
                   uint32_t currentSequence) {
    if (!historyOn || pendingSequence == 0 || pendingSequence == ownWriteSequence) return false;
    return currentSequence == pendingSequence;  // a newer change brings its own notification
}

bool consumeCaptureRetry(int32_t& captureRetriesLeft) {
    const int32_t r = captureRetriesLeft;
    if (captureRetriesLeft > INT32_MIN) --captureRetriesLeft;
    return r > 0;
}
