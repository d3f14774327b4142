/*
 * Turns the first segment of a combination's first pattern into a list of sew commands. The public
 * methods differ in the form they ask for and in where the commands go; the shared compile routine
 * checks the combination, reads repeat count, fade distance and break setting, makes the commands
 * pass by pass, and finally scales them down if their sums exceed the securing ranges. One entry
 * also hands its list to the command creator of the processor's main iterator, where it stays
 * until the next compilation or an explicit clearing replaces it.
 */
#include "USP/CSecuringCompiler.h"

#include "USP/CCommand.h"
#include "USP/CCommandCreator.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/IErrorManager.h"
#include "USPModel/AElement.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "USPI/UspErrorCodes.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>
#include <string>

namespace USP {

namespace {

constexpr double kDefaultRangeLimit = 1000.0;

bool hasValue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter);
}

// The width of a securing range: -1000 to 1000 where the parameter or a limit is missing.
double rangeWidth(std::int32_t id)
{
    double lower = -kDefaultRangeLimit;
    double upper = kDefaultRangeLimit;
    const PARI::CParameterRef range = PARI::getParameter(id);
    if (range) {
        // Each limit replaces its default on its own: a range with only a maximum of 5 gives 5 -
        // (-1000) = 1005.
        if (const PARI::CVariant* min = range->getMin(); min != nullptr) {
            lower = min->getDouble();
        }
        if (const PARI::CVariant* max = range->getMax(); max != nullptr) {
            upper = max->getDouble();
        }
    }
    return upper - lower;
}

// The factor that brings a sum down to the width, never one that stretches it: a sum of 2500
// against 2000 gives 0.8, a sum of 1500 gives 1. The last branch keeps a zero sum from being a
// divisor.
double scaleFor(double sum, double width)
{
    if (sum <= width) {
        return 1.0;
    }
    return sum > 0.0 ? width / sum : 0.0;
}

}  // namespace

// Only the upper end is bounded; zero and negative counts come back unchanged, and the caller must
// cope with them.
std::int32_t CSecuringCompiler::boundedRepeatCount(std::int32_t count, const std::string& what)
{
    if (count <= kMaxRepeatCount) {
        return count;
    }
    TCSI::trace(TCSI::Channel::USP, TCSI::kWarning, TCSI::kDefault,
                what + ": a securing stitch repeated " + std::to_string(count) + " times is sewn " +
                    std::to_string(kMaxRepeatCount) + " times");
    return kMaxRepeatCount;
}

bool CSecuringCompiler::compileToDualLayeredCommands(const CElementRef& combination, CCommandList& commands)
{
    return compile(EForm::eDualLayered, combination, commands);
}

bool CSecuringCompiler::compileSecuringCommands(const CElementRef& combination, CCommandList& commands)
{
    return compile(EForm::eSecuring, combination, commands);
}

bool CSecuringCompiler::compileToSecuringData(const CElementRef& combination)
{
    CCommandList commands;
    const bool result = compileSecuringCommands(combination, commands);
    // Set whatever the result, so that commands of an earlier combination do not outlive a failed
    // compilation.
    myProcessor.getMainIterator().getCreator().setSecuringData(commands);
    return result;
}

void CSecuringCompiler::clearSecuringData()
{
    myProcessor.getMainIterator().getCreator().setSecuringData(CCommandList());
}

