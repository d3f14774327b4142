// Design generator: the machine's embroidery designs and fonts, made at build time from the readable definitions
// in data/designs, with the catalog lists of the design storage and a manifest of what each file holds.
//   vxk_designgen --chart <chart.tch> --hoops <folder of hoop files> --fonts <folder of .jhf files>
//                 --class-catalog <class catalog file> --out <folder> --manifest <file> <definitions>...
// The folder receives "EBY_DATA/INTERN_EBY_DESIGNS/..." with the design files and the child lists
// "INTERN_EBY_DESIGNS<id>.xml"; the manifest (for the tests) one line per design, font and glyph.
#include "Catalog.h"
#include "Definitions.h"
#include "FontPreview.h"
#include "HersheyFont.h"
#include "StitchPlan.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace designgen;

namespace {

// Keys of the values attached to a list's entries. Designs get the node index and the colour
// information; fonts get the node index, thumbnail, font flag and characters.
constexpr int kParamThumbnail = 44;
constexpr int kParamIsFontFile = 46;
constexpr int kParamColourInformation = 79;
constexpr int kParamFontCharacters = 145;
constexpr int kParamNodeIndex = 195;
// Serves as the catalog class, as the storage folder's name below EBY_DATA and as the start of the
// list files' names, so these change together.
constexpr const char* kListClass = "INTERN_EBY_DESIGNS";

// The lists the storage's devices are mounted on, by folder: their ids are fixed.
const std::map<std::string, int> kDeviceLists = {
    {"", 2},
    {"EmbroideryUserDesigns", 3},
    {"EmbroideryTestDesigns", 4},
    {"EmbroideryUserDesigns/EbyAlphabets", 5},
    {"EmbroideryUserDesigns/Motifs", 6},
    {"EmbroideryUserDesigns/MyDesign", 7},
};

// Opening at the end gives the size at once, and a file that cannot be opened counts as size -1.
// An empty file is read successfully as an empty text. After a failure `text` may already have
// been resized.
bool readFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        return false;
    }
    text.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(text.data(), size));
}

bool writeFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushed before the test, since an error while the destructor closes the file would go
    // unseen. A folder that cannot be created throws instead of returning false.
    return static_cast<bool>(out.flush());
}

// Returns the exit code, so that main can report and leave in one statement. Files written before
// stay on disk.
int die(const std::string& message)
{
    std::fprintf(stderr, "vxk_designgen: %s\n", message.c_str());
    return 1;
}

// The key=value part that design and glyph lines of the manifest share; the tests read it, so
// names and order matter.
std::string figuresText(const SFigures& f)
{
    std::ostringstream out;
    out << "layers=" << f.layers << " stitches=" << f.stitches << " jumps=" << f.jumps << " trims=" << f.trims
        << " left=" << f.left << " right=" << f.right << " bottom=" << f.bottom << " top=" << f.top;
    return out.str();
}

// A folder of the output tree. `children` holds full paths, the keys of the folder map, in the
// order of definition. `content` points into the definitions and stays null for a folder that only
// occurs as part of a longer path.
struct SFolderNode {
    std::string path;
    std::string name;
    int list{0};
    std::vector<std::string> children;
    const SFolder* content{nullptr};
};

}  // namespace

