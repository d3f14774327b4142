// The undoable transformation step of one design (or of all together); fast series of steps merge into one.
#pragma once

#include "UICEby/CCmdBaseDesign.h"

#include <cstddef>
#include <cstdint>

namespace UICEby {

class CDesignTransformationShare;

// Built before the step is applied, so that it can read the share's state
// the step changes; recorded after: `execute` does nothing. Its blocks come
// from the pool "CCmdTransformDesign": `create` answers null while every
// block is in use (no block from the general heap), and the caller drops old
// commands and tries again. Holds one reference to the share.
class CCmdTransformDesign : public CCmdBaseDesign {
public:
    // Steps more than this far apart (µs) stay apart.
    static constexpr std::int64_t kMergeWindowMicros = 1'000'000;
    static constexpr std::int32_t kNoPoint = -1;
    static constexpr float kQuarterTurn = 90.0F;

    // Null while the pool has no free block or for a null share.
    static CCmdTransformDesign* create(CUICEbyCombinedDesign* model, CDesignTransformationShare* share,
                                       std::int32_t kind, float value1, float value2);
    ~CCmdTransformDesign() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    bool execute() override { return true; }
    // A series within the merge window of one share and one kind becomes this
    // command: the relative kinds add the newer values, the absolute kinds
    // take them and keep the undo values of the first step.
    bool tryMerge(CCmdBaseDesign& newer) override;
    // Apply (kind, values) or (kind, undo values) through the share.
    bool redo() override;
    bool undo() override;

    std::int32_t getKind() const { return m_kind; }
    float getValue1() const { return m_value1; }
    float getValue2() const { return m_value2; }
    float getUndoValue1() const { return m_undo1; }
    float getUndoValue2() const { return m_undo2; }
    std::uint64_t getTimestamp() const { return m_timestamp; }
    std::int32_t getReferenceX() const { return m_referenceX; }
    std::int32_t getReferenceY() const { return m_referenceY; }
    CDesignTransformationShare* getShare() const { return m_share; }

private:
    CCmdTransformDesign(CUICEbyCombinedDesign* model, CDesignTransformationShare* share, std::int32_t kind,
                        float value1, float value2);

    float m_value1;
    float m_value2;
    std::uint64_t m_timestamp{0};
    std::int32_t m_kind;
    float m_undo1;
    float m_undo2;
    std::int32_t m_referenceX{kNoPoint};
    std::int32_t m_referenceY{kNoPoint};
    CDesignTransformationShare* m_share;
};

}  // namespace UICEby
