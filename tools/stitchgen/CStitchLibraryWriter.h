// Writes a stitch library in the machine's own forms: each pattern as the element tree its storage device reads
// ("<category><object id>.xml", the tree's stored form), the catalog list of every category and folder
// ("INTERN_SEW_STITCHES<list>.xml") with each entry's number, object id, family and selection properties, and the
// class catalog with the next free object ids above the ones taken.
#pragma once

#include "StitchLibrary.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace stitchgen {

// A file to write: its name in the data directory and its text.
struct SFile {
    std::string name;
    std::string text;
};

// One property of an element or a catalog entry: the parameter's id and its default value, with its limits where
// it has them (all as the stored form writes them).
struct SProperty {
    std::int32_t id{0};
    std::string value;
    std::string min;
    std::string max;
};

class CStitchLibraryWriter {
public:
    explicit CStitchLibraryWriter(const SLibrary& library);

    // The pattern files and catalog lists of the library.
    std::vector<SFile> files() const;
    // `catalog` (the class catalog's text) with the next free object ids of the stitch classes above the ones the
    // library takes; false, and `error` set, when the catalog lacks one of those classes.
    bool updateClassCatalog(std::string& catalog, std::string& error) const;

    // The object id a pattern has in its category (counted from 1 in definition order).
    std::int32_t objectId(const SPattern& pattern) const;
    static std::string fileName(const SPattern& pattern, std::int32_t objectId);
    // The properties of the combination, the pattern, each segment and the catalog entry.
    static std::vector<SProperty> combinationProperties(const SPattern& pattern);
    static std::vector<SProperty> patternProperties(const SPattern& pattern);
    static std::vector<SProperty> segmentProperties(const SPattern& pattern, const SSegment& segment);
    static std::vector<SProperty> entryProperties(const SPattern& pattern, std::int32_t objectId);
    // Where the pattern lies in the needle's range, -1 at its left edge to 1 at its right.
    static double relativePosition(const SPattern& pattern);
    // The stored element tree of the pattern.
    static std::string patternText(const SPattern& pattern, std::int32_t objectId);

private:
    std::string listText(std::int32_t listId, const std::vector<SFolder>& folders,
                         const std::vector<const SPattern*>& patterns) const;

    const SLibrary& m_library;
    std::map<const SPattern*, std::int32_t> m_objectIds;
};

}  // namespace stitchgen
