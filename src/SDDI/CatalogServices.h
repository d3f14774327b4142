// What the devices outside this component use of the catalog tools: entry changes, client names and the file filters.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "PCC/CatalogRefs.h"
#include "PCC/IChildNodeValidator.h"

#include <memory>
#include <string>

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

}  // namespace SDDI
