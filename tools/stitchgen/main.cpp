// Stitch generator: turns the readable stitch definitions into the machine's stitch library, the pattern files and
// catalog lists its internal storage imports, and the class catalog with the next free object ids above them.
//   vxk_stitchgen <definitions folder> <class catalog> <out folder>
// Every "*.stitches" file of the folder is read, in the order of the names (see `CStitchDefinitionReader` for the
// form); a fault in any of them is printed with its file and line, and nothing is written.
#include "CStitchDefinitionReader.h"
#include "CStitchLibraryWriter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool readFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    text = read.str();
    return in.good() || in.eof();
}

bool writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    return out.good();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vxk_stitchgen <definitions folder> <class catalog> <out folder>\n");
        return 2;
    }
    const fs::path definitions = argv[1];
    const fs::path catalogPath = argv[2];
    const fs::path out = argv[3];
    std::vector<fs::path> sources;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(definitions, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".stitches") {
            sources.push_back(entry.path());
        }
    }
    if (error || sources.empty()) {
        std::fprintf(stderr, "vxk_stitchgen: no stitch definitions in %s\n", definitions.c_str());
        return 1;
    }
    std::sort(sources.begin(), sources.end());

    stitchgen::SLibrary library;
    stitchgen::CStitchDefinitionReader reader(library);
    for (const fs::path& source : sources) {
        std::string text;
        if (!readFile(source, text)) {
            std::fprintf(stderr, "vxk_stitchgen: cannot read %s\n", source.c_str());
            return 1;
        }
        reader.read(text, source.filename().string());
    }
    reader.finish();
    for (const std::string& message : reader.errors()) {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
    if (!reader.errors().empty()) {
        return 1;
    }

    std::string catalog;
    std::string problem;
    const stitchgen::CStitchLibraryWriter writer(library);
    if (!readFile(catalogPath, catalog) || !writer.updateClassCatalog(catalog, problem)) {
        std::fprintf(stderr, "vxk_stitchgen: %s: %s\n", catalogPath.c_str(),
                     problem.empty() ? "cannot be read" : problem.c_str());
        return 1;
    }
    fs::create_directories(out, error);
    std::vector<stitchgen::SFile> files = writer.files();
    files.push_back(stitchgen::SFile{catalogPath.filename().string(), catalog});
    for (const stitchgen::SFile& file : files) {
        if (!writeFile(out / file.name, file.text)) {
            std::fprintf(stderr, "vxk_stitchgen: cannot write %s\n", (out / file.name).c_str());
            return 1;
        }
    }
    return 0;
}
