// Resource generator: draws the pictures of the user interface's archives from the picture catalogue and the
// language items of the two language archives (their help pages come from the page generator), each archive as a
// folder "<name>.zip" that the data layout packs; draws the skin archives' wallpaper textures and the wallpaper
// archive; the pictures of the stitch pattern files of the --patterns folders from their stitches; with --sheets, a
// contact sheet per family.
//   vxk_resgen --catalogue <file> --icon-font <ttf> --icon-names <file> --vectors <folder> --letters <ttf>
//              [--sheets <folder>] [--patterns <folder>]... <picture list> <out folder>
// Picture list: one picture a line, "<archive> <width> <height> <name>", the archive "graphics" or "thumbnails";
// the name is the rest of the line, kept byte for byte (blanks too). Lines that are empty or begin with "#" are
// skipped. A picture whose name the catalogue gives no recipe stops the generator: no picture of the
// shipped build is left to a placeholder.
#include "CContactSheet.h"
#include "CGlyphSource.h"
#include "CPictureCatalogue.h"
#include "CPicturePainter.h"

#include "UICSew/CStitchOutline.h"
#include "kit/PegPng.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using resgen::CCanvas;
using resgen::CContactSheet;
using resgen::CGlyphSource;
using resgen::CPictureCatalogue;
using resgen::CPicturePainter;
using resgen::EKey;
using resgen::Rgb;
using resgen::SRecipe;

// A picture larger than this on either side is a mistake in the list.
constexpr int kMaxSide = 2048;
// The language items' pictures: the name on the item, normal and pressed.
constexpr int kItemWidth = 120;
constexpr int kItemHeight = 40;

struct SLanguage {
    const char* archive;
    const char* displayName;
};
constexpr SLanguage kLanguages[] = {{"ui_language_english.zip", "English"}, {"ui_language_german.zip", "Deutsch"}};

struct SArguments {
    std::string catalogue;
    CGlyphSource::SFiles glyphs;
    std::string sheets;
    std::vector<std::string> patterns;
    std::vector<std::string> rest;
};

// The pictures of the shipped stitch patterns, square, as a pattern button shows them.
constexpr int kStitchPictureSide = 48;

