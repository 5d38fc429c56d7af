// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeHost.h"

#include "board/Text.h"

namespace bw {

FakeHost::FakeHost() = default;

// Panels 1..3: the program never sets the clock in panel 4.
void FakeHost::SetStatus(int panel, const std::string& text) {
    // Every call is logged before the panel is checked, so a status set for panel 4 or any other
    // panel still shows in the log even though nothing stores it.
    log.push_back("Status" + Str(panel) + " " + text);
    // The check reads status[1] before the store below replaces it, so a text equal to the one
    // already shown is not announced again. Setting "Your turn" twice in a row announces it once.
    // Empty text is never announced.
    if (panel == 1 && saysNewPrompts && !text.empty() && text != status[1])
        announcements.push_back(text);
    if (panel >= 1 && panel <= 3) {
        status[panel] = text;
        statusHistory[panel].push_back(text);
    }
}

std::string FakeHost::Status(int panel) const {
    // Panels outside 1..3 read as empty, matching what SetStatus keeps.
    return panel >= 1 && panel <= 3 ? status[panel] : std::string();
}

void FakeHost::SetCaption(HandPanel panel, const std::string& text) {
    captions[panel] = text;
}

std::string FakeHost::Caption(HandPanel panel) const {
    const auto it = captions.find(panel);
    // A panel never captioned reads as empty; find is used so this const read adds no entry to the
    // map.
    return it == captions.end() ? std::string() : it->second;
}

void FakeHost::ShowHandWindow() {
    log.push_back("ShowHandWindow");
    handVisible = true;
}

void FakeHost::HideHandWindow() {
    log.push_back("HideHandWindow");
    handVisible = false;
}

void FakeHost::EnablePicPlayer(bool enabled) {
    log.push_back(enabled ? "EnablePicPlayer" : "DisablePicPlayer");
    picPlayerEnabled = enabled;
}

void FakeHost::LockInput() {
    log.push_back("LockInput");
    locked = true;
}

void FakeHost::UnlockInput() {
    log.push_back("UnlockInput");
    locked = false;
}

void FakeHost::Pause(float seconds) {
    log.push_back("Pause " + FloatText(seconds));
    ++pauses;
    totalPause += seconds;
    // The hook runs after the counters move, so it sees this pause counted. Pause(1.5) twice
    // leaves pauses at 2 and totalPause at 3.
    if (duringPause)
        duringPause();
}

void FakeHost::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    log.push_back("MessageBox " + title);
    messages.push_back({text, title, icon});
}

void FakeHost::Announce(const std::string& text) {
    log.push_back("Announce " + text);
    announcements.push_back(text);
}

void FakeHost::ShowWinnerWindow(const std::string& message, int widthPx) {
    log.push_back("ShowWinnerWindow " + Str(widthPx));
    results.push_back({message, widthPx});
}

void FakeHost::WaitForWinnerWindow() {
    log.push_back("WaitForWinnerWindow");
    // Without a hook the wait returns at once, as if the player had already pressed OK.
    if (duringResult)
        duringResult();
}

std::string FakeHost::AskSaveFileName(const std::string& title, const std::string&,
                                      const std::string&, const std::string&) {
    log.push_back("AskSaveFileName " + title);
    // The title is the only argument logged; the extension, filter and folder are ignored, and
    // whatever nextSaveFile holds is returned, empty unless a test sets it.
    return nextSaveFile;
}

std::string FakeHost::AskOpenFileName(const std::string& title, const std::string&,
                                      const std::string&, const std::string&) {
    log.push_back("AskOpenFileName " + title);
    return nextOpenFile;
}

void FakeHost::EndProgram() {
    log.push_back("EndProgram");
    // The throw comes after the log line, so the log ends with EndProgram and the caller's code
    // unwinds instead of continuing.
    throw ProgramEnded{};
}

std::vector<std::string> FakeHost::Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    // rfind at position 0 is a starts-with test: "Pause" matches "Pause 1.5", and an empty prefix
    // matches every line.
    for (const auto& line : log)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

} // namespace bw
