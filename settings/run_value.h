#pragma once
// The value that starts the program with Windows: HKCU\...\Run\Zelvane, the program's full path
// in double quotes. Plain rules over its text; app/start_with_windows.h reads and writes it.
#include <cstddef>
#include <string_view>

constexpr const wchar_t* kRunKeyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kRunValueName = L"Zelvane";

// The path a stored text names: the text without its double quotes and without the spaces and
// tabs around it. Written into `path`, which must hold the stored text; returns its length.
std::size_t PathOfRunText(std::wstring_view stored, wchar_t* path);

// The text to store for a program path: the path in double quotes, closed with a zero. False,
// and nothing written, when the text and its zero do not fit in `size` characters.
bool RunTextOfPath(std::wstring_view path, wchar_t* text, std::size_t size);