// Options, chart, hoops, definitions, folder numbers and the class catalog are checked before the
// first file is written. Designs and fonts are checked one by one while writing, so an error there
// leaves the output incomplete.
int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    std::vector<std::string> definitionFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An argument starting with "--" takes the next one as its value, whatever that looks
        // like; as the last argument it would count as a definition file. Of a repeated option the
        // last value holds.
        if (argument.rfind("--", 0) == 0 && i + 1 < argc) {
            options[argument.substr(2)] = argv[++i];
        } else {
            definitionFiles.push_back(argument);
        }
    }
    for (const char* needed : {"chart", "hoops", "fonts", "class-catalog", "out", "manifest"}) {
        if (options.count(needed) == 0) {
            return die(std::string("--") + needed + " is missing");
        }
    }

    std::string text;
    if (!readFile(options["chart"], text)) {
        return die("cannot read " + options["chart"]);
    }
    const std::map<int, SThread> chart = readThreadChart(text);
    std::map<std::string, std::pair<int, int>> hoops;
    // Files that do not read as a hoop are passed over. A missing hoop is noticed only when a
    // design asks for it.
    for (const fs::directory_entry& file : fs::directory_iterator(options["hoops"])) {
        std::string name;
        int width = 0;
        int height = 0;
        if (file.path().extension() == ".xml" && readFile(file.path(), text) && readHoop(text, name, width, height)) {
            hoops[name] = {width, height};
        }
    }

    // One object goes through the files in command line order. The order of its folders decides
    // their list numbers below.
    SDefinitions definitions;
    for (const std::string& file : definitionFiles) {
        std::string error;
        if (!readFile(file, text)) {
            return die("cannot read " + file);
        }
        if (!readDefinitions(text, fs::path(file).filename().string(), definitions, error)) {
            return die(error);
        }
    }

    // The folder tree below the storage's top folder, its lists numbered level by level.
    std::map<std::string, SFolderNode> folders;
    folders[""] = SFolderNode{"", std::string(kListClass), 0, {}, nullptr};
    // Each path is entered from the top, so parents exist before their children:
    // "EmbroideryUserDesigns/Motifs" first makes "EmbroideryUserDesigns" if needed, then itself,
    // and is added to its parent once.
    for (const SFolder& folder : definitions.folders) {
        std::string parent;
        std::string path;
        std::istringstream parts(folder.path);
        std::string part;
        while (std::getline(parts, part, '/')) {
            path = path.empty() ? part : path + "/" + part;
            if (folders.count(path) == 0) {
                folders[path] = SFolderNode{path, part, 0, {}, nullptr};
                folders[parent].children.push_back(path);
            }
            parent = path;
        }
        // The pointer is used until the end of main, so the folders of `definitions` must not be
        // added to or moved from here on.
        folders[folder.path].content = &folder;
    }
    std::vector<std::string> order{""};
    // Number 1 is left for the list that holds only the top folder, written below.
    int nextList = 2;
    // `order` grows while it is walked, which gives the level by level order. The loop goes by
    // index because the insertion may move the vector's elements.
    for (std::size_t i = 0; i < order.size(); ++i) {
        SFolderNode& node = folders[order[i]];
        node.list = nextList++;
        order.insert(order.end(), node.children.begin(), node.children.end());
    }
    // The numbers depend on the whole tree: a third folder beside the two top ones would take 5
    // and push "EmbroideryUserDesigns/EbyAlphabets" to 6, which stops the run here. The count
    // comes first because [] would add a missing path.
    for (const auto& [path, list] : kDeviceLists) {
        if (folders.count(path) == 0 || folders[path].list != list) {
            return die("the folder \"" + path + "\" must have list " + std::to_string(list) +
                       " (define the storage's own folders first, in their order)");
        }
    }
    std::string classCatalog;
    if (!readFile(options["class-catalog"], classCatalog)) {
        return die("cannot read " + options["class-catalog"]);
    }
    // `nextList` is one past the last number given. With just the six device folders, 2 to 7 are
    // taken and the catalog's next id must be at least 8.
    if (nextCatalogId(classCatalog, kListClass) < nextList) {
        return die(std::string("the class catalog's next id of ") + kListClass + " must be at least " +
                   std::to_string(nextList));
    }

    const fs::path out = options["out"];
    const fs::path storage = out / "EBY_DATA" / kListClass;
    std::ostringstream manifest;
    writeFile(out / (std::string(kListClass) + "1.xml"), childList(1, {SCatalogNode{kListClass, 2, {}}}));
    for (const std::string& path : order) {
        const SFolderNode& node = folders[path];
        std::vector<SCatalogNode> nodes;
        // A folder's entry names its child's list, which is why the numbering had to be finished
        // before this loop.
        for (const std::string& child : node.children) {
            nodes.push_back(SCatalogNode{folders[child].name, folders[child].list, {}});
        }
        // Counts from 1 in each folder, through its designs and on through its fonts; subfolders
        // get no index.
        int index = 0;
        const fs::path folder = storage / path;
        if (node.content != nullptr) {
            for (const SDesign& design : node.content->designs) {
                const std::string where = path + "/" + design.name;
                std::vector<std::uint8_t> bytes;
                SFigures figures;
                std::string error;
                if (!encodeExp(planDesign(design), bytes, figures, error)) {
                    return die(where + ": " + error);
                }
                const auto hoop = hoops.find(design.hoop);
                if (hoop == hoops.end()) {
                    return die(where + ": no shipped hoop \"" + design.hoop + "\"");
                }
                // Both sides are in 0.1 mm. Only the size counts, not where the design lies
                // relative to its first stitch, and a design exactly as large as the hoop passes.
                if (figures.right - figures.left > hoop->second.first ||
                    figures.top - figures.bottom > hoop->second.second) {
                    return die(where + ": " + std::to_string(figures.right - figures.left) + " x " +
                               std::to_string(figures.top - figures.bottom) + " does not fit the hoop " + design.hoop);
                }
                // One thread per layer, in layer order; a thread used by two layers appears twice.
                std::vector<SThread> threads;
                for (const SLayer& layer : design.layers) {
                    const auto thread = chart.find(layer.thread);
                    if (thread == chart.end()) {
                        return die(where + ": no thread " + std::to_string(layer.thread) + " in the chart");
                    }
                    threads.push_back(thread->second);
                }
                // Written only after the stream, hoop and threads have passed, so a rejected
                // design leaves no new file.
                if (!writeFile(folder / design.name, std::string(bytes.begin(), bytes.end()))) {
                    return die("cannot write " + (folder / design.name).string());
                }
                // List 0 marks an entry without a list of its own, unlike the folders above.
                nodes.push_back(SCatalogNode{design.name,
                                             0,
                                             {{kParamNodeIndex, std::to_string(++index)},
                                              {kParamColourInformation, base64(infBlock(threads))}}});
                manifest << "design " << where << " hoop=" << design.hoop << " " << figuresText(figures) << "\n";
            }
            for (const SFont& font : node.content->fonts) {
                const std::string where = path + "/" + font.name;
                std::vector<SHersheyGlyph> glyphs;
                std::string error;
                if (!readFile(fs::path(options["fonts"]) / font.source, text)) {
                    return die(where + ": cannot read the font " + font.source);
                }
                std::vector<std::uint8_t> bytes;
                std::vector<SFontGlyph> made;
                // buildFont runs only on glyphs that were read without an error, and `error` comes
                // from whichever step failed.
                if (!readHershey(text, glyphs, error) ||
                    !buildFont(glyphs, font.height, font.triple, font.run, bytes, made, error)) {
                    return die(where + ": " + error);
                }
                if (!writeFile(folder / font.name, std::string(bytes.begin(), bytes.end()))) {
                    return die("cannot write " + (folder / font.name).string());
                }
                // The design choice shows a sample word of the font: its glyphs in one row, drawn from the file's
                // stitches at a tile's size, would be a thin line.
                const std::vector<std::uint8_t> preview =
                    fontPreview(glyphs, kFontSample, kFontPreviewSize, kFontPreviewSize);
                if (preview.empty()) {
                    return die(where + ": the font draws no \"" + kFontSample + "\"");
                }
                nodes.push_back(SCatalogNode{font.name,
                                             0,
                                             {{kParamNodeIndex, std::to_string(++index)},
                                              {kParamThumbnail, base64(preview)},
                                              {kParamIsFontFile, "true"},
                                              {kParamFontCharacters, quotedText(fontCharacters())}}});
                manifest << "font " << where << " glyphs=" << made.size() << "\n";
                // One line per glyph follows the font's line, with the character as its code
                // number.
                for (const SFontGlyph& glyph : made) {
                    manifest << "glyph " << where << " " << glyph.code << " advance=" << glyph.advance << " "
                             << figuresText(glyph.figures) << "\n";
                }
            }
        }
        // Needed for folders without designs or fonts, which no file written above has created.
        fs::create_directories(folder);
        // The lists lie side by side in the output folder, told apart by number, while the design
        // files follow the folder tree.
        if (!writeFile(out / (std::string(kListClass) + std::to_string(node.list) + ".xml"),
                       childList(node.list, nodes))) {
            return die("cannot write the list " + std::to_string(node.list));
        }
    }
    // Written last, so a run that stopped early has not written a new manifest.
    if (!writeFile(options["manifest"], manifest.str())) {
        return die("cannot write " + options["manifest"]);
    }
    return 0;
}
