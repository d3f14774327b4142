// The encodings of object files and their choice by the ending of the file name.
#pragma once

#include <cstdint>
#include <string>

namespace SERI {

enum FileFormat : std::int32_t {
    kFormatByName = 0,
    kFormatText = 1,
    kFormatXml = 2,
    kFormatBinary = 3,
};

// `format` itself unless it is `kFormatByName`; then by the last three
// letters of `fileName`, ignoring case: "xml" the XML file dialect, "txt"
// text, anything else binary. Only the end counts: "a.XML" and "notes_xml"
// are XML files, "xml.dat" is binary.
FileFormat chooseFileFormat(const std::string& fileName, std::int32_t format);

}  // namespace SERI
