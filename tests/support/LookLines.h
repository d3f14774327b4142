// Lines of the look inspector and the tree lister as tests compare them with transcribed rows.
#pragma once

#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

// The lines without the archives' verdict on each picture (" held" or
// " missing"), which depends on the pictures at hand, not on the look.
inline std::vector<std::string> withoutVerdict(std::vector<std::string> lines)
{
    for (std::string& line : lines) {
        for (const char* word : {" held", " missing"}) {
            for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word)) {
                line.erase(at, std::strlen(word));
            }
        }
    }
    return lines;
}

}  // namespace testsupport