bool CSecuringCompiler::compile(EForm form, const CElementRef& combination, CCommandList& commands)
{
    // Emptied before the checks, so each early return below leaves no commands of a previous call.
    commands.clear();
    const bool dual = form == EForm::eDualLayered;
    const std::string prefix =
        dual ? "CProcessor::compileToDualLayeredCommands()   " : "CProcessor::compileToSecuringData() --> ";
    const auto fail = [this](const std::string& text) {
        myErrors.doError(USPI::eErrorNotUsableForSecuring, text.c_str());
        return false;
    };
    if (!combination) {
        return fail(dual ? "CProcessor::compileToDualLayeredCommands()  pCombination.isNull() == true"
                         : "CProcessor::compileToSecuringData() --> \"pCombination.isNull()\"");
    }
    AElement* pattern = combination->getChild(0);
    if (pattern == nullptr) {
        return fail(dual ? prefix + combination->getTitle()
                         : prefix + "\"pPattern == 0\" --> combinationTitle: " + combination->getTitle());
    }
    AElement* segment = pattern->getChild(0);
    if (segment == nullptr) {
        return fail(dual ? prefix + pattern->getTitle()
                         : prefix + "\"pSegment == 0\" --> combinationTitle: " + combination->getTitle() +
                               "  patternTitle: " + pattern->getTitle());
    }
    // The first action only supplies the starting X and yields no command, so a segment needs a
    // second one to sew anything.
    const std::int32_t actionCount = segment->getChildCount();
    if (actionCount < 2) {
        return fail(dual ? prefix + segment->getTitle()
                         : prefix + "\"ActionCount < 2\" --> combinationTitle: " + combination->getTitle() +
                               "  patternTitle: " + pattern->getTitle() + "  segmentTitle: " + segment->getTitle());
    }

    // The dual layered form accepts only a count held by the segment itself; the securing form
    // also looks further. Without a value the segment is sewn once. A count of zero or less runs
    // no pass and ends in success with an empty list.
    PARI::CParameterRef repeat = segment->findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
    if (!dual && !hasValue(repeat)) {
        repeat = static_cast<CSegment*>(segment)->getPropertyOrReference(Param::SEW_SEGMENT_REPEAT_COUNT);
    }
    const std::int32_t repeatCount = boundedRepeatCount(hasValue(repeat) ? repeat->getValue()->getLong() : 1,
                                                        "The repeat count of " + combination->getTitle());
    // The pattern's own or inherited distance comes first, then the general parameter, then 1,
    // which marks no command as fading because the countdown below never drops under 1 while
    // commands are made.
    PARI::CParameterRef fadeParameter = pattern->findInheritedParameter(Param::VXK_FADE_DISTANCE_TO_STOP);
    if (!hasValue(fadeParameter)) {
        fadeParameter = PARI::getParameter(Param::VXK_FADE_DISTANCE_TO_STOP);
    }
    const std::int32_t fade = hasValue(fadeParameter) ? fadeParameter->getValue()->getLong() : 1;
    const PARI::CParameterRef breakParameter = pattern->findOwnParameter(Param::SEW_BREAK_AT_END);
    const bool hasBreak = hasValue(breakParameter);
    const std::int32_t breakAtEnd = hasBreak ? breakParameter->getValue()->getLong() : 0;
    double lower = 0.0;
    double upper = 0.0;
    myProcessor.getAbsoluteLimits(lower, upper);

    // Commands still to be made, the current one included. Four actions in two passes start it at
    // 6 and the last command sees 1, so a fade distance of 3 marks the last two commands.
    std::int32_t remaining = (actionCount - 1) * (repeatCount > 0 ? repeatCount : 0);
    double x = 0.0;
    double y = 0.0;
    for (std::int32_t pass = 0; pass < repeatCount; ++pass) {
        for (std::int32_t j = 0; j < actionCount; ++j) {
            AElement* action = segment->getChild(j);
            if (j == 0) {
                // The X sum starts anew with every pass; the Y sum goes on.
                x = action->getX();
                continue;
            }
            RcCommandPtr command;
            // The order of creating and adding separates the two forms. With X values 1, 2 and 3,
            // the dual layered commands get positions 1 and 3 with strokes 1 and 2, while the
            // securing ones get 3 and 6 with strokes 2 and 3.
            if (dual) {
                command = CCommand::create(CCommand::eSew, x, segment->getChild(j - 1)->getX(), action->getY(), lower,
                                           upper, action->getFfx());
                x += action->getX();
                y += action->getY();
                const PARI::CParameterRef tension = action->findOwnParameter(Param::SEW_THREAD_TENSION);
                if (command && hasValue(tension)) {
                    command->setMyThreadTension(tension->getValue()->getFloat());
                }
            } else {
                x += action->getX();
                y += action->getY();
                command = CCommand::create(CCommand::eSew, x, action->getX(), action->getY(), lower, upper, 0.0);
            }
            // Drops the commands made so far, so a caller never sees half a stitch. Unlike the
            // checks above, this reports no error here.
            if (!command) {
                commands.clear();
                return false;
            }
            // Both marks depend on the pattern's own break parameter. Fading also needs a non-zero
            // value, whereas the last command of the last pass receives the value even when it is
            // 0.
            if (hasBreak) {
                if (remaining < fade && breakAtEnd != 0) {
                    command->setMyIsFading(true);
                }
                if (pass == repeatCount - 1 && j == actionCount - 1) {
                    command->setMyBreakAtEnd(breakAtEnd);
                }
            }
            commands.pushBack(command);
            --remaining;
        }
    }

    // Here x is the sum of the last pass alone, but y covers all passes, so more repeats can
    // shrink the Y feed without touching X.
    const double sx = scaleFor(x, rangeWidth(Param::SEW_PATTERN_SECURING_RANGE_X));
    const double sy = scaleFor(y, rangeWidth(Param::SEW_PATTERN_SECURING_RANGE_Y));
    // One factor per axis applies to every command, which keeps the stitch's proportions along
    // that axis. Position and stroke must share the X factor to stay consistent with each other.
    if (sx < 1.0 || sy < 1.0) {
        for (const RcCommandPtr& command : commands) {
            command->setMyAbsoluteX(command->getMyAbsoluteX() * sx);
            command->setMyAbsoluteXStroke(command->getMyAbsoluteXStroke() * sx);
            command->setMyFFY(command->getMyFFY() * sy);
        }
    }
    return true;
}

}  // namespace USP
