// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Accessibility.h"

#include "board/Game.h"
#include "board/Text.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <map>

namespace bw {

namespace {

struct LiveName {
    QString Name;
    std::function<QString()> Live;
};

// The widgets whose name is read live, by widget.
std::map<const QObject*, LiveName>& LiveNames() {
    static std::map<const QObject*, LiveName> names;
    return names;
}

// A widget whose name carries its current text. A label tells the reader
// when its text changes (it does so while it has no fixed name of its own),
// and the reader then asks this again.
class LiveAccessible : public QAccessibleWidget {
public:
    LiveAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto it = LiveNames().find(object());
            if (it != LiveNames().end()) {
                const QString now = it->second.Live ? it->second.Live() : QString();
                return now.isEmpty() ? it->second.Name
                                     : it->second.Name + QStringLiteral(": ") + now;
            }
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* LiveFactory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !LiveNames().count(object))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const bool label = qobject_cast<QLabel*>(object) != nullptr;
    return new LiveAccessible(widget, label ? QAccessible::StaticText : QAccessible::Graphic);
}

QString LabelText(QWidget* widget) {
    return static_cast<QLabel*>(widget)->text();
}

std::string HandText(const GameState& s) {
    std::string text;
    for (int i = 1; i <= s.PlayerCount; ++i) {
        if (IsEmptyHalf(s.PlayerDominos[1][i]))
            continue;
        text += (text.empty() ? "" : ", ") + Str(i) + " is " +
                DominoText(s.PlayerDominos[1][i], s.PlayerDominos[2][i]);
    }
    return text;
}

std::string EndsText(const GameState& s) {
    if (s.DominoLeftCount < 1 || s.DominoRightCount < 1)
        return {};
    return "left end " + Str(s.LeftEnd()) + ", right end " + Str(s.RightEnd());
}

} // namespace

void NameForAssistiveTechnology(QWidget* widget, const QString& name, const QString& description,
                                std::function<QString()> live) {
    static const bool installed = [] {
        QAccessible::installFactory(LiveFactory);
        return true;
    }();
    (void)installed;
    if (!live) {
        widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
        return;
    }
    LiveNames()[widget] = LiveName{name, std::move(live)};
    QObject::connect(widget, &QObject::destroyed,
                     [widget] { LiveNames().erase(static_cast<const QObject*>(widget)); });
    // An interface made before (a label made one when its text was first
    // set) is dropped, so the next question gets the live one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && dynamic_cast<LiveAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    widget->setAccessibleDescription(description);
}

void AnnounceToAssistiveTechnology(QWidget* widget, const QString& text) {
    if (!widget || !QAccessible::isActive())
        return;
    widget->setProperty("bonewickAnnouncement", text);
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void NameGameWindows(FrmDominos& playField, FrmPlayer& hand, const Game& game) {
    const GameState& s = game.state;
    const auto label = [](QLabel* l) { return [l] { return LabelText(l); }; };

    NameForAssistiveTechnology(
        playField.PicPlayField(), QStringLiteral("Play field"),
        QStringLiteral("The line of play, or the face-down dominoes to pick from while a round "
                       "opens. Keys: L plays the chosen domino on the left end, R on the right "
                       "end; D picks or draws a face-down domino."),
        [&s] { return QString::fromStdString(EndsText(s)); });
    NameForAssistiveTechnology(
        playField.PicBoneyard(), QStringLiteral("Boneyard strip"),
        QStringLiteral("The dominoes left in the boneyard and the computer's dominoes, face "
                       "down. D draws from the boneyard when nothing fits."));
    playField.LblBoneyard()->setAccessibleDescription(QStringLiteral("The boneyard's row"));
    playField.LBLComputer()->setAccessibleDescription(QStringLiteral("The computer's row"));
    NameForAssistiveTechnology(playField.StatusBar1(), QStringLiteral("Status bar"),
                               QStringLiteral("The prompt, the two scores and the clock"));
    const char* const panelNames[] = {"Prompt", "Player's score", "Computer's score", "Clock"};
    const char* const panelDescriptions[] = {
        "What the game asks of you now",
        "Your score",
        "The computer's score",
        "The time of day",
    };
    for (int panel = 1; panel <= 4; ++panel) {
        QLabel* l = playField.Panel(panel);
        NameForAssistiveTechnology(l, QString::fromLatin1(panelNames[panel - 1]),
                                   QString::fromLatin1(panelDescriptions[panel - 1]), label(l));
    }

    NameForAssistiveTechnology(
        hand.PicPlayer(), QStringLiteral("Player's dominoes"),
        QStringLiteral("Your hand. Keys: 1 to 9 and 0 (the tenth) choose a domino, the left and "
                       "right arrows move the choice, C says Can't Play."),
        [&s] { return QString::fromStdString(HandText(s)); });
    struct PanelName {
        HandPanel Panel;
        const char* Name;
        const char* Description;
    };
    const PanelName handPanels[] = {
        {HandPanel::LBLPlayerSelected, "Player's domino", "The domino you chose or played last"},
        {HandPanel::LBLComputerSelected, "Computer's domino",
         "The domino the computer played last"},
        {HandPanel::LBLPlayerScore, "Player's pips", "The pips in your hand"},
        {HandPanel::LBLComputerScore, "Computer's pips", "The pips in the computer's hand"},
    };
    for (const PanelName& p : handPanels) {
        QLabel* l = hand.Panel(p.Panel);
        NameForAssistiveTechnology(l, QString::fromLatin1(p.Name),
                                   QString::fromLatin1(p.Description), label(l));
    }
}

} // namespace bw
