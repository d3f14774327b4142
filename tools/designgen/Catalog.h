// What the machine's design storage needs beside the design files: the thread chart and hoops the designs are
// checked against, the threads of a design as an INF block, and the catalog's child lists.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace designgen {

struct SThread {
    int number{0};
    std::string chart;
    std::string name;
    int red{0};
    int green{0};
    int blue{0};
};

// The threads of a chart file ("number,chart,name,x,red,green,blue" a line) by number.
std::map<int, SThread> readThreadChart(const std::string& text);

// A hoop's name and size (0.1 mm), from a hoop definition file; false when it names none.
bool readHoop(const std::string& text, std::string& name, int& width, int& height);

// The INF block of `threads`, one record per layer, as the design loader reads it.
std::vector<std::uint8_t> infBlock(const std::vector<SThread>& threads);

std::string base64(const std::vector<std::uint8_t>& bytes);

// A node of a child list: a folder (with the id of its own list) or an entry with its properties.
struct SCatalogNode {
    std::string name;
    int folderId{0};
    // Parameter id and its value as written in the list ("1", "\"text\"", base64).
    std::vector<std::pair<int, std::string>> properties;
};

// The import file of child list `id` of the design storage.
std::string childList(int id, const std::vector<SCatalogNode>& nodes);

// A text value as the lists write it: quoted, with backslashes before quotes
// and backslashes, and the characters XML reserves escaped.
std::string quotedText(const std::string& text);

// The next free id the class catalog gives the lists of `className`, 0 when it has none.
int nextCatalogId(const std::string& classCatalog, const std::string& className);

}  // namespace designgen
