/*
 * Keeps both lists with the newest command at the back and only moves commands between them,
 * executing none; a push leaves the redo list as it is, so a caller that wants it emptied calls
 * clearRedo.
 */
#include "USP/CUndoRedoManager.h"

#include <utility>

namespace USP {

CUndoRedoManager::~CUndoRedoManager() = default;

CEditCommandRef CUndoRedoManager::popRedo()
{
    if (myRedoList.empty()) {
        return {};
    }
    CEditCommandRef command = std::move(myRedoList.back());
    myRedoList.pop_back();
    myUndoList.push_back(command);
    // With 100 commands already on the undo list, the redone one makes 101 and the oldest is
    // dropped.
    trimUndo();
    return command;
}

CEditCommandRef CUndoRedoManager::popUndo()
{
    if (myUndoList.empty()) {
        return {};
    }
    CEditCommandRef command = std::move(myUndoList.back());
    myUndoList.pop_back();
    myRedoList.push_back(command);
    return command;
}

void CUndoRedoManager::push(CEditCommandRef command)
{
    if (!command) {
        return;
    }
    myUndoList.push_back(std::move(command));
    trimUndo();
}

void CUndoRedoManager::trimUndo()
{
    while (myUndoList.size() > kMaxUndoCommands) {
        myUndoList.pop_front();
    }
}

}  // namespace USP
