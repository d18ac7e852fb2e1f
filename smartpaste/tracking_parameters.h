#pragma once
#include <string>
#include <string_view>

// The link with utm_*, fbclid, gclid, msclkid, mc_cid and mc_eid query parameters dropped (keys
// compared after A-Z folding; values untouched). Everything else, the fragment included, is kept
// byte for byte; a link with nothing to drop comes back unchanged.
std::u16string removeTrackingParameters(std::u16string_view link);
