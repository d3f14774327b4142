// The readable design definitions: folders of designs, each design colour layers of stitched shapes, and the
// embroidery fonts; and the reader of their text.
#pragma once

#include "Geometry.h"
#include "Stitches.h"

#include <map>
#include <string>
#include <vector>

namespace designgen {

// A move of a design written as it is (the designs kept from before the definitions), in 0.1 mm.
struct SMove {
    int dx{0};
    int dy{0};
    bool jump{false};
};

struct SElement {
    enum class EKind { kRun, kTriple, kSatin, kFill, kMoves };
    EKind kind{EKind::kRun};
    SRunSettings run;
    SSatinSettings satin;
    SFillSettings fill;
    // Run, triple and satin stitch each outline in turn; a fill takes them all as one area.
    std::vector<SPolyline> outlines;
    std::vector<SMove> moves;
    int line{0};
};

struct SLayer {
    // The thread's number in the thread chart.
    int thread{0};
    std::vector<SElement> elements;
};

struct SDesign {
    // The file name ("ROSE.EXP") and what the design shows.
    std::string name;
    std::string title;
    // The smallest shipped hoop it is made for.
    std::string hoop;
    std::vector<SLayer> layers;
    int line{0};
};

struct SFont {
    std::string name;
    std::string title;
    // The single-stroke font it is drawn from, and the height of its capitals in mm.
    std::string source;
    double height{10.0};
    bool triple{true};
    SRunSettings run;
    int line{0};
};

struct SFolder {
    // Below the design storage, "/" between the names ("EmbroideryUserDesigns/Motifs").
    std::string path;
    std::vector<SDesign> designs;
    std::vector<SFont> fonts;
};

struct SDefinitions {
    std::vector<SFolder> folders;
    // The named shapes ("shape NAME ..."), for every file read after the one naming them.
    std::map<std::string, std::vector<SPolyline>> shapes;
};

// Reads the definitions of `text` (the file `name`, for the errors) into
// `definitions`; false with `error` ("name:line: what") on the first fault.
bool readDefinitions(const std::string& text, const std::string& name, SDefinitions& definitions, std::string& error);

}  // namespace designgen
