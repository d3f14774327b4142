// An undoable change of the combined design, as the undo and redo control records it.
#pragma once

namespace UEPI {
class ICombinedDesign;
}

namespace UICEby {

class CUICEbyCombinedDesign;

// Most commands are recorded after their change was made: their `execute`
// then does nothing and answers true. Commands are owned by the undo and
// redo control once they are handed to it.
class CCmdBaseDesign {
public:
    // `design` is not owned.
    explicit CCmdBaseDesign(CUICEbyCombinedDesign* design = nullptr) : m_design(design) {}
    virtual ~CCmdBaseDesign() = default;
    CCmdBaseDesign(const CCmdBaseDesign&) = delete;
    CCmdBaseDesign& operator=(const CCmdBaseDesign&) = delete;

    // Makes the change as it is recorded; answers whether it succeeded.
    virtual bool execute() { return redo(); }
    // Asked on the most recent command with the one about to be recorded:
    // true when this one took the newer change over.
    virtual bool tryMerge(CCmdBaseDesign& /*newer*/) { return false; }
    virtual bool redo() = 0;
    virtual bool undo() = 0;

    CUICEbyCombinedDesign* getDesign() const { return m_design; }

protected:
    // The model's combined design of the moment; null without model or design.
    UEPI::ICombinedDesign* currentCombinedDesign() const;

private:
    CUICEbyCombinedDesign* m_design;
};

}  // namespace UICEby
