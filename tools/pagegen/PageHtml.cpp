#include "PageHtml.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace pagegen {

namespace {

// The entity names of the letters from 160 to 255, in order.
constexpr std::array<std::string_view, 96> kLatin1Names{
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

struct SNamed {
    std::uint32_t codePoint;
    std::string_view name;
};

// The typographic letters the pages use beyond Latin-1.
constexpr std::array<SNamed, 13> kOtherNames{{{0x2013, "ndash"},
                                              {0x2014, "mdash"},
                                              {0x2018, "lsquo"},
                                              {0x2019, "rsquo"},
                                              {0x201A, "sbquo"},
                                              {0x201C, "ldquo"},
                                              {0x201D, "rdquo"},
                                              {0x201E, "bdquo"},
                                              {0x2022, "bull"},
                                              {0x2026, "hellip"},
                                              {0x2030, "permil"},
                                              {0x20AC, "euro"},
                                              {0x2122, "trade"}}};

// The next code point of `text` from `at` (moved behind it); false on bytes that are no UTF-8.
bool nextCodePoint(const std::string& text, std::size_t& at, std::uint32_t& codePoint)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char first = byte(at);
    std::size_t length = 0;
    if (first < 0x80) {
        codePoint = first;
        length = 1;
    } else if ((first & 0xE0) == 0xC0) {
        codePoint = first & 0x1F;
        length = 2;
    } else if ((first & 0xF0) == 0xE0) {
        codePoint = first & 0x0F;
        length = 3;
    } else if ((first & 0xF8) == 0xF0) {
        codePoint = first & 0x07;
        length = 4;
    } else {
        return false;
    }
    if (at + length > text.size()) {
        return false;
    }
    for (std::size_t index = 1; index < length; ++index) {
        if ((byte(at + index) & 0xC0) != 0x80) {
            return false;
        }
        codePoint = (codePoint << 6) | (byte(at + index) & 0x3F);
    }
    at += length;
    return true;
}

bool appendSpans(const std::vector<SSpan>& spans, std::string& html, std::string& fault)
{
    for (const SSpan& span : spans) {
        std::string text;
        if (!encodeText(span.text, text, fault)) {
            return false;
        }
        if (span.link.empty()) {
            html += text;
        } else {
            html += "<a href=\"" + entryName(span.link) + "\">" + text + "</a>";
        }
    }
    return true;
}

}  // namespace

bool encodeText(const std::string& utf8, std::string& encoded, std::string& fault)
{
    encoded.clear();
    std::size_t at = 0;
    while (at < utf8.size()) {
        std::uint32_t codePoint = 0;
        if (!nextCodePoint(utf8, at, codePoint)) {
            fault = "the text is no UTF-8";
            return false;
        }
        switch (codePoint) {
        case '&':
            encoded += "&amp;";
            continue;
        case '<':
            encoded += "&lt;";
            continue;
        case '>':
            encoded += "&gt;";
            continue;
        case '"':
            encoded += "&quot;";
            continue;
        default:
            break;
        }
        if (codePoint >= 0x20 && codePoint < 0x7F) {
            encoded += static_cast<char>(codePoint);
            continue;
        }
        if (codePoint >= 160 && codePoint <= 255) {
            encoded += "&" + std::string(kLatin1Names[codePoint - 160]) + ";";
            continue;
        }
        bool named = false;
        for (const SNamed& other : kOtherNames) {
            if (other.codePoint == codePoint) {
                encoded += "&" + std::string(other.name) + ";";
                named = true;
            }
        }
        if (!named) {
            char text[64];  // room for any 32-bit code point
            std::snprintf(text, sizeof text, "the letter U+%04X is not in the screen's fonts",
                          static_cast<unsigned>(codePoint));
            fault = text;
            return false;
        }
    }
    return true;
}

bool pageHtml(const SText& text, std::string& html, std::string& fault)
{
    std::string title;
    if (!encodeText(text.title, title, fault)) {
        return false;
    }
    html = "<html><body><b>" + title + "</b>";
    for (const SBlock& block : text.blocks) {
        if (block.list) {
            html += "<ul>";
            for (const std::vector<SSpan>& item : block.items) {
                html += "<li>";
                if (!appendSpans(item, html, fault)) {
                    return false;
                }
                html += "</li>";
            }
            html += "</ul>";
            continue;
        }
        html += "<p>";
        if (!appendSpans(block.items.front(), html, fault)) {
            return false;
        }
        html += "</p>";
    }
    html += "</body></html>";
    return true;
}

}  // namespace pagegen
