// Script command: broadcasts a text parameter made of "Text", with session variables put in for their names.
#pragma once

#include "PARI/CCmdPARBase.h"
#include "PARI/CMsgPARParameterChanged.h"

#include <string>

namespace PARI {

// Each blank-separated word that names a session variable becomes the
// variable's number ("%.4f"); every word is followed by one blank. Without
// session variables "Text" is taken as it is.
class CCmdPARTextToParameterChanged : public CCmdPARBase,
                                      public CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "CCmdPARTextToParameterChanged";

    CCmdPARTextToParameterChanged();

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_text;
};

}  // namespace PARI
