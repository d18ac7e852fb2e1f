/*
 * Rebuilds a link's query without its tracking parameters. The link is split into the part before
 * "?", the query and the fragment; the query is walked from one "&" to the next, and each kept
 * parameter is appended with a fresh separator.
 */
#include "smartpaste/tracking_parameters.h"

#include "base/ascii_lower.h"

#include <array>

namespace {

constexpr std::array<std::u16string_view, 5> kTrackingKeys = {
    u"fbclid", u"gclid", u"msclkid", u"mc_cid", u"mc_eid",
};

bool isTrackingParameter(std::u16string_view parameter) {
    // Without "=", find returns npos and the whole parameter is the key.
    const std::u16string key = asciiLower(parameter.substr(0, parameter.find(u'=')));
    if (key.starts_with(u"utm_")) return true;
    for (std::u16string_view tracking : kTrackingKeys) {
        if (key == tracking) return true;
    }
    return false;
}

}  // namespace

std::u16string removeTrackingParameters(std::u16string_view link) {
    const size_t question = link.find(u'?');
    const size_t hash = link.find(u'#');
    // A "?" inside the fragment is not a query.
    if (question == std::u16string_view::npos || hash < question) return std::u16string(link);

    const size_t queryEnd = hash == std::u16string_view::npos ? link.size() : hash;
    const std::u16string_view query = link.substr(question + 1, queryEnd - question - 1);

    std::u16string cleaned(link.substr(0, question));
    bool dropped = false;
    bool keptAny = false;
    size_t start = 0;
    while (true) {
        const size_t amp = query.find(u'&', start);
        const std::u16string_view parameter =
            query.substr(start, amp == std::u16string_view::npos ? std::u16string_view::npos : amp - start);
        if (isTrackingParameter(parameter)) {
            dropped = true;
        } else {
            // The first kept parameter gets the "?", whatever stood before it:
            // "?utm_source=x&id=7#top" becomes "?id=7#top". If all are dropped, no "?" is left.
            cleaned += keptAny ? u'&' : u'?';
            cleaned += parameter;
            keptAny = true;
        }
        // Checked after the parameter is handled, so the last one, which has no "&" behind it, is
        // still processed.
        if (amp == std::u16string_view::npos) break;
        start = amp + 1;
    }
    if (!dropped) return std::u16string(link);
    if (hash != std::u16string_view::npos) cleaned += link.substr(hash);
    return cleaned;
}
