// UTF-8 (the toolkit's strings) to UTF-16 (the W APIs) and back.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);
