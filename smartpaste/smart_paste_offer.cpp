/*
 * Turns one clipboard text into a list of alternative forms to paste. A gate refuses unsuitable
 * text; the rest is trimmed and given one kind by tests in a fixed order: hex color, web link,
 * multiple lines, Windows path. The matching branch adds its own forms, then the single-line and
 * untouched forms are tried for every kind. All of them go through addOption, which skips repeats,
 * so the order of the calls decides which label a shared text keeps.
 */
#include "smartpaste/smart_paste_offer.h"

#include "base/ascii_lower.h"
#include "history/sensitive_text.h"
#include "smartpaste/hex_color.h"
#include "smartpaste/line_lists.h"
#include "smartpaste/single_line.h"
#include "smartpaste/tracking_parameters.h"

namespace {

constexpr std::u16string_view kTrimSet = u" \t\r\n";

std::u16string_view trimmedView(std::u16string_view text) {
    const size_t first = text.find_first_not_of(kTrimSet);
    if (first == std::u16string_view::npos) return {};
    const size_t last = text.find_last_not_of(kTrimSet);
    return text.substr(first, last - first + 1);
}

// The size test counts the raw text, so surrounding white space uses up the limit too.
bool isEligible(std::u16string_view text) {
    if (text.empty() || text.size() > kSmartPasteMaxUnits) return false;
    if (isSensitiveText(text)) return false;
    if (text.find(u'\0') != std::u16string_view::npos) return false;
    return text.find_first_not_of(kTrimSet) != std::u16string_view::npos;
}

void addLinkOptions(SmartPasteOffer& offer, std::u16string_view link) {
    const std::u16string cleaned = removeTrackingParameters(link);
    if (cleaned != link) addOption(offer, u"Link without tracking parameters", cleaned);

    // The scheme test guarantees a "//".
    const size_t hostStart = link.find(u"//") + 2;
    // The host ends at the first "/", "?" or "#", or at the end of the link. A port is kept:
    // "example.com:8080/a" gives "example.com:8080".
    const size_t hostEnd = link.find_first_of(u"/?#", hostStart);
    const std::u16string_view host = link.substr(
        hostStart, hostEnd == std::u16string_view::npos ? std::u16string_view::npos : hostEnd - hostStart);
    // With user information the part before "@" is not a host name (and may hold a password).
    if (!host.empty() && host.find(u'@') == std::u16string_view::npos) addOption(offer, u"Host name", host);
}

// At least four units are needed, so a bare "C:\" is no path. A match has a backslash at index 2,
// which addPathOptions relies on: its rfind always finds one.
bool isWindowsPath(std::u16string_view text, const CharClass& chars) {
    return text.size() >= 4 && text[1] == u':' && text[2] == u'\\' && chars.isLetter(text[0]);
}

void addPathOptions(SmartPasteOffer& offer, std::u16string_view path) {
    const size_t lastSlash = path.rfind(u'\\');
    // A path ending in a backslash gives an empty name here, which addOption drops.
    addOption(offer, u"File or folder name", path.substr(lastSlash + 1));
    // Keep the drive's backslash: the parent of 'C:\Users' is 'C:\', not 'C:'.
    addOption(offer, u"Parent folder", path.substr(0, lastSlash == 2 ? 3 : lastSlash));
}

}  // namespace

void addOption(SmartPasteOffer& offer, std::u16string_view label, std::u16string_view text) {
    if (text.empty() || text.size() > kSmartPasteMaxUnits) return;
    // Only texts are compared, so a second label for the same text is lost.
    for (const SmartPasteOption& option : offer.options) {
        if (option.text == text) return;
    }
    offer.options.push_back(SmartPasteOption{std::u16string(label), std::u16string(text)});
}

SmartPasteOffer buildSmartPasteOffer(std::u16string_view text, const CharClass& chars) {
    SmartPasteOffer offer;
    if (!isEligible(text)) return offer;

    // A view into `text`, not a copy. The folded `lower` serves the tests; links and paths are
    // built from `trimmed` and keep their case.
    const std::u16string_view trimmed = trimmedView(text);
    const std::u16string lower = asciiLower(trimmed);
    const std::u16string css = hexColorToCssRgb(lower);
    // Tested after trimming, so one line with a trailing line break does not count as multiple
    // lines.
    const bool multiLine = trimmed.find_first_of(u"\r\n") != std::u16string_view::npos;

    if (!css.empty()) {
        offer.kind = u"Hex color";
        addOption(offer, u"CSS RGB", css);
    } else if ((lower.starts_with(u"https://") || lower.starts_with(u"http://")) &&
               trimmed.find_first_of(u" \r\n\t") == std::u16string_view::npos) {
        offer.kind = u"Web link";
        addLinkOptions(offer, trimmed);
    } else if (multiLine) {
        offer.kind = u"Multiple lines";
        const LineLists lists = buildLineLists(trimmed);
        if (lists.hadDuplicate) addOption(offer, u"Unique nonempty lines", lists.unique);
        addOption(offer, u"Bulleted list", lists.bulleted);
        addOption(offer, u"Comma-separated list", lists.commaList);
    } else if (isWindowsPath(trimmed, chars)) {
        offer.kind = u"Windows path";
        addPathOptions(offer, trimmed);
    }

    // Compared with the untouched input, so a text that only needed trimming still gets this form.
    const std::u16string singleLine = collapseToSingleLine(trimmed, chars);
    if (singleLine != text) addOption(offer, u"Single line with clean spacing", singleLine);
    // The gate has ensured that `text` is nonempty and within the limit, so it is either added
    // here or already listed. An accepted text therefore has at least one option, and an empty
    // list means refusal.
    addOption(offer, u"Plain text", text);
    return offer;
}
