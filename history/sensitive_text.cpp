#include "history/sensitive_text.h"

#include <array>
#include <string>

namespace {

// No word boundaries: a short prefix inside an ordinary word also counts.
constexpr std::array<std::u16string_view, 11> kMarkers = {
    u"password=",     u"password:", u"api_key", u"bearer ",
    u"private key",   u"sk-",       u"ghp_",    u"akia",
    u"secret=",       u"access_token=",         u"refresh_token=",
};

}  // namespace

bool isSensitiveText(std::u16string_view text) {
    std::u16string folded(text);
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    for (std::u16string_view marker : kMarkers) {
        if (folded.find(marker) != std::u16string::npos) return true;
    }
    return false;
}
