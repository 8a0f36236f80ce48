#pragma once
// Text in the Windows-1252 code page, as settings files written by older
// programs and single-byte editors hold it.

#include <string>
#include <string_view>

namespace fernmoor {

/// The UTF-8 form of Windows-1252 text. The five bytes the code page leaves
/// undefined become the control characters of the same number, as Windows
/// itself reads them.
std::string Windows1252ToUtf8(std::string_view text);

/// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates,
/// nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view text);

} // namespace fernmoor
