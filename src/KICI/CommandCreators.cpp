#include "KICI/CommandCreators.h"

#include "CMDI/ICmdFactory.h"
#include "KICI/CCmdKICCheckKeyState.h"
#include "KICI/CCmdKICCheckLEDState.h"
#include "KICI/CCmdKICLEDStateToVariable.h"

namespace KICI {

namespace {

template <typename T> CMDI::ICmd* create()
{
    return new T();
}

template <typename T> void enter()
{
    CMDI::ICmdFactory::getInstance().registerCreator(T::kClassName, &create<T>);
}

}  // namespace

void registerCommandCreators()
{
    enter<CCmdKICCheckKeyState>();
    enter<CCmdKICLEDStateToVariable>();
    enter<CCmdKICCheckLEDState>();
}

}  // namespace KICI
