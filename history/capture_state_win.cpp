#include "history/capture_state_win.h"

bool historyOn = false;
bool listenerRegistered = false;
DWORD pendingSequence = 0;
int captureRetriesLeft = 0;
DWORD ownWriteSequence = 0;
UINT canIgnoreFormat = 0;
UINT canIncludeFormat = 0;
