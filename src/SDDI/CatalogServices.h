// What the devices outside this component use of the catalog tools: entry changes, client names and the file filters.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/CatalogRefs.h"
#include "PCC/IChildNodeValidator.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PARI {
class IParameterSet;
}

namespace SDDI {

// Applies `properties` to the entry as its folder's factory lists it (a new
// name through the factory's `renameEntry`) and stores the folder: the
// changed entry, or null.
PCC::CCatalogEntryRef applyEntryChange(const PCC::CCatalogEntryRef& entry, const CCountedParamSetRef& properties);

// Whether a client's name names exactly one node of a folder: not empty,
// not "." or "..", without "/", "\", ":" or NUL.
bool isPlainNodeName(const std::string& name);

// The filter of embroidery design files (by ending).
std::unique_ptr<PCC::IChildNodeValidator> makeEmbroideryFileFilter();
// The filters of sewing files and of every file (the latter adds no ending).
std::unique_ptr<PCC::IChildNodeValidator> makeSewFileFilter();
std::unique_ptr<PCC::IChildNodeValidator> makeAnyFileFilter();
// Whether `name` ends in `ending`, ignoring letter case.
bool endsWithNoCase(const std::string& name, const std::string& ending);
// Adds the side files of the stored design `fileName` in `folderPath` (its
// preview picture and ".inf" data) to `properties`.
void loadSideFileProperties(const std::string& fileName, const std::string& folderPath,
                            PARI::IParameterSet* properties);
// The whole file through the file access; empty when it cannot be opened,
// is empty or is read short.
std::vector<std::uint8_t> readWholeFile(const std::string& path);

}  // namespace SDDI
