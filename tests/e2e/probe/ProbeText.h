// Text helpers of the probe: UTF-8 <-> UTF-16, escaping for the line protocol, reading window texts.
#pragma once

#include <windows.h>

#include <string>

std::wstring Utf8ToWide(const std::string& Text);
std::string WideToUtf8(const std::wstring& Text);

// Control characters and backslashes written as \r, \n, \t, \\ so that any text fits on one line.
std::string Escape(const std::wstring& Text);
std::wstring Unescape(const std::wstring& Text);

// A window's text read with WM_GETTEXT; a hung or busy owner makes it fail instead of blocking.
bool ReadWindowText(HWND Wnd, unsigned TimeoutMs, std::wstring& Text);
std::wstring ClassOf(HWND Wnd);
