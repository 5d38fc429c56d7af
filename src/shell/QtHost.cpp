// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/QtHost.h"
#include "kit/Accessible.h"
#include "kit/Fonts.h"
#include "kit/OwnerWindow.h"
#include "shell/Accessibility.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"
#include "windows/FrmWinner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace bw {

// Converts CR LF pairs before lone CRs, so "a\r\nb\rc" becomes "a\nb\nc"; the other order would
// turn each CR LF into two line feeds and leave an empty line between them.
QString DisplayText(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    return shown;
}

// Each pass of the loop waits only for the time still left on the clock, so a pass that ends early
// is followed by a shorter one until the full time has passed.
void PauseEventLoop(float seconds) {
    QElapsedTimer clock; // monotonic: midnight does not disturb it
    clock.start();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Rounds to whole milliseconds: 0.25 s gives 250, while 0.0004 s gives 0, which skips the loop
    // and leaves only the single processEvents call above.
    const qint64 wanted = static_cast<qint64>(static_cast<double>(seconds) * 1000.0 + 0.5);
    while (clock.elapsed() < wanted) {
        QEventLoop loop;
        // The loop is the timer's context object, so each timer quits only its own pass; the
        // precise timer keeps the wake-up close to the wanted millisecond.
        QTimer::singleShot(static_cast<int>(wanted - clock.elapsed()), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

QtHost::QtHost() {
    // The default end flushes every C output stream and then stops the process without running
    // destructors or exit handlers; SetEndProgram replaces it.
    endProgram_ = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
}

QtHost::~QtHost() = default;

void QtHost::SetWinnerWindow(std::unique_ptr<WinnerWindow> winner) {
    winner_ = std::move(winner);
}

void QtHost::SetStatus(int panel, const std::string& text) {
    // Only panels 1 to 3 can be written, and other numbers are ignored, while Status also reads
    // panel 4.
    if (panel < 1 || panel > 3)
        return;
    const QString shown = QString::fromStdString(text);
    // A new prompt is said as it shows; the scores are read when asked for.
    const bool newPrompt = panel == 1 && shown != playField_->Panel(1)->text();
    playField_->SetPanelText(panel, shown);
    if (newPrompt)
        AnnounceToAssistiveTechnology(playField_, shown);
}

std::string QtHost::Status(int panel) const {
    // A panel number outside 1 to 4 gives an empty string rather than touching a widget.
    if (panel < 1 || panel > 4)
        return {};
    return playField_->Panel(panel)->text().toStdString();
}

void QtHost::SetCaption(HandPanel panel, const std::string& text) {
    hand_->Panel(panel)->setText(QString::fromStdString(text));
}

std::string QtHost::Caption(HandPanel panel) const {
    return hand_->Panel(panel)->text().toStdString();
}

void QtHost::ShowHandWindow() {
    hand_->show();
    hand_->raise();
}

void QtHost::HideHandWindow() {
    hand_->hide();
}

bool QtHost::HandWindowMinimized() const {
    // The hand window goes to the taskbar with the game's window.
    return hand_->window()->isMinimized();
}

double QtHost::HandWindowInnerWidth() const {
    return hand_->InnerWidthTwips();
}

RectTwips QtHost::ControlRect(HandControl control) const {
    return hand_->ControlRect(control);
}

void QtHost::SetControlRect(HandControl control, const RectTwips& rect) {
    hand_->SetControlRect(control, rect);
}

void QtHost::SetToolbarShown(bool shown) {
    hand_->SetToolbarShown(shown);
}

void QtHost::EnablePicPlayer(bool enabled) {
    hand_->PicPlayer()->setEnabled(enabled);
}

// The hand window lives in the game's window: its area is the "screen" the
// hand window is kept on, full screen or not.
double QtHost::ScreenWidthTwips() const {
    // Before SetWindows has given a play field, the size of the primary screen is used instead.
    if (playField_ != nullptr)
        return Twips(playField_->width());
    return Twips(QGuiApplication::primaryScreen()->geometry().width());
}

double QtHost::ScreenHeightTwips() const {
    if (playField_ != nullptr)
        return Twips(playField_->height());
    return Twips(QGuiApplication::primaryScreen()->geometry().height());
}

// A reader learns a widget is greyed when it comes to it; told of every one
// at each turn, it would drop the moves said meanwhile.
void QtHost::LockInput() {
    WithoutTellingEachWidget([this] {
        hand_->setEnabled(false);
        playField_->setEnabled(false);
    });
}

void QtHost::UnlockInput() {
    WithoutTellingEachWidget([this] {
        hand_->setEnabled(true);
        playField_->setEnabled(true);
    });
}

void QtHost::Pause(float seconds) {
    PauseEventLoop(seconds);
}

void QtHost::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
    // Only Critical maps to Qt's critical icon; every other MessageIcon shows no icon.
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
                    DisplayText(title), DisplayText(text), QMessageBox::Ok);
    // A reader speaks an alert's name and description as it opens; the text's
    // lines make one sentence for it.
    box.setAccessibleName(DisplayText(title));
    // simplified() folds line feeds and runs of spaces into single spaces, so "Game over.\nYou
    // win" is read as "Game over. You win".
    box.setAccessibleDescription(DisplayText(text).simplified());
    OpenOverGameWindow(&box);
    box.exec();
    // Runs only after exec has returned, that is once the box is closed, and only if a callback
    // was set.
    if (afterMessageBox_)
        afterMessageBox_();
}

void QtHost::ShowWinnerWindow(const std::string& message, int widthPx) {
    // Without a winner window, both showing and waiting do nothing.
    if (winner_)
        winner_->Show(message, widthPx);
}

void QtHost::WaitForWinnerWindow() {
    if (winner_)
        winner_->Wait();
}

Surface& QtHost::GetSurface(SurfaceId id) {
    switch (id) {
    case SurfaceId::PicPlayField:
        return playField_->PicPlayField()->surface();
    case SurfaceId::PicBoneyard:
        return playField_->PicBoneyard()->surface();
    case SurfaceId::PicPlayer:
        return hand_->PicPlayer()->surface();
    case SurfaceId::PicShowTheBone:
        if (showTheBone_)
            return *showTheBone_;
        break;
    case SurfaceId::None:
        break;
    }
    // Ids with no surface behind them, None or PicShowTheBone before SetShowTheBone, get the
    // member NullSurface, so the caller always receives a usable reference.
    return none_;
}

namespace {

// "All Files (*.txt) | *.txt" becomes Qt's "All Files (*.txt)".
QString QtFilter(const std::string& filter) {
    const QString f = QString::fromStdString(filter);
    const int bar = f.indexOf(QChar('|'));
    // Keeps only the text before the first bar, trimmed; a filter with no bar, such as "Text
    // (*.txt)", is kept whole.
    return (bar < 0 ? f : f.left(bar)).trimmed();
}

} // namespace

std::string QtHost::AskSaveFileName(const std::string& title, const std::string& defaultExt,
                                    const std::string& filter, const std::string& initialFolder) {
    QFileDialog dialog(nullptr, QString::fromStdString(title),
                       QString::fromStdString(initialFolder), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, and the default suffix is added when the
    // typed name has none; a cancel or an empty selection returns an empty string.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    OpenOverGameWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

std::string QtHost::AskOpenFileName(const std::string& title, const std::string& defaultExt,
                                    const std::string& filter, const std::string& initialFolder) {
    QFileDialog dialog(nullptr, QString::fromStdString(title),
                       QString::fromStdString(initialFolder), QtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the dialog accept only one file that already exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    OpenOverGameWindow(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

void QtHost::Announce(const std::string& text) {
    // Converted like shown text so that spoken line breaks match the ones on screen.
    AnnounceToAssistiveTechnology(playField_, DisplayText(text));
}

void QtHost::EndProgram() {
    endProgram_();
}

} // namespace bw
