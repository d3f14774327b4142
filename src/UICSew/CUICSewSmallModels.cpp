#include "UICSew/CUICSewSmallModels.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <vector>

namespace UICSew {

namespace {

constexpr std::int32_t kPatternNumber = 582;
constexpr std::int32_t kPointerIndex = 575;
constexpr std::int32_t kDarningLength = 395;
constexpr std::int32_t kPlateWidthRange = 349;
constexpr std::int32_t kScaleX = 215;
constexpr std::int32_t kMachineRangeX = 196;
// The width a pattern of scale 1 takes without a machine range, millimetres.
constexpr double kWidthWithoutRange = 9.0;

CUICSewModelHasPatternNumber* g_hasNumber = nullptr;
CUICSewModelIsDarningStitch* g_darning = nullptr;
CUICSewModelStitchPlateAlerted* g_plate = nullptr;

template <typename T> void destroy(T*& slot)
{
    if (slot != nullptr) {
        T* const gone = slot;
        slot = nullptr;
        gone->release();
    }
}

}  // namespace

CUICSewListeningModel::CUICSewListeningModel(std::initializer_list<std::int32_t> ids)
{
    for (const std::int32_t id : ids) {
        setListening(id, true);
    }
}

void CUICSewListeningModel::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    if (!message.getParameter().isNull()) {
        notify();
    }
}

bool CUICSewListeningModel::isSet(std::int32_t id)
{
    return PARI::isParameterValueSet(PARI::getParameter(id), PARI::kLayerTemp, true);
}

// ---- pattern number ----------------------------------------------------------------

CUICSewModelHasPatternNumber::CUICSewModelHasPatternNumber() : CUICSewListeningModel({kPatternNumber, kPointerIndex})
{
}

CUICSewModelHasPatternNumber::~CUICSewModelHasPatternNumber()
{
    if (g_hasNumber == this) {
        g_hasNumber = nullptr;
    }
}

CUICSewModelHasPatternNumber* CUICSewModelHasPatternNumber::getInstance()
{
    if (g_hasNumber == nullptr) {
        g_hasNumber = new CUICSewModelHasPatternNumber;
        g_hasNumber->retain();
    }
    return g_hasNumber;
}

void CUICSewModelHasPatternNumber::destroyInstance()
{
    destroy(g_hasNumber);
}

bool CUICSewModelHasPatternNumber::isSelected()
{
    return isSet(kPatternNumber);
}

// ---- darning stitch -----------------------------------------------------------------

CUICSewModelIsDarningStitch::CUICSewModelIsDarningStitch() : CUICSewListeningModel({kDarningLength})
{
}

CUICSewModelIsDarningStitch::~CUICSewModelIsDarningStitch()
{
    if (g_darning == this) {
        g_darning = nullptr;
    }
}

CUICSewModelIsDarningStitch* CUICSewModelIsDarningStitch::getInstance()
{
    if (g_darning == nullptr) {
        g_darning = new CUICSewModelIsDarningStitch;
        g_darning->retain();
    }
    return g_darning;
}

void CUICSewModelIsDarningStitch::destroyInstance()
{
    destroy(g_darning);
}

bool CUICSewModelIsDarningStitch::isSelected()
{
    return isSet(kDarningLength);
}

// ---- stitch plate -----------------------------------------------------------------------

CUICSewModelStitchPlateAlerted::CUICSewModelStitchPlateAlerted() : CUICSewListeningModel({kPlateWidthRange, kScaleX})
{
}

CUICSewModelStitchPlateAlerted::~CUICSewModelStitchPlateAlerted()
{
    if (g_plate == this) {
        g_plate = nullptr;
    }
}

CUICSewModelStitchPlateAlerted* CUICSewModelStitchPlateAlerted::getInstance()
{
    if (g_plate == nullptr) {
        g_plate = new CUICSewModelStitchPlateAlerted;
        g_plate->retain();
    }
    return g_plate;
}

void CUICSewModelStitchPlateAlerted::destroyInstance()
{
    destroy(g_plate);
}

bool CUICSewModelStitchPlateAlerted::isPressed()
{
    if (!isSet(kMachineRangeX) || !isSet(kScaleX) || !isSet(kPlateWidthRange)) {
        return false;
    }
    const PARI::CParameterRef scaleX = PARI::getParameter(kScaleX);
    const PARI::CVariant* const effective = scaleX->getValue();
    if (!effective->isScalar()) {
        return false;
    }
    double scale = effective->getDouble();
    const PARI::CVariant* const standard = scaleX->getValue(PARI::kLayerDefault, false);
    if (standard != nullptr && standard->isScalar()) {
        scale = std::max(scale, standard->getDouble());
    }
    const PARI::CParameterRef machine = PARI::getParameter(kMachineRangeX);
    double needed = kWidthWithoutRange * scale;
    if (!machine->isMaxNull() && !machine->isMinNull() && machine->getMax()->isScalar() &&
        machine->getMin()->isScalar()) {
        needed = (machine->getMax()->getDouble() - machine->getMin()->getDouble()) * scale;
    }
    const PARI::CVariant* const plate = PARI::getParameter(kPlateWidthRange)->getValue();
    if (!plate->isDoubleVector()) {
        return true;
    }
    const std::vector<double>& ranges = plate->getDoubleVector();
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        if (ranges[i + 1] - ranges[i] >= needed) {
            return false;
        }
    }
    return true;
}

}  // namespace UICSew
