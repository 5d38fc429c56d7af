// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/frmTitle.h"
#include "board/Game.h"
#include "kit/Fonts.h"
#include "kit/FrmControls.h"
#include "kit/OwnerWindow.h"
#include "kit/WindowStyle.h"
#include "store/NameChooser.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace bw {

namespace {

constexpr double WidthTwips = 4500;
constexpr double HeightTwips = 2085;

const char* const Instructions =
    "If You are a new Player, Enter your name in the above text box, and then press the OK "
    "button.  If You have played this game before, click the left mouse on the down arrow, "
    "select your name, and press the OK button";

// A key that types a character into the box (not a control key or a move).
// Taken by whole characters: one outside the first plane (an emoji) comes as
// two halves, neither of which is printable alone.
bool TypesACharacter(const QString& text) {
    const QList<uint> characters = text.toUcs4();
    return !characters.isEmpty() && std::all_of(characters.begin(), characters.end(),
                                                [](uint c) { return QChar::isPrint(c); });
}

} // namespace

bool RunNameChooser(Game& game) {
    frmTitle chooser(game);
    OpenOverGameWindow(&chooser);
    return chooser.exec() == QDialog::Accepted;
}

frmTitle::frmTitle(Game& game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      game_(game) {
    setObjectName(QStringLiteral("frmTitle"));
    setWindowTitle(ProgramTitleText());
    setFixedSize(Px(WidthTwips), Px(HeightTwips));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, FormGrey());
    setPalette(pal);

    ssPanel1_ =
        MakePanel3D(this, "SSPanel1", QString::fromLatin1(Instructions), 90, 75, 4335, 1455);
    // The text stands below the name box, which lies over the panel's top.
    ssPanel1_->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    ssPanel1_->setMargin(3);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setAccessibleName(QStringLiteral("Your name"));
    combo1_->setEditable(true);
    // Enter must not add the typed text to the list, and the box must not
    // complete a name on its own: the name follows the keys.
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    combo1_->setCompleter(nullptr);
    combo1_->setFont(SansSerif(12, true));
    QPalette boxPal = combo1_->palette();
    boxPal.setColor(QPalette::Base, NameBoxOrange());
    boxPal.setColor(QPalette::Button, NameBoxOrange());
    boxPal.setColor(QPalette::Text, Qt::black);
    boxPal.setColor(QPalette::ButtonText, Qt::black);
    combo1_->setPalette(boxPal);
    combo1_->lineEdit()->setPalette(boxPal);
    PlaceTwips(combo1_, 1485, 195, 1380, 420);
    const int textTop = combo1_->geometry().bottom() + 2;
    const int inset = ssPanel1_->margin() + ssPanel1_->frameWidth();
    FitFont(ssPanel1_, ssPanel1_->text(), ssPanel1_->width() - 2 * inset,
            ssPanel1_->geometry().bottom() - inset - textTop);
    // Keys reach the box through the combo box, which hands them to its editor.
    combo1_->installEventFilter(this);
    connect(combo1_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        NameChosenFromList(game_.state, combo1_->itemText(index).toStdString());
    });

    comOK_ = MakeButton(this, "ComOK", QStringLiteral("&OK"), 180, 1590, 975, 450);
    comDelete_ =
        MakeButton(this, "ComDelete", QStringLiteral("&Delete A Name"), 1440, 1590, 1545, 450);
    comCancel_ = MakeButton(this, "ComCancel", QStringLiteral("&Cancel"), 3195, 1590, 1095, 435);
    connect(comOK_, &QPushButton::clicked, this, &frmTitle::Ok);
    connect(comDelete_, &QPushButton::clicked, this, &frmTitle::Delete);
    connect(comCancel_, &QPushButton::clicked, this, &frmTitle::Cancel);

    // Loading: centred over the game (as it opens over the game's window,
    // which covers the screen unless the player chose a window), then the
    // list.
    ListPlayers();
    combo1_->setFocus();
}

void frmTitle::ListPlayers() {
    QStringList names;
    for (const std::string& name : ChooserPlayerNames(game_))
        names.push_back(QString::fromStdString(name));
    // The list keeps itself in alphabetical order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    combo1_->clear();
    combo1_->addItems(names);
    combo1_->setCurrentIndex(-1);
    combo1_->setEditText(QString());
}

bool frmTitle::eventFilter(QObject* watched, QEvent* event) {
    if (watched == combo1_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const std::string box = combo1_->lineEdit()->text().toStdString();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            NameKeyTyped(game_.state, "\r", box);
            // Enter takes the name, as OK does; it adds nothing to the list.
            comOK_->click();
            return true;
        }
        if (key->key() == Qt::Key_Backspace)
            NameKeyTyped(game_.state, "\b", box);
        else if (TypesACharacter(key->text()))
            NameKeyTyped(game_.state, key->text().toStdString(), box);
    }
    if (watched == combo1_ && event->type() == QEvent::InputMethod) {
        // A character composed by an input method (a dead key, say) is typed too.
        const QString text = static_cast<QInputMethodEvent*>(event)->commitString();
        if (TypesACharacter(text))
            NameKeyTyped(game_.state, text.toStdString(),
                         combo1_->lineEdit()->text().toStdString());
    }
    return QDialog::eventFilter(watched, event);
}

void frmTitle::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void frmTitle::Ok() {
    if (ChooserOk(game_) == ChooserStep::Close)
        accept();
}

void frmTitle::Delete() {
    // The deletion may wait a moment for another game's lock with the
    // windows live: no second click may start another one meanwhile.
    setEnabled(false);
    ChooserDelete(game_);
    setEnabled(true);
    combo1_->setEditText(QString());
    ListPlayers();
}

void frmTitle::Cancel() {
    // Nothing is written: the program ends.
    done(QDialog::Rejected);
}

} // namespace bw
