// The readable sources of the help pages: pages under their names, each with a title and a text per language,
// and the reader of their text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pagegen {

// The languages of the pages, in the order of the texts of a page, with the archive each goes to.
inline constexpr std::size_t kLanguageCount = 2;
inline constexpr std::array<const char*, kLanguageCount> kLanguageTags{"en", "de"};
inline constexpr std::array<const char*, kLanguageCount> kLanguageArchives{"ui_language_english.zip",
                                                                           "ui_language_german.zip"};

// A run of text, a link when it names a page to go to.
struct SSpan {
    std::string text;
    std::string link;
};

// A paragraph (one item) or a list (one item per entry), each item a row of spans.
struct SBlock {
    bool list{false};
    std::vector<std::vector<SSpan>> items;
    int line{0};
};

struct SText {
    std::string title;
    std::vector<SBlock> blocks;
    int line{0};
};

struct SPage {
    // The names the archives hold the page under ("w4744.htm"): the first and those that show the same page.
    std::vector<std::string> names;
    std::array<SText, kLanguageCount> texts;
    std::string file;
    int line{0};
};

// The name under which the archives hold the page that a widget or a link names: a name without "." gets
// ".htm", as the help panel looks it up ("w4744" is "w4744.htm").
std::string entryName(const std::string& name);

// Reads the pages of `text` (the file `file`, for the errors) and appends them to `pages`; false with `error`
// ("file:line: what") on the first fault.
bool readPages(const std::string& text, const std::string& file, std::vector<SPage>& pages, std::string& error);

// The faults of a whole set of pages: a name given to two pages, a link to a page the set has not. False with
// `error` ("file:line: what") on the first.
bool checkPages(const std::vector<SPage>& pages, std::string& error);

}  // namespace pagegen
