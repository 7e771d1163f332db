#pragma once
// "Start with Windows": the value Zelvane under the current user's Run key, holding this
// program's full path in double quotes. No other value under Run is read or changed, and no
// administrator rights are needed.

// Whether the value names this program (the paths compared without their quotes, ignoring case).
bool StartsWithWindows();

// Writes the value for this program, or removes it while it names this program; a value that
// names another program is replaced by the first and left alone by the second.
void SetStartWithWindows(bool on);
