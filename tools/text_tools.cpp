#include "tools/text_tools.h"

#include "smartpaste/single_line.h"

#include <unordered_set>

std::u16string cleanSpacing(std::u16string_view text, const CharClass& chars) {
    return collapseToSingleLine(text, chars);
}

std::u16string removeDuplicateLines(std::u16string_view text) {
    std::u16string result;
    std::unordered_set<std::u16string_view> seen;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u'\n', start);
        const size_t next = end == std::u16string_view::npos ? text.size() : end + 1;
        if (end == std::u16string_view::npos) end = text.size();
        std::u16string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        start = next;
        if (!seen.insert(line).second) continue;
        // The separator goes before a line only once the result holds something, so a leading empty
        // line vanishes while a later one stays.
        if (!result.empty()) result += u"\r\n";
        result += line;
    }
    return result;
}
