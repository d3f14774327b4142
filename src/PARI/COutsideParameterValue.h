// The one check of parameter values that come from outside (host link, scripts, injected messages): type and range, before any owner or listener sees them.
#pragma once

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {
class IStreamer;
}
namespace TCSI {
class COutsideDoor;
}

namespace PARI {

// A value a host or a script gives a parameter is taken only when it fits
// the id's type (key table) and range: the limits of the id's current
// parameter (its run-time Min and Max where set, else its static ones, as
// the owner last broadcast them), narrowed by the limits its owner declared
// (`declareLimits`: owners that keep their limits in tables of their own)
// and by the built-in range of the ids whose owners hold no limits but drive
// the machine with the value (docs: "Parameter ranges"). A number of another scalar type is converted when it
// stays the same number (1.0 for a long id, 1 for a bool id); nothing is
// ever clamped or rounded: what does not fit is refused, the parameter keeps
// its value, and the caller answers its host or fails its command. Each door
// passes its own `TCSI::COutsideDoor`, which writes the refusal line.
//
// Stateless; every function may be called from any thread.
class COutsideParameterValue {
public:
    // Longest text a string parameter (or one string of a string vector)
    // takes from outside; a text holding a zero byte is refused as well.
    static constexpr std::size_t kMaxTextLength = 1024;

    COutsideParameterValue() = delete;

    // `value` as a variant of the id's type, or null with `refusal` set.
    // A null variant (or none) stays as it is: the owner refuses a request
    // without a value itself, and a broadcast may clear a value.
    static CVariantRef check(std::int32_t id, const CVariant* value, std::string& refusal);
    // A value given as text (the data exchange): bool "true", "false", "1" or
    // "0"; long wholly a decimal integer (blanks around it and a sign
    // allowed); float wholly a finite number; string the text itself. Other
    // types take no text.
    static CVariantRef checkText(std::int32_t id, const std::string& text, std::string& refusal);
    // A script's session number for the id, made into its type as the
    // parameter script commands do (bool and long truncated toward zero,
    // float rounded to single precision); refused when it is no number or
    // lies beyond the type, never limited to it.
    static CVariantRef checkNumber(std::int32_t id, double number, std::string& refusal);
    // A parameter made from outside (a change request or a broadcast of a
    // script, a host or an injected message): every layer it carries is
    // checked and converted; its own Min and Max must fit the type and lie
    // within the fixed range (type and built-in range: an outside broadcast
    // may give limits of its own, but never beyond what the machine takes).
    // A new parameter (the given one is not changed), or null with `refusal`
    // set.
    static CParameterRef checkParameter(const CParameter& parameter, std::string& refusal);

    // The same, writing `refusal` through `door` ("<what> refused: ...").
    static CVariantRef admit(TCSI::COutsideDoor& door, std::int32_t id, const CVariant* value);
    static CVariantRef admitText(TCSI::COutsideDoor& door, std::int32_t id, const std::string& text);
    static CVariantRef admitNumber(TCSI::COutsideDoor& door, std::int32_t id, double number);
    static CParameterRef admitParameter(TCSI::COutsideDoor& door, const CParameter& parameter);
    // The parameter a message was just read with (a message made by name:
    // injected by a host, sent by a script) passes the door "Parameter
    // message" on "PARI": `slot` takes the checked parameter, or is emptied
    // with a format error on `in` so the message is refused as unreadable.
    static void admitRead(SERI::IStreamer& in, CParameterRef& slot);

    // The limits an owner applies from a table of its own (the stitch-pattern
    // processor's machine and element defaults) rather than from the
    // parameters it broadcasts: from now on the door refuses what lies
    // beyond them. A parameter without a numeric Min and Max declares
    // nothing; an id declared again keeps the widest range (the owner
    // clamps to the level it applies the value to).
    static void declareLimits(const CParameter& parameter);
    // Whether `id` has declared limits, and which.
    static bool getDeclaredLimits(std::int32_t id, double& min, double& max);

    // The numeric range outside values of `id` must lie in (bool 0..1, long
    // the 32-bit range, float the finite single range, each narrowed as
    // above); false for an id that is not numeric or not in the key table.
    static bool getRange(std::int32_t id, double& min, double& max);
    // The same without the current limits: the type's range narrowed by
    // the declared and the built-in one.
    static bool getFixedRange(std::int32_t id, double& min, double& max);
    // The built-in range of `id`, false when it has none.
    static bool getBuiltInRange(std::int32_t id, double& min, double& max);
    // "NAME (id)" for lines.
    static std::string describeId(std::int32_t id);

private:
    static CVariantRef checkWithin(std::int32_t id, const CVariant* value, bool withCurrentLimits,
                                   std::string& refusal);
};

}  // namespace PARI
