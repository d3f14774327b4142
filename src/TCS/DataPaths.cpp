#include "TCS/DataPaths.h"

#include <cctype>

namespace TCS {

std::string toDataPath(const std::string& path)
{
    std::string text = path;
    for (char& c : text) {
        if (c == '\\') {
            c = '/';
        }
    }
    if (text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) != 0 && text[1] == ':') {
        text.erase(0, 2);
    }
    while (!text.empty() && text.front() == '/') {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace TCS
