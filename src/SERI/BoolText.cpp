/*
 * Matches a word against "true" and "false", folding letter case on the input side only.
 */
#include "SERI/BoolText.h"

#include <cctype>

namespace SERI {

namespace {

bool equalsIgnoringCase(std::string_view word, std::string_view expected)
{
    if (word.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        // `expected` must be lower case, since only `word` is folded. The cast matters: tolower is
        // undefined for the negative values that bytes from 0x80 up can have as char.
        if (std::tolower(static_cast<unsigned char>(word[i])) != expected[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool parseBoolWord(std::string_view word, bool& value)
{
    if (equalsIgnoringCase(word, "true")) {
        value = true;
        return true;
    }
    if (equalsIgnoringCase(word, "false")) {
        value = false;
        return true;
    }
    return false;
}

}  // namespace SERI
