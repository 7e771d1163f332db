#pragma once
// The settings record's home: the current user's registry key Software\Ostrafen\Zelv.
// Nothing else in the program touches the registry.
#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

// Fills every field of Settings from the key, or from its default; a start time stored as 0
// (or missing) becomes the moment of the call. Never fails and never reports.
void LoadSettings();

// Writes every field of Settings to the key, creating it if need be. Errors are ignored: a
// value whose write fails keeps what was stored before.
void SaveSettings();

// The stored 32-bit value of name, or defaultValue (see ReadDwordRule).
std::uint32_t ReadDword(HKEY key, const char* name, std::uint32_t defaultValue);

// Writes the stored text of name, or defaultText, into destination, cut to fit it (see
// ReadStringRule). The whole destination is overwritten.
void ReadString(HKEY key, const char* name, std::string_view defaultText,
                std::span<char> destination);

// One REG_DWORD of 4 bytes. Returns the platform status.
LONG WriteDword(HKEY key, const char* name, std::uint32_t value);

// One REG_SZ holding the text without a terminating zero. Returns the platform status.
LONG WriteString(HKEY key, const char* name, std::string_view text);
