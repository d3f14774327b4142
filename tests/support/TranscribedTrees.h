// Rows written by hand in a text file: one list of them, or widget trees by
// name ("tree <name>" opens a tree, each further line is one lister line of
// it); blank lines and lines from '#' on are left out.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> transcribedRows(const char* path)
{
    std::vector<std::string> rows;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line[0] != '#') {
            rows.push_back(line);
        }
    }
    return rows;
}

inline std::map<std::string, std::vector<std::string>> transcribedTrees(const char* path)
{
    std::map<std::string, std::vector<std::string>> trees;
    std::ifstream file(path);
    std::string line;
    std::string current;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line.rfind("tree ", 0) == 0) {
            current = line.substr(5);
            continue;
        }
        trees[current].push_back(line);
    }
    return trees;
}

}  // namespace testsupport
