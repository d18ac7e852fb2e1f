#pragma once
#include "history/capture_services.h"

// The system's lower-case mapping (CharLowerBuffW) and file-name split (PathFindFileNameW), for
// the block parsers on Windows.
const CaptureServices& windowsCaptureServices();

// CharLowerBuffW applied to every code unit on its own, built on first use.
const LowerCaseTable& systemLowerCaseTable();
