#include "smartpaste/line_lists.h"

#include <set>

LineLists buildLineLists(std::u16string_view text) {
    LineLists lists;
    // Views into the caller's text, which outlives this call; the ordered set keeps the duplicate
    // check logarithmic per line.
    std::set<std::u16string_view> seen;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lineBreak = text.find_first_of(u"\r\n", pos);
        if (lineBreak == std::u16string_view::npos) lineBreak = text.size();
        const std::u16string_view line = text.substr(pos, lineBreak - pos);
        pos = lineBreak + 1;
        if (line.empty()) continue;

        if (!lists.commaList.empty()) {
            lists.bulleted += u"\r\n";
            lists.commaList += u", ";
        }
        lists.bulleted += u"\u2022 ";
        lists.bulleted += line;
        lists.commaList += line;
        if (seen.insert(line).second) {
            if (!lists.unique.empty()) lists.unique += u"\r\n";
            lists.unique += line;
        } else {
            lists.hadDuplicate = true;
        }
    }
    return lists;
}
