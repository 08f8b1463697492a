/*
 * Runs the frequency field's checks in a fixed order: empty text, parse, band limits, step choice,
 * then the PLL words. The first check that fails decides the result, and only text that passes
 * every check is given digits and words.
 */
#include "rules/FrequencyExit.h"

#include "rules/NumberRules.h"

namespace {

FreqExit refused(FreqExitKind kind, CoreMessage message) {
    FreqExit result;
    result.kind = kind;
    result.message = std::move(message);
    return result;
}

} // namespace

FreqExit exitFrequency(std::string_view text, Band band, std::optional<int> stepItem,
                       std::uint8_t storedCSpace) {
    if (text.empty()) {
        return {};
    }
    const auto frequency = parseWholeNumber(text);
    if (!frequency) {
        return refused(FreqExitKind::NotANumber, notAWholeNumberMessage(text));
    }
    const BandLimits limits = bandLimits(band);
    if (*frequency < limits.lo || *frequency > limits.hi) {
        return refused(FreqExitKind::OutOfBand, frequencyRangeMessage(band));
    }
    // The step is only chosen once the frequency is known to lie within the band.
    const auto step = chooseChannelStep(band, stepItem, *frequency, storedCSpace);
    if (!step) {
        return refused(FreqExitKind::NoStepChosen, {});
    }
    // The result starts as a spacing error that already carries the chosen step, so when
    // computePll gives no words the caller still learns the step that was chosen.
    FreqExit result = refused(FreqExitKind::SpacingError, CoreMessage(kChannelSpacingError));
    result.step = step;
    const auto words = computePll(*frequency, step->step, bandMultiplier(band));
    if (!words) {
        return result;
    }
    result.kind = FreqExitKind::Accepted;
    result.message = {};
    result.frequency = *frequency;
    // 1590000 gives the digits 1,5,9,0,0,0,0.
    result.digits = frequencyDigits(*frequency);
    result.pll = *words;
    return result;
}