std::vector<std::string> readLines(const std::string& path, bool& ok)
{
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

bool readFile(const std::string& path, std::string& text)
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

bool writeText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

bool writePng(const fs::path& path, const std::vector<std::uint32_t>& pixels, int width, int height)
{
    const std::vector<PegColor> data(pixels.begin(), pixels.end());
    return pegWritePngFile(path.string(), data.data(), width, height, width);
}

// A name that stays inside its archive folder.
bool isPlainName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// A picture with words on it may have a German one: a drawing a German file beside it, "<shape>.de.svg", a labelled
// picture its German label. The picture is drawn once more so into the German language archive, which the screens
// that name it "language::<name>" find first.
bool drawGermanVariant(CPicturePainter& painter, const SRecipe& recipe, const std::string& drawingDir, int width,
                       int height, const fs::path& out, const std::string& name)
{
    SRecipe german = recipe;
    if (!recipe.germanLabel.empty()) {
        german.label = recipe.germanLabel;
    } else if (recipe.family == "drawing" && !recipe.shape.empty() && !drawingDir.empty() &&
               fs::exists(fs::path(drawingDir) / (recipe.shape + ".de.svg"))) {
        german.shape = recipe.shape + ".de";
    } else {
        return true;
    }
    std::vector<std::uint32_t> pixels;
    std::string error;
    if (!painter.paint(german, width, height, pixels, error)) {
        std::fprintf(stderr, "vxk_resgen: %s\n", error.c_str());
        return false;
    }
    const fs::path folder = out / "ui_language_german.zip";
    fs::create_directories(folder);
    if (!writePng(folder / (name + ".png"), pixels, width, height)) {
        std::fprintf(stderr, "vxk_resgen: cannot write the German %s\n", name.c_str());
        return false;
    }
    return true;
}

bool drawPictures(const CPictureCatalogue& catalogue, CGlyphSource& glyphs, const std::string& listPath,
                  const fs::path& out, const std::string& sheets, const std::string& drawingDir)
{
    bool ok = false;
    const std::vector<std::string> lines = readLines(listPath, ok);
    if (!ok) {
        std::fprintf(stderr, "vxk_resgen: cannot read %s\n", listPath.c_str());
        return false;
    }
    // Both archives exist even when the list names nothing for one.
    fs::create_directories(out / "ui_graphics.zip");
    fs::create_directories(out / "ui_thumbnails.zip");
    CPicturePainter painter(catalogue, glyphs);
    std::map<std::string, CContactSheet> families;
    // Beside the sheets, every picture's recipe as the catalogue gave it, one a line.
    std::ostringstream recipes;
    bool allDrawn = true;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string archive;
        int width = 0;
        int height = 0;
        in >> archive >> width >> height;
        std::string name;
        std::getline(in >> std::ws, name);
        if ((archive != "graphics" && archive != "thumbnails") || width <= 0 || height <= 0 || width > kMaxSide ||
            height > kMaxSide || !isPlainName(name)) {
            std::fprintf(stderr, "vxk_resgen: bad picture line: %s\n", line.c_str());
            return false;
        }
        std::string error;
        const std::optional<SRecipe> recipe = catalogue.recipeFor(name, error);
        std::vector<std::uint32_t> pixels;
        if (!recipe || !painter.paint(*recipe, width, height, pixels, error)) {
            // Every fault is told before the generator gives up, so that one run lists them all.
            std::fprintf(stderr, "vxk_resgen: %s\n", error.c_str());
            allDrawn = false;
            continue;
        }
        if (!writePng(out / ("ui_" + archive + ".zip") / (name + ".png"), pixels, width, height)) {
            std::fprintf(stderr, "vxk_resgen: cannot write %s\n", name.c_str());
            return false;
        }
        if (!drawGermanVariant(painter, *recipe, drawingDir, width, height, out, name)) {
            allDrawn = false;
            continue;
        }
        if (!sheets.empty()) {
            recipes << name << " | " << recipe->family << " " << recipe->state << " "
                    << (recipe->subject.empty() ? "-" : recipe->subject) << " key "
                    << (recipe->key == EKey::kWhite   ? "white"
                        : recipe->key == EKey::kBlack ? "black"
                        : recipe->key == EKey::kRed   ? "red"
                                                      : "none")
                    << " tone " << recipe->tone << (recipe->label.empty() ? "" : " label " + recipe->label)
                    << (recipe->germanLabel.empty() ? "" : " german " + recipe->germanLabel) << "\n";
            families[recipe->family].add(name, width, height, pixels, recipe->key == EKey::kWhite,
                                         recipe->key == EKey::kBlack);
        }
    }
    if (!allDrawn) {
        return false;
    }
    if (!sheets.empty()) {
        fs::create_directories(sheets);
        if (!writeText(fs::path(sheets) / "recipes.txt", recipes.str())) {
            return false;
        }
        for (const auto& [family, sheet] : families) {
            if (!sheet.write((fs::path(sheets) / family).string(), glyphs)) {
                std::fprintf(stderr, "vxk_resgen: cannot write the contact sheet of %s\n", family.c_str());
                return false;
            }
        }
    }
    return true;
}

// A body of the catalogue's button family with `label` on it, for pictures the generator makes besides the list.
std::vector<std::uint32_t> labelledButton(CPicturePainter& painter, const std::string& label, const std::string& state,
                                          int width, int height)
{
    SRecipe recipe;
    recipe.name = label;
    recipe.family = "button";
    recipe.state = state;
    recipe.label = label;
    recipe.key = EKey::kWhite;
    std::vector<std::uint32_t> pixels;
    std::string ignored;
    painter.paint(recipe, width, height, pixels, ignored);
    return pixels;
}

bool writeLanguages(CPicturePainter& painter, const fs::path& out)
{
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        const fs::path folder = out / kLanguages[language].archive;
        fs::create_directories(folder);
        for (const bool pressed : {false, true}) {
            const std::vector<std::uint32_t> item = labelledButton(
                painter, kLanguages[language].displayName, pressed ? "selected" : "normal", kItemWidth, kItemHeight);
            if (!writePng(folder / (pressed ? "languagepressed.png" : "languagenormal.png"), item, kItemWidth,
                          kItemHeight)) {
                return false;
            }
        }
    }
    return true;
}

// The looks of the GUI style: two skin archives with two wallpaper textures each (the screen's size), their
// thumbnails and a preview, and the wallpaper archive with a thumbnail without picture and one with its picture.
constexpr int kScreenWidth = 480;
constexpr int kScreenHeight = 272;
constexpr int kThumbnailWidth = 60;
constexpr int kThumbnailHeight = 34;

