// The result window.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace bw {

struct Game;

class WinnerWindow {
public:
    virtual ~WinnerWindow() = default;
    virtual void Show(const std::string& message, int widthPx) = 0;
    // Returns once the window has been closed.
    virtual void Wait() = 0;
};

// Loads the window hidden, centred over the play field.
std::unique_ptr<WinnerWindow> LoadWinnerWindow(Game& game, QWidget* playField);

} // namespace bw
