#pragma once
// Fixed-width text placement used by every column of figures on screen and
// on paper.

#include <string>
#include <string_view>

namespace fernmoor {

/// A text of exactly `width` characters holding `text` at its right end:
/// a shorter text gets leading blanks, a longer one keeps its leftmost
/// `width` characters. Characters are counted as UTF-8 code points.
std::string RightAlign(std::string_view text, int width);

/// Number of UTF-8 code points in `text`.
int CharacterCount(std::string_view text);

} // namespace fernmoor
