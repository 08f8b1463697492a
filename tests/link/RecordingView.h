/*
 * A test double for the main window that records every call the board operations make instead of
 * drawing anything. The window-state calls run in order: operationStarted pushes a disabled entry,
 * transferStarted switches all three pager menu items off, and operationEnded stores the outcome,
 * pushes an enabled entry and applies the menu that pagerMenuAfter picks for the current
 * modifyMode. showOutcome separately keeps the outcome, counts images and turns any outcome
 * message into a comparable Message. Tests read the public fields afterwards and may set atRepaint
 * and modifyMode beforehand.
 */
#pragma once

#include "link/OperationMessages.h"
#include "link/OperationView.h"
#include "link/PagerMenu.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Plays the main window for the board operations and keeps what they did:
// each outcome, and the message box the window shows for it.
class RecordingView : public OperationView {
public:
    struct Message {
        ViewMessage kind;
        std::string text;
        bool operator==(const Message&) const = default;
    };

    // The panel is stored as a plain int so statusPanel1 can filter by number without the enum.
    void setStatusText(StatusPanel panel, std::string_view text) override {
        statusTexts.emplace_back(static_cast<int>(panel), std::string(text));
    }
    void setProgressRange(int minimum, int maximum) override {
        progressMinimum = minimum;
        progressMaximum = maximum;
    }
    void setProgressPosition(int position) override { positions.push_back(position); }
    // Reports 0 before any position has been set.
    int progressPosition() const { return positions.empty() ? 0 : positions.back(); }
    void repaintProgress() override {
        ++repaints;
        // An unset hook is skipped, so tests that never assign atRepaint still count repaints.
        if (atRepaint) {
            atRepaint();
        }
    }
    void showFirmwareVersion(const FirmwareVersion& version) override {
        versionText = version.text();
        versionVisible = true;
    }
    void showOutcome(const OperationOutcome& outcome) override {
        outcomes.push_back(outcome);
        if (outcome.tookImage()) {
            ++imageShown;
        }
        // The message text is copied out into a std::string so recorded messages compare with ==
        // against literals.
        if (const auto message = outcomeMessage(outcome)) {
            messages.push_back({message->kind, message->text.text()});
        }
        if (outcome.tookImage()) {
            versionVisible = true;
        }
    }
    void operationStarted() override { windowEnabled.push_back(false); }
    // Disabling the menu here also counts as one menu change.
    void transferStarted() override { setMenu({false, false, false}); }
    void operationEnded(const OperationOutcome& outcome) override {
        ended = outcome;
        windowEnabled.push_back(true);
        // The menu is left as it is when pagerMenuAfter returns nothing, and the choice depends on
        // modifyMode at the moment the operation ends.
        if (const auto menu = pagerMenuAfter(outcome, modifyMode)) {
            setMenu(*menu);
        }
    }

    // Panel 1's texts in order.
    std::vector<std::string> statusPanel1() const {
        std::vector<std::string> texts;
        for (const auto& [panel, text] : statusTexts) {
            if (panel == 1) {
                texts.push_back(text);
            }
        }
        return texts;
    }
    // Before any operation the window counts as enabled; after that it follows the latest start or
    // end.
    bool windowIsEnabled() const { return windowEnabled.empty() || windowEnabled.back(); }
    // Items are always in the order read, write, verify.
    std::vector<bool> menu() const { return {readItem, writeItem, verifyItem}; }

    // Pairs of panel number and text, in call order, across all panels.
    std::vector<std::pair<int, std::string>> statusTexts;
    // The outcome the last operation ended with.
    std::optional<OperationOutcome> ended;
    int progressMinimum = 0;
    int progressMaximum = 100;
    std::vector<int> positions;
    int repaints = 0;
    // Runs at each repaint, before the request goes out.
    std::function<void()> atRepaint;
    std::vector<bool> windowEnabled;
    // All items start enabled until the first setMenu.
    bool readItem = true;
    bool writeItem = true;
    bool verifyItem = true;
    // Counts every setMenu call, including the one transferStarted makes.
    int menuChanges = 0;
    std::string versionText;
    bool versionVisible = false;
    int imageShown = 0;
    std::vector<OperationOutcome> outcomes;
    std::vector<Message> messages;
    bool modifyMode = false;

private:
    void setMenu(const PagerMenu& menu) {
        readItem = menu.read;
        writeItem = menu.write;
        verifyItem = menu.verify;
        ++menuChanges;
    }
};
