/*
 * Builds, merges and replays one transformation step of a share, held as a kind with two values
 * and two undo values. The constructor reads from the share what the way back needs, and redo and
 * undo then send either pair of values through the same applyTransformation call. tryMerge folds a
 * newer command into this one while steps follow quickly, so a series is undone in one go.
 */
#include "UICEby/CCmdTransformDesign.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/UICEbyEvents.h"

#include "MMU/CUntypedMemPool.h"
#include "OSSI/IOSServiceMGR.h"

namespace UICEby {

namespace {

using EKind = CDesignTransformationShare::EKind;

// The kinds whose merged commands add up the values of their steps.
bool isAddingKind(std::int32_t kind)
{
    switch (kind) {
    case EKind::kMoveXBy:
    case EKind::kMoveYBy:
    case EKind::kMoveBy:
    case EKind::kRotateBy:
    case EKind::kScaleBy:
    case EKind::kScaleXBy:
    case EKind::kStretchX:
    case EKind::kScaleYBy:
    case EKind::kStretchY:
    case EKind::kLetteringBy:
    case EKind::kLetteringCountBy:
        return true;
    default:
        return false;
    }
}

}  // namespace

static_assert(sizeof(CCmdTransformDesign) <= kTransformDesignBlockSize, "a command must fit a block of its pool");

// The size can be ignored because the assertion above guarantees that a command fits one block.
void* CCmdTransformDesign::operator new(std::size_t /*size*/)
{
    return getTransformDesignPool().allocate();
}

void CCmdTransformDesign::operator delete(void* block) noexcept
{
    getTransformDesignPool().free(block);
}

CCmdTransformDesign* CCmdTransformDesign::create(CUICEbyCombinedDesign* model, CDesignTransformationShare* share,
                                                 std::int32_t kind, float value1, float value2)
{
    const MMU::CUntypedMemPool& pool = getTransformDesignPool();
    // Fullness is tested before the new expression because this operator new is not noexcept: the
    // language lets the expression assume that it got a block.
    if (share == nullptr || pool.getUsedCount() >= pool.getCount()) {
        return nullptr;
    }
    return new CCmdTransformDesign(model, share, kind, value1, value2);
}

// Starts with the undo values of a relative step, the values negated: a move by 5 is undone by -5.
// The switch replaces them where the way back is a state that must be read from the share.
CCmdTransformDesign::CCmdTransformDesign(CUICEbyCombinedDesign* model, CDesignTransformationShare* share,
                                         std::int32_t kind, float value1, float value2)
    : CCmdBaseDesign(model),
      m_value1(value1),
      m_value2(value2),
      m_kind(kind),
      m_undo1(-value1),
      m_undo2(-value2),
      m_share(share)
{
    m_share->addRef();
    OSSI::getTimeStamp(m_timestamp);
    switch (kind) {
    case EKind::kMoveXTo:
        m_undo1 = static_cast<float>(share->getPosition().x);
        break;
    case EKind::kMoveYTo:
        m_undo1 = static_cast<float>(share->getPosition().y);
        break;
    case EKind::kRotateTo:
        m_undo1 = share->getRotationAngle();
        break;
    case EKind::kRotateQuarter:
        // Undone and merged as a turn by a quarter.
        m_kind = EKind::kRotateBy;
        m_value1 = kQuarterTurn;
        m_undo1 = -kQuarterTurn;
        break;
    case EKind::kScaleTo:
        // The uniform size before the step; the share takes value 1 only.
        m_undo1 = share->getUniformScale();
        break;
    case EKind::kScaleXTo:
        m_undo1 = share->getHorizontalScale();
        break;
    case EKind::kScaleYTo:
        m_undo1 = share->getVerticalScale();
        break;
    // The negated undo values stay; the reference point is kept so that tryMerge can tell
    // stretches from different points apart.
    case EKind::kStretchX:
    case EKind::kStretchY:
        m_referenceX = share->getSecondReferencePoint().x;
        m_referenceY = share->getSecondReferencePoint().y;
        break;
    case EKind::kMirrorX:
    case EKind::kMirrorY:
        // A mirror is on or off, so its undo is the opposite state: a value above 0 gives 0, any
        // other gives 1.
        m_undo1 = value1 > 0.0F ? 0.0F : 1.0F;
        break;
    case EKind::kLetteringTo:
        m_undo1 = static_cast<float>(share->getLetteringValue());
        break;
    case EKind::kLetteringCountTo:
        m_undo1 = static_cast<float>(share->getLetteringCount());
        break;
    default:
        break;
    }
}

CCmdTransformDesign::~CCmdTransformDesign()
{
    m_share->release();
}

bool CCmdTransformDesign::tryMerge(CCmdBaseDesign& newer)
{
    auto* const other = dynamic_cast<CCmdTransformDesign*>(&newer);
    if (other == nullptr) {
        return false;
    }
    // Signed, so a newer command with a smaller timestamp gives a negative distance and passes. A
    // distance of exactly 1,000,000 is already too far.
    const auto apart = static_cast<std::int64_t>(other->m_timestamp - m_timestamp);
    if (apart >= kMergeWindowMicros) {
        return false;
    }
    if (other->m_share != m_share || other->m_kind != m_kind || m_kind > CDesignTransformationShare::kLastKind) {
        return false;
    }
    // A range test that depends on the order of the kinds in the enumeration; the kinds inside it
    // are not merged.
    if (m_kind >= EKind::kMirrorX && m_kind <= EKind::kPositionXY) {
        return false;
    }
    if ((m_kind == EKind::kStretchX || m_kind == EKind::kStretchY) &&
        (other->m_referenceX != m_referenceX || other->m_referenceY != m_referenceY)) {
        return false;
    }
    // Moves by 3 and then by 4 become one move by 7, undone by -7.
    if (isAddingKind(m_kind)) {
        m_value1 += other->m_value1;
        m_value2 += other->m_value2;
        m_undo1 += other->m_undo1;
        m_undo2 += other->m_undo2;
    } else {
        // Absolute steps from 10 to 20 and then to 30 end as value 30, with the undo value still
        // 10.
        m_value1 = other->m_value1;
        m_value2 = other->m_value2;
    }
    // The window starts anew with each merge, so a series may last longer than one window.
    OSSI::getTimeStamp(m_timestamp);
    return true;
}

bool CCmdTransformDesign::redo()
{
    m_share->applyTransformation(m_kind, m_value1, m_value2);
    return true;
}

bool CCmdTransformDesign::undo()
{
    m_share->applyTransformation(m_kind, m_undo1, m_undo2);
    return true;
}

}  // namespace UICEby
