#pragma once
// Fixed-width text placement for the columns on screen and on paper. A
// figure (an amount, a count, a rate) is never cut: it takes the room it
// needs. Other texts (list entries, the currency symbol box) are cut to fit.

#include <string>
#include <string_view>

namespace fernmoor {

/// A text of exactly `width` characters holding `text` at its right end:
/// a shorter text gets leading blanks, a longer one keeps its leftmost
/// `width` characters. Characters are counted as UTF-8 code points.
/// For texts that are not figures; figures use RightAlignFigure.
std::string RightAlign(std::string_view text, int width);

/// `figure` right-aligned in `width` characters: a shorter figure gets
/// leading blanks, a longer one is kept whole.
std::string RightAlignFigure(std::string_view figure, int width);

/// The 1-based column where a printed figure starts when it is placed at
/// `column` in `width` characters: its right edge stays at column + width - 1,
/// so a longer figure starts earlier, but never before column 1.
int FigureStartColumn(int column, int width, std::string_view figure);
/// The same for a figure of `characters` characters, already counted.
int FigureStartColumn(int column, int width, int characters);

/// Number of UTF-8 code points in `text`.
int CharacterCount(std::string_view text);

} // namespace fernmoor