// A woven texture: two shades crossing in bands `period` pixels wide.
std::vector<std::uint32_t> texture(int width, int height, Rgb first, Rgb second, int period)
{
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool warp = ((x / period) % 2) != 0;
            const bool weft = ((y / period) % 2) != 0;
            pixels[static_cast<std::size_t>(y) * width + x] =
                warp == weft ? first : resgen::mix(first, second, warp ? 0.8 : 0.5);
        }
    }
    return pixels;
}

// `text` written onto `pixels` at (x, y).
void writeOn(std::vector<std::uint32_t>& pixels, int width, CGlyphSource& glyphs, const std::string& text, int x, int y,
             Rgb ink)
{
    const resgen::SMask mask = glyphs.renderText(text, 11, width - x - 2);
    const int height = static_cast<int>(pixels.size()) / width;
    for (int row = 0; row < mask.height && y + row < height; ++row) {
        for (int column = 0; column < mask.width && x + column < width; ++column) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(y + row) * width + x + column];
            pixel = resgen::mix(pixel, ink, mask.at(column, row));
        }
    }
}

bool writeLooks(const CPictureCatalogue& catalogue, CGlyphSource& glyphs, const fs::path& out)
{
    const Rgb skins[2][2] = {{catalogue.colour("skin1.first"), catalogue.colour("skin1.second")},
                             {catalogue.colour("skin2.first"), catalogue.colour("skin2.second")}};
    const Rgb ink = catalogue.colour("light.normal.ink");
    for (int skin = 0; skin < 2; ++skin) {
        const fs::path folder = out / ("ui_skin_" + std::to_string(skin + 1) + ".zip");
        fs::create_directories(folder);
        for (int number = 0; number < 2; ++number) {
            const Rgb first = resgen::shade(skins[skin][0], number * 0.15);
            const Rgb second = resgen::shade(skins[skin][1], number * 0.15);
            const std::string digits = "0" + std::to_string(number + 1);
            if (!writePng(folder / ("wallpapertexture" + digits + ".png"),
                          texture(kScreenWidth, kScreenHeight, first, second, 6), kScreenWidth, kScreenHeight) ||
                !writePng(folder / ("WallpaperTextureSmall" + digits + ".png"),
                          texture(kThumbnailWidth, kThumbnailHeight, first, second, 2), kThumbnailWidth,
                          kThumbnailHeight)) {
                return false;
            }
        }
        std::vector<std::uint32_t> preview =
            texture(kThumbnailWidth, kThumbnailHeight, skins[skin][0], skins[skin][1], 3);
        writeOn(preview, kThumbnailWidth, glyphs, "Skin " + std::to_string(skin + 1), 4, 4, ink);
        if (!writePng(folder / "skin_preview.png", preview, kThumbnailWidth, kThumbnailHeight)) {
            return false;
        }
    }
    const fs::path wallpapers = out / "ui_wallpapers.zip";
    fs::create_directories(wallpapers);
    // The archive lists its members by name: "classic_" (plain panels) is style 0, "linen_" style 1.
    const Rgb plain = catalogue.colour("panel.normal.top");
    std::vector<std::uint32_t> classic(static_cast<std::size_t>(kThumbnailWidth) * kThumbnailHeight, plain);
    writeOn(classic, kThumbnailWidth, glyphs, "Classic", 4, 4, ink);
    const Rgb linenFirst = catalogue.colour("linen.first");
    const Rgb linenSecond = catalogue.colour("linen.second");
    std::vector<std::uint32_t> linenThumbnail = texture(kThumbnailWidth, kThumbnailHeight, linenFirst, linenSecond, 1);
    writeOn(linenThumbnail, kThumbnailWidth, glyphs, "Linen", 4, 4, ink);
    return writePng(wallpapers / "classic_.png", classic, kThumbnailWidth, kThumbnailHeight) &&
           writePng(wallpapers / "linen_.png", linenThumbnail, kThumbnailWidth, kThumbnailHeight) &&
           writePng(wallpapers / "linen.png", texture(kScreenWidth, kScreenHeight, linenFirst, linenSecond, 2),
                    kScreenWidth, kScreenHeight);
}

