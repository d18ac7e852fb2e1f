#pragma once

// Smart Paste (command 7): classifies the clipboard text, lets the user pick a converted form in a
// modal dialog, then copies it or pastes it back. Every outcome ends in one status-line message.
void runSmartPaste();
