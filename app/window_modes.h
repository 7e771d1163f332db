#pragma once
// The clock window's two modes and its stacking, as the settings hold them: titled or without a
// caption (NonTitle), above other windows or not (TopWindow).
#include <windows.h>

#include <cstdint>

// The style of the mode that nonTitle selects.
DWORD ClockWindowStyle(std::uint16_t nonTitle);

// Gives a new window the stored mode and stacking, and Ctrl's watch while click-through.
void ApplyWindowModes(HWND window);

// After a change of TopWindow: the stacking it asks for.
void ApplyStacking(HWND window);

// After a change of NonTitle: the frame of the new mode, on top and shown again.
void ApplyFrameMode(HWND window);