// Every stitch pattern file of the folders (a text holding an element tree), drawn from its stitches as
// "stitches_<file name without its ending>" into the thumbnails archive; the screens show it on the pattern's
// button, a letter upright below its number. Added to the contact sheet "stitches".
bool drawStitchPictures(const std::vector<std::string>& folders, CGlyphSource& glyphs, const fs::path& out,
                        const std::string& sheets)
{
    CContactSheet sheet;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        if (error) {
            std::fprintf(stderr, "vxk_resgen: cannot list %s\n", folder.c_str());
            return false;
        }
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::string text;
            if (!readFile(file.string(), text) || text.find("ElementTreePacker") == std::string::npos) {
                continue;
            }
            const std::vector<std::uint32_t> pixels = UICSew::CStitchOutline::drawPattern(text, kStitchPictureSide);
            if (pixels.empty()) {
                std::fprintf(stderr, "vxk_resgen: the pattern %s has no stitches to draw\n", file.string().c_str());
                return false;
            }
            const std::string name = "stitches_" + file.stem().string();
            if (!writePng(out / "ui_thumbnails.zip" / (name + ".png"), pixels, kStitchPictureSide,
                          kStitchPictureSide)) {
                return false;
            }
            sheet.add(name, kStitchPictureSide, kStitchPictureSide, pixels, true, false);
        }
    }
    return sheets.empty() || sheet.empty() || sheet.write((fs::path(sheets) / "stitches").string(), glyphs);
}

bool parseArguments(int argc, char** argv, SArguments& arguments)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                return false;
            }
            into = argv[++i];
            return true;
        };
        bool ok = true;
        if (word == "--catalogue") {
            ok = value(arguments.catalogue);
        } else if (word == "--icon-font") {
            ok = value(arguments.glyphs.iconFont);
        } else if (word == "--icon-names") {
            ok = value(arguments.glyphs.codepoints);
        } else if (word == "--vectors") {
            ok = value(arguments.glyphs.vectorDir);
        } else if (word == "--drawings") {
            ok = value(arguments.glyphs.drawingDir);
        } else if (word == "--letters") {
            ok = value(arguments.glyphs.textFont);
        } else if (word == "--sheets") {
            ok = value(arguments.sheets);
        } else if (word == "--patterns") {
            std::string folder;
            ok = value(folder);
            arguments.patterns.push_back(folder);
        } else if (word.rfind("--", 0) == 0) {
            ok = false;
        } else {
            arguments.rest.push_back(word);
        }
        if (!ok) {
            return false;
        }
    }
    return arguments.rest.size() == 2 && !arguments.catalogue.empty() && !arguments.glyphs.iconFont.empty() &&
           !arguments.glyphs.codepoints.empty() && !arguments.glyphs.vectorDir.empty() &&
           !arguments.glyphs.textFont.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    SArguments arguments;
    if (!parseArguments(argc, argv, arguments)) {
        std::fprintf(stderr,
                     "usage: vxk_resgen --catalogue <file> --icon-font <ttf> --icon-names <file> --vectors <folder> "
                     "[--drawings <folder>] --letters <ttf> [--sheets <folder>] [--patterns <folder>]... <picture "
                     "list> <out folder>\n");
        return 2;
    }
    std::string text;
    std::string error;
    CPictureCatalogue catalogue;
    if (!readFile(arguments.catalogue, text) || !catalogue.read(text, error)) {
        std::fprintf(stderr, "vxk_resgen: %s: %s\n", arguments.catalogue.c_str(),
                     error.empty() ? "cannot read it" : error.c_str());
        return 1;
    }
    CGlyphSource glyphs;
    if (!glyphs.open(arguments.glyphs, error)) {
        std::fprintf(stderr, "vxk_resgen: %s\n", error.c_str());
        return 1;
    }
    const fs::path out(arguments.rest[1]);
    // Made afresh, so that a row taken out of a list leaves no picture behind.
    std::error_code ignored;
    fs::remove_all(out, ignored);
    fs::create_directories(out);
    CPicturePainter painter(catalogue, glyphs);
    if (!drawPictures(catalogue, glyphs, arguments.rest[0], out, arguments.sheets, arguments.glyphs.drawingDir) ||
        !drawStitchPictures(arguments.patterns, glyphs, out, arguments.sheets) || !writeLanguages(painter, out) ||
        !writeLooks(catalogue, glyphs, out)) {
        return 1;
    }
    return 0;
}
