// The undo and redo lists of the element-tree editor.
#pragma once

#include "USP/AEditCommand.h"

#include <cstddef>
#include <deque>

namespace USP {

// A recorded command keeps what it removed from the tree alive, so the undo
// list keeps only the newest `kMaxUndoCommands`: pushing one more drops the
// oldest. The redo list only ever holds commands that came off the undo list.
class CUndoRedoManager {
public:
    static constexpr std::size_t kMaxUndoCommands = 100;
    static_assert(kMaxUndoCommands > 0);

    CUndoRedoManager() = default;
    virtual ~CUndoRedoManager();
    CUndoRedoManager(const CUndoRedoManager&) = delete;
    CUndoRedoManager& operator=(const CUndoRedoManager&) = delete;

    virtual bool canRedo() { return !myRedoList.empty(); }
    virtual bool canUndo() { return !myUndoList.empty(); }
    // The last command of the redo list moves to the end of the undo list
    // and is answered; null when the redo list is empty.
    virtual CEditCommandRef popRedo();
    // The last command of the undo list moves to the end of the redo list
    // and is answered; null when the undo list is empty.
    virtual CEditCommandRef popUndo();

    // Appended to the undo list; null is ignored.
    void push(CEditCommandRef command);
    void clearRedo() { myRedoList.clear(); }
    void clearUndo() { myUndoList.clear(); }

    std::size_t getRedoCount() const { return myRedoList.size(); }
    std::size_t getUndoCount() const { return myUndoList.size(); }

private:
    void trimUndo();

    std::deque<CEditCommandRef> myRedoList;
    std::deque<CEditCommandRef> myUndoList;
};

}  // namespace USP
