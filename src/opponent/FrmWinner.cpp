// Stand-in result window until the animated one is built: a plain message box.
#include "opponent/FrmWinner.h"

#include <QMessageBox>

namespace bw {

namespace {

class PlainWinnerWindow : public WinnerWindow {
public:
    void Show(const std::string& message, int) override { message_ = message; }
    void Wait() override {
        QMessageBox::information(nullptr, QStringLiteral("Bonewick"),
                                 QString::fromStdString(message_));
    }

private:
    std::string message_;
};

} // namespace

std::unique_ptr<WinnerWindow> LoadWinnerWindow(Game&, QWidget*) {
    return std::make_unique<PlainWinnerWindow>();
}

} // namespace bw
