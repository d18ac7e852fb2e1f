#pragma once
#include "history/capture_services.h"

// The system's lower-case mapping (CharLowerBuffW) and file-name split (PathFindFileNameW), for
// the block parsers on Windows.
const CaptureServices& windowsCaptureServices();
