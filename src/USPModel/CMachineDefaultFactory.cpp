/*
 * Keeps two maps from parameter id to machine control link, one for control inputs and one for
 * state outputs. The constructor fills them from the built-in tables; setMachineDefaults replaces
 * the content of both with clones of given parameters, and buildMachineDefaults goes back to the
 * tables. Both ways empty the maps first and then pass each parameter through store, which binds
 * it to a new link and declares its limits. The getters only read the maps.
 */
#include "USPModel/CMachineDefaultFactory.h"

#include "USPModel/CMachineControlLink.h"

#include "PARI/COutsideParameterValue.h"
#include "PARI/CParamIdKeySet.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"

#include <variant>

namespace USP {

namespace {

// One built-in default: the value and its limits, all of one type.
struct SMachineDefault {
    std::uint16_t id;
    // The literal in the table picks the type: 6.0F gives a float, std::int32_t{1} an integer and
    // false a bool. It has to be the same in all three fields of a row.
    std::variant<bool, std::int32_t, float> value;
    std::variant<bool, std::int32_t, float> min;
    std::variant<bool, std::int32_t, float> max;
};

// Control inputs, in the order they are stored.
const SMachineDefault kControlInputs[] = {
    {227, 6.0F, 0.0F, 6.0F},                                     // SEW_SCALE_MEASURE_Y
    {385, false, false, true},                                   // SEW_MULTI_PATTERN_MOVE
    {381, std::int32_t{0}, std::int32_t{0}, std::int32_t{999}},  // SEW_TIE_UP_STITCHES
    {316, 0.5F, 0.0F, 1.0F},                                     // SEW_PRESSER_FOOT_PRESSURE
    {329, false, false, true},                                   // SEW_PATTERN_NEEDS_FEED_DOG_INACTIVE
    {319, false, false, true},                                   // SEW_BACK_STEPPING
    {226, false, false, true},                                   // SEW_PERMANENT_REVERSE_Y
    {262, false, false, true},                                   // SEW_TEMPORARY_REVERSE_Y
    {72, 0.1F, 0.001F, 1.0F},                                    // SEW_X_AXIS_RESOLUTION
    {73, 0.05F, 0.001F, 1.0F},                                   // SEW_Y_AXIS_RESOLUTION
    {99, std::int32_t{1}, std::int32_t{0}, std::int32_t{10}},    // VXK_FADE_DISTANCE_TO_STOP
    {106, std::int32_t{0}, std::int32_t{0}, std::int32_t{3}},    // SEW_COMBINATION_TEMPORARY_BREAK_AT_END
    {107, std::int32_t{0}, std::int32_t{0}, std::int32_t{3}},    // SEW_PATTERN_TEMPORARY_BREAK_AT_END
    {105, std::int32_t{0}, std::int32_t{0}, std::int32_t{3}},    // SEW_SEGMENT_TEMPORARY_BREAK_AT_END
    {81, false, false, true},                                    // SEW_MODE_IS_COMBINATION
    {199, 0.0F, 0.0F, 0.0F},                                     // SEW_MIN_STEP_X
    {163, 0.0F, -5.5F, 5.5F},                                    // SEW_MAX_STEP_X
    {200, 0.0F, 0.0F, 0.0F},                                     // SEW_MIN_STEP_Y
    {164, 0.0F, -5.0F, 5.0F},                                    // SEW_MAX_STEP_Y
    {162, 0.0F, -4.5F, 4.5F},                                    // SEW_RESTRICTED_RANGE_X
    {196, 0.0F, -4.5F, 4.5F},                                    // SEW_MACHINE_RANGE_X
    {339, 0.0F, -1.08F, 1.08F},                                  // SEW_MACHINE_RANGE_FFX
    {294, 0.0F, -5.0F, 5.0F},                                    // SEW_MACHINE_RANGE_Y
    {251, 10.0F, 0.0F, 100.0F},                                  // SEW_SNAPSHOT_SEGMENT_LENGTH
};

// State outputs: the indices of the element being sewn and the elongation style.
const SMachineDefault kStateOutputs[] = {
    {68, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{9999}},  // SEW_ELEMENT_COMBINATION_INDEX
    {69, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{9999}},  // SEW_ELEMENT_PATTERN_INDEX
    {70, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{9999}},  // SEW_ELEMENT_SEGMENT_INDEX
    {71, std::int32_t{-1}, std::int32_t{-1}, std::int32_t{9999}},  // SEW_ELEMENT_ACTION_INDEX
    {182, std::int32_t{2}, std::int32_t{1}, std::int32_t{2}},      // SEW_ELONGATION_STYLE
};

// The visitor is instantiated for each alternative, so the CVariant is constructed from the type
// actually held, without conversion to a common one.
PARI::CVariant* makeVariant(const std::variant<bool, std::int32_t, float>& value)
{
    return std::visit([](auto v) { return new PARI::CVariant(v); }, value);
}

// The row {381, 0, 0, 999} becomes parameter 381 with value 0 and limits 0 to 999. Value, minimum
// and maximum are separate variants, handed to the parameter as raw pointers that nothing here
// deletes.
PARI::CParameterRef makeParameterMachineDefaultFactory(const SMachineDefault& entry)
{
    return PARI::CParameterRef(
        new PARI::CParameter(entry.id, makeVariant(entry.value), makeVariant(entry.min), makeVariant(entry.max)));
}

}  // namespace

CMachineDefaultFactory::CMachineDefaultFactory()
{
    // A virtual call made during construction runs this class's own version, even when the object
    // is of a derived class.
    buildMachineDefaults();
}

CMachineDefaultFactory::~CMachineDefaultFactory() = default;

// Clearing first makes the result exactly the ids of this map, whatever the set held before.
void CMachineDefaultFactory::collectKeys(const LinkMap& links, PARI::CParamIdKeySet& keys)
{
    keys.clear();
    for (const auto& [id, link] : links) {
        keys.insert(id);
    }
}

// An unknown id gives an empty reference and, unlike the map's index operator, adds no entry. A
// link found is returned as a further reference, so it survives a later clear().
COperandRef CMachineDefaultFactory::find(const LinkMap& links, std::int32_t paramId)
{
    const auto it = links.find(paramId);
    return it == links.end() ? COperandRef() : it->second;
}

// The parameter must not be null, since its id is read at once; the callers test for null or pass
// a new one. The key is the parameter's own id.
void CMachineDefaultFactory::store(LinkMap& links, const PARI::CParameterRef& parameter)
{
    // emplace keeps the link stored first under an id.
    links.emplace(parameter->getId(), COperandRef(new CMachineControlLink(parameter)));
    // The sewing side takes machine values from hosts: beyond these limits
    // they are refused at the door rather than clamped here.
    PARI::COutsideParameterValue::declareLimits(*parameter);
}

void CMachineDefaultFactory::clear()
{
    m_controlInputs.clear();
    m_stateOutputs.clear();
}

void CMachineDefaultFactory::getControlInputKeys(PARI::CParamIdKeySet& keys) const
{
    collectKeys(m_controlInputs, keys);
}

void CMachineDefaultFactory::getStateOutputKeys(PARI::CParamIdKeySet& keys) const
{
    collectKeys(m_stateOutputs, keys);
}

COperandRef CMachineDefaultFactory::getControlInput(std::int32_t paramId) const
{
    return find(m_controlInputs, paramId);
}

COperandRef CMachineDefaultFactory::getStateOutput(std::int32_t paramId) const
{
    return find(m_stateOutputs, paramId);
}

// Nothing built-in is kept beside the given values: if the control inputs hold only id 72, a
// lookup of id 73 comes back empty afterwards.
void CMachineDefaultFactory::setMachineDefaults(const PARI::IParameterSet& controlInputs,
                                                const PARI::IParameterSet& stateOutputs)
{
    clear();
    for (const auto& [id, parameter] : controlInputs.getParameters()) {
        if (parameter) {
            // The clone separates the default from the caller's parameter, so later changes to
            // that one do not show here.
            store(m_controlInputs, PARI::CParameterRef(parameter->clone()));
        }
    }
    for (const auto& [id, parameter] : stateOutputs.getParameters()) {
        if (parameter) {
            store(m_stateOutputs, PARI::CParameterRef(parameter->clone()));
        }
    }
}

// Makes new parameters and links on every call; links fetched earlier stay bound to their old
// parameters.
void CMachineDefaultFactory::buildMachineDefaults()
{
    clear();
    for (const SMachineDefault& entry : kControlInputs) {
        store(m_controlInputs, makeParameterMachineDefaultFactory(entry));
    }
    for (const SMachineDefault& entry : kStateOutputs) {
        store(m_stateOutputs, makeParameterMachineDefaultFactory(entry));
    }
}

}  // namespace USP
