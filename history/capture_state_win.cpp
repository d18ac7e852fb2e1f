#include "history/capture_state_win.h"

CaptureState gCapture;
