// Lookups in the constant parameter key table: type, name and attributes of an id, id of a name.
#pragma once

#include "PARI/EParamLayer.h"
#include "PARI/EVariantType.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace PARI {

// Highest parameter id; tables indexed by id have kParamIdMax + 1 entries.
inline constexpr std::int32_t kParamIdMax = 868;

// Bits of a parameter's attribute mask.
inline constexpr std::uint32_t kParamAttrPersistent = 0x01;       // written by the set packer's value streams
inline constexpr std::uint32_t kParamAttrUserClearable = 0x02;    // the USER layer may be cleared
inline constexpr std::uint32_t kParamAttrScopeEmbroidery = 0x04;  // reset-to-factory scope bits ...
inline constexpr std::uint32_t kParamAttrScopeSewing = 0x08;
inline constexpr std::uint32_t kParamAttrScopeTension = 0x10;
inline constexpr std::uint32_t kParamAttrScopeCalibration = 0x20;
inline constexpr std::uint32_t kParamAttrEeprom = 0x40;  // value lives in the EEPROM archive
inline constexpr std::uint32_t kParamAttrAll = 0x7F;

// Attributes answered for an id that is not in the table.
inline constexpr std::uint32_t kParamAttrUnknownId =
    kParamAttrPersistent | kParamAttrUserClearable | kParamAttrScopeEmbroidery | kParamAttrScopeSewing;
static_assert(kParamAttrUnknownId == 15);

// Name answered for an id or position that is not in the table.
inline constexpr const char* kParamUndefName = "UNDEF";

// The table is constant, so every function may be called from any thread.
// No input, however wrong, asserts: unknown ids and names give the defaults.
class CParamInfo {
public:
    CParamInfo() = delete;

    // Value type code (`EVariantType`) of an id; 0 when the id is not in the table.
    static std::uint32_t getType(std::int32_t id);
    // Key name of an id; "UNDEF" when the id is not in the table.
    static const char* getName(std::int32_t id);
    // Attribute mask of an id; `kParamAttrUnknownId` when the id is not in the table.
    static std::uint32_t getAttributes(std::int32_t id);
    static bool isValidId(std::int32_t id);

    // Id of the row with exactly this name (case-sensitive); -1 when there is none.
    static std::int16_t getId(std::string_view name);
    static std::int16_t getId(const char* name);

    // Name at a position of the name-sorted table; "UNDEF" beyond the last row.
    static const char* getNameAt(std::size_t position);
    // Number of rows of the table.
    static std::size_t getCount();
};

// Resolves "NAME" or "NAME::LAYER" (layer "DEFAULT", "USER" or "TEMP", exact case).
// The layer is TEMP unless exactly one "::" is followed by a known layer name.
// `id` is -1 when NAME is not a key name; the result tells whether it is one.
bool parseParameterName(std::string_view text, std::int16_t& id, EParamLayer& layer);
bool parseParameterName(const char* text, std::int16_t& id, EParamLayer& layer);

}  // namespace PARI
