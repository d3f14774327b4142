// Entity references of the XML readers and the escaping of the XML writers.
#pragma once

#include <string>
#include <string_view>

namespace SERI {

// Replaces "&lt;", "&gt;", "&amp;", "&quot;", "&apos;" and the character
// references "&#NN;" and "&#xNN;" in `text`. The machine's texts are single
// bytes, so a character reference names a code from 1 to 255. False on the
// first reference that is unknown, malformed or out of that range; `problem`
// then quotes it and `decoded` holds what came before it.
bool decodeXmlEntities(std::string_view text, std::string& decoded, std::string& problem);

// `text` with "&", "<" and ">" written as entities: safe between tags.
std::string escapeXmlText(std::string_view text);
// As `escapeXmlText`, and both quotes as well: safe inside an element attribute value.
std::string escapeXmlAttribute(std::string_view text);

}  // namespace SERI
