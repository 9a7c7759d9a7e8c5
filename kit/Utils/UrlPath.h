#pragma once
// File paths on the content server come from the server's own document: before one is
// put into an address, every character outside a URL path is percent-encoded, so a path
// can neither end the path ("?", "#") nor break the address (blanks, control bytes).
#include <string>
#include <string_view>

namespace pivra::Utils {

class UrlPath {
public:
    // Keeps the unreserved and sub-delimiter characters, ":", "@", "/" and existing
    // "%XX" escapes; encodes every other byte as %XX.
    static std::string Encode(std::string_view path);
};

}  // namespace pivra::Utils
