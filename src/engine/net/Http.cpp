/*
 * Joins name and value pairs in order into one URL-encoded string; no fields give an empty string.
 */
#include "engine/net/Http.h"

#include "engine/base/Strings.h"

std::string EncodeFields(const HttpFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty()) encoded += '&';
        encoded += Strings::PercentEncode(name) + '=' + Strings::PercentEncode(value);
    }
    return encoded;
}
