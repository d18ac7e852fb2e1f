#pragma once
// Commands 54 and 55: the system's screen snip ("ms-screenclip:") or the Snipping Tool, with the
// main window minimised out of the way; brought back with a message when the shell cannot start it.
void launchScreenSnip();
void launchSnippingTool();
