// The help page's text as the help panel reads it: the small HTML of the language archives, in the screen's
// character set.
#pragma once

#include "PageSource.h"

#include <string>

namespace pagegen {

// `text` as a page ("<html><body><b>title</b><p>...</p><ul><li>...</li></ul></body></html>"): every letter
// outside ASCII written as its named character entity, "&", "<", ">" and '"' escaped, a link as
// "<a href=\"page.htm\">...</a>". False with `fault` when a letter has no entity (the screen's fonts cannot
// show it).
bool pageHtml(const SText& text, std::string& html, std::string& fault);

// `utf8` with every letter outside ASCII as its named entity and the characters of the markup escaped; false
// with `fault` on a letter without an entity or on bytes that are no UTF-8.
bool encodeText(const std::string& utf8, std::string& encoded, std::string& fault);

}  // namespace pagegen
