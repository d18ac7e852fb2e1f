#pragma once
// Reading and driving the Tarnwell window from outside, as a person at the screen would: pixels of
// the screen, synthesised keys and clicks, and screenshots for people to look at.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The colour at a client point of the window as the screen shows it, 0xRRGGBB.
uint32_t clientPixel(HWND window, int x, int y);
// The screen's pixels inside a box of screen coordinates, row by row, 0xRRGGBB; empty on failure.
std::vector<uint32_t> screenPixels(RECT box);
// Waits until the pixels of the screen box differ from `before`; true when they did.
bool waitForScreenChange(RECT box, const std::vector<uint32_t>& before, DWORD timeoutMs = 5000);
// Waits until the pixel at the client point has the colour; true when it did.
bool waitForPixel(HWND window, int x, int y, uint32_t colour, DWORD timeoutMs = 5000);

// Puts the window in front and waits until it stays there with its thread's keyboard focus inside
// it, so that synthesised keys reach it (there is no window manager under Xvfb). True when it did.
bool bringToFront(HWND window);
void pressKey(WORD virtualKey);
// Moves the pointer to the client point and clicks the left button there.
void clickClient(HWND window, int x, int y);
void movePointerTo(HWND window, int x, int y);

// Waits until the client area as the screen shows it stays the same for a few hundred
// milliseconds (every pending paint, the window's and its controls', has landed); true when it did.
bool waitForSteadyClient(HWND window, DWORD timeoutMs = 10000);

// Copies the window's client area from the screen into a PNG (GDI+ encoder); true when written.
bool saveClientPng(HWND window, const std::wstring& path);

// DWORD values of the program's registry keys, read and written the way the program does.
void setPreference(const wchar_t* name, DWORD value);
DWORD readProgramValue(const wchar_t* name, DWORD defaultValue);
