// UTF-8 (the toolkit's strings) to UTF-16 (the W APIs) and back.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);
// The units of the first MaxChars characters of a text that ends at its first NUL or at the block's
// end, whichever comes first (a surrogate pair is one character).
std::wstring_view LeadingChars(std::wstring_view Block, std::size_t MaxChars);
// The same of a NUL-terminated text another program handed over: no further than MaxChars characters
// are read, however long it is.
std::wstring_view LeadingChars(const wchar_t* Text, std::size_t MaxChars);
