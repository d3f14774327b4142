/*
 * Answers lookups in the constant key table, by id, by name or by position. Ids go through the
 * id-sorted index to a row, names go straight to the name-sorted rows, and both searches are
 * binary, so they depend on those sort orders. A miss gives a fixed default instead of an error.
 * The parse functions split a text into key name and layer and use the same name search.
 */
#include "PARI/CParamInfo.h"

#include "PARI/CParamInfoTable.h"

#include <algorithm>
#include <limits>

namespace PARI {

namespace {

constexpr std::string_view kLayerSeparator = "::";

// Row of an id, or nullptr. Ids that do not fit the index's 16 bits cannot be in it.
const SParamKeyRow* findRowById(std::int32_t id)
{
    // Tested before the cast, because narrowing could turn a wrong id into a real one: 65537 would
    // become 1.
    if (id < std::numeric_limits<std::int16_t>::min() || id > std::numeric_limits<std::int16_t>::max()) {
        return nullptr;
    }
    const auto key = static_cast<std::int16_t>(id);
    const auto it =
        std::lower_bound(kParamIdIndex.begin(), kParamIdIndex.end(), key,
                         [](const SParamIdIndexEntry& entry, std::int16_t value) { return entry.id < value; });
    // The search stops at the first entry not below the key, which may belong to a larger id, so
    // equality still has to be tested.
    if (it == kParamIdIndex.end() || it->id != key) {
        return nullptr;
    }
    return &kParamKeyRows[static_cast<std::size_t>(it->row)];
}

// Byte-wise comparison, as the table is sorted.
const SParamKeyRow* findRowByName(std::string_view name)
{
    const auto it = std::lower_bound(
        kParamKeyRows.begin(), kParamKeyRows.end(), name,
        [](const SParamKeyRow& row, std::string_view value) { return std::string_view(row.name) < value; });
    if (it == kParamKeyRows.end() || std::string_view(it->name) != name) {
        return nullptr;
    }
    return &*it;
}

EParamLayer layerFromName(std::string_view name)
{
    if (name == "DEFAULT") {
        return kLayerDefault;
    }
    if (name == "USER") {
        return kLayerUser;
    }
    // Covers "TEMP" as well as any unknown name.
    return kLayerTemp;
}

}  // namespace

std::uint32_t CParamInfo::getType(std::int32_t id)
{
    const SParamKeyRow* row = findRowById(id);
    return row != nullptr ? row->type : std::uint32_t{kVarNull};
}

const char* CParamInfo::getName(std::int32_t id)
{
    const SParamKeyRow* row = findRowById(id);
    return row != nullptr ? row->name : kParamUndefName;
}

std::uint32_t CParamInfo::getAttributes(std::int32_t id)
{
    const SParamKeyRow* row = findRowById(id);
    return row != nullptr ? row->attributes : kParamAttrUnknownId;
}

bool CParamInfo::isValidId(std::int32_t id)
{
    return findRowById(id) != nullptr;
}

std::int16_t CParamInfo::getId(std::string_view name)
{
    const SParamKeyRow* row = findRowByName(name);
    // Row ids run from 1 to 868 by the table's check, so the cast keeps them and -1 stays free for
    // "not found".
    return row != nullptr ? static_cast<std::int16_t>(row->id) : std::int16_t{-1};
}

std::int16_t CParamInfo::getId(const char* name)
{
    // A string_view must not be built from a null pointer.
    return name != nullptr ? getId(std::string_view(name)) : std::int16_t{-1};
}

const char* CParamInfo::getNameAt(std::size_t position)
{
    return position < kParamKeyRows.size() ? kParamKeyRows[position].name : kParamUndefName;
}

std::size_t CParamInfo::getCount()
{
    return kParamKeyRows.size();
}

bool parseParameterName(std::string_view text, std::int16_t& id, EParamLayer& layer)
{
    const std::size_t separator = text.find(kLayerSeparator);
    layer = kLayerTemp;
    if (separator != std::string_view::npos) {
        const std::string_view rest = text.substr(separator + kLayerSeparator.size());
        // A third part makes the whole layer suffix invalid, not just its tail.
        if (rest.find(kLayerSeparator) == std::string_view::npos) {
            layer = layerFromName(rest);
        }
    }
    // Without a separator the position is npos and the whole text is the name. "A::USER" gives A
    // with USER, while "A::USER::X" gives A with TEMP.
    id = CParamInfo::getId(text.substr(0, separator));
    return id != -1;
}

bool parseParameterName(const char* text, std::int16_t& id, EParamLayer& layer)
{
    return parseParameterName(text != nullptr ? std::string_view(text) : std::string_view(), id, layer);
}

}  // namespace PARI
