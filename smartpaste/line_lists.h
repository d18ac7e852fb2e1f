#pragma once
#include <string>
#include <string_view>

// The three list forms of a multi-line text. CR and LF each end a line, empty lines are left out
// and the remaining lines are used exactly as written (not trimmed).
struct LineLists {
    std::u16string bulleted;   // "• " before each line, CR LF between lines
    std::u16string commaList;  // lines joined with ", "
    std::u16string unique;     // first appearance of each line, CR LF between lines
    bool hadDuplicate = false;
};

LineLists buildLineLists(std::u16string_view text);
