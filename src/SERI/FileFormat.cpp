/*
 * Settles which encoding an object file uses: an explicit choice wins, otherwise the end of the
 * file name decides.
 */
#include "SERI/FileFormat.h"

#include <cctype>

namespace SERI {

namespace {

bool endsWithIgnoringCase(const std::string& text, const char (&ending)[4])
{
    // Without this test `text.size() - 3` would wrap around for shorter names, as the size is
    // unsigned.
    if (text.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // Only `text` is lowered, so `ending` must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[text.size() - 3 + i])) != ending[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

FileFormat chooseFileFormat(const std::string& fileName, std::int32_t format)
{
    switch (format) {
    case kFormatText:
    case kFormatXml:
    case kFormatBinary:
        return static_cast<FileFormat>(format);
    // Not only `kFormatByName` lands here: an unlisted number such as 7 is also decided by the
    // name.
    default:
        break;
    }
    if (endsWithIgnoringCase(fileName, "xml")) {
        return kFormatXml;
    }
    if (endsWithIgnoringCase(fileName, "txt")) {
        return kFormatText;
    }
    return kFormatBinary;
}

}  // namespace SERI
