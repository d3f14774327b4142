// Help-page generator: writes the help pages of the language archives, each archive as a folder "<name>.zip"
// that the data layout packs.
//   vxk_pagegen <out folder> <page source>...
// The page sources and their language: docs/help-pages.md. A fault of a source (file and line), a name given
// twice or a link to no page fails the run.
#include "PageHtml.h"
#include "PageSource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool readFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return static_cast<bool>(in);
}

bool writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vxk_pagegen <out folder> <page source>...\n");
        return 2;
    }
    std::vector<pagegen::SPage> pages;
    std::string error;
    for (int index = 2; index < argc; ++index) {
        std::string text;
        if (!readFile(argv[index], text)) {
            std::fprintf(stderr, "vxk_pagegen: cannot read %s\n", argv[index]);
            return 1;
        }
        if (!pagegen::readPages(text, fs::path(argv[index]).filename().string(), pages, error)) {
            std::fprintf(stderr, "vxk_pagegen: %s\n", error.c_str());
            return 1;
        }
    }
    if (!pagegen::checkPages(pages, error)) {
        std::fprintf(stderr, "vxk_pagegen: %s\n", error.c_str());
        return 1;
    }
    const fs::path out(argv[1]);
    // Made afresh, so that a page taken out of a source leaves nothing behind.
    std::error_code ignored;
    fs::remove_all(out, ignored);
    for (std::size_t language = 0; language < pagegen::kLanguageCount; ++language) {
        const fs::path folder = out / pagegen::kLanguageArchives[language];
        fs::create_directories(folder);
        for (const pagegen::SPage& page : pages) {
            std::string html;
            if (!pagegen::pageHtml(page.texts[language], html, error)) {
                std::fprintf(stderr, "vxk_pagegen: %s:%d: %s\n", page.file.c_str(), page.texts[language].line,
                             error.c_str());
                return 1;
            }
            for (const std::string& name : page.names) {
                if (!writeFile(folder / name, html)) {
                    std::fprintf(stderr, "vxk_pagegen: cannot write %s\n", (folder / name).c_str());
                    return 1;
                }
            }
        }
    }
    return 0;
}
