// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Accessibility.h"

#include "board/Board.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "board/Text.h"
#include "core/KeyboardPlay.h"
#include "kit/Accessible.h"
#include "shell/FrmDominos.h"
#include "shell/FrmPlayer.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <map>
#include <vector>

namespace bw {

namespace {

// The fixed part of a widget's name and the callback that supplies its current text. When Live is
// unset or returns empty, only Name is read.
struct LiveName {
    QString Name;
    std::function<QString()> Live;
};

// The widgets whose name is read live, by widget.
std::map<const QObject*, LiveName>& LiveNames() {
    // A function-local static, made on first use and shared by the factory, by the naming calls
    // and by each widget's destroyed handler.
    static std::map<const QObject*, LiveName> names;
    return names;
}

// A widget whose name carries its current text. A label tells the reader
// when its text changes (it does so while it has no fixed name of its own),
// and the reader then asks this again.
class LiveAccessible : public ScreenAccessible {
public:
    LiveAccessible(QWidget* widget, QAccessible::Role role) : ScreenAccessible(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const auto it = LiveNames().find(object());
            if (it != LiveNames().end()) {
                // For example, "Prompt" with a live text of "Select a Bone.." reads "Prompt:
                // Select a Bone..". An empty live text reads just "Prompt".
                const QString now = it->second.Live ? it->second.Live() : QString();
                return now.isEmpty() ? it->second.Name
                                     : it->second.Name + QStringLiteral(": ") + now;
            }
        }
        // Every other text kind, and any widget not in the map, falls back to the kit's interface.
        return ScreenAccessible::text(t);
    }
};

// Something said once: a notification that shows as it is made. Screen
// readers speak a notification when it starts showing (Orca does on
// object:state-changed:showing), whichever window has the focus. It has no
// widget of its own; it hangs below the widget that raised it.
class Notice : public QAccessibleInterface {
public:
    Notice(QWidget* owner, QString text) : owner_(owner), text_(std::move(text)) {}

    // The QPointer clears itself when the owner is destroyed, so a kept notice whose widget is
    // gone reports itself invalid and has no parent or window.
    bool isValid() const override { return !owner_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<QWidget> owner_;
    QString text_;
};

// The hand's dominoes, each a list item a reader can move through and act on.
struct HandList {
    // Set by ListHandForAssistiveTechnology. Every HandItem made for this hand shares it.
    Game* game = nullptr;
    std::vector<QAccessible::Id> items; // by place - 1, made when first asked for
    int chosen = 0;                     // the choice a reader was last told of
    QString shown;                      // the hand a reader was last told of
};

// Keyed by the hand widget. An entry is removed, with its registered items, when that widget is
// destroyed.
std::map<const QObject*, HandList>& HandLists() {
    static std::map<const QObject*, HandList> lists;
    return lists;
}

// Returns 0 when there is no current choice: nothing clicked, or SelectedBone outside
// 1..PlayerCount. For example, SelectedBone 8 in a hand of 7 gives 0.
int ChosenPlace(const GameState& s) {
    if (s.PlayerHasClicked == False || s.SelectedBone < 1 || s.SelectedBone > s.PlayerCount)
        return 0;
    return s.SelectedBone;
}

// Both sides hold at least the set domino at index 1, so LeftEnd and RightEnd have something to
// read.
bool LineLaid(const GameState& s) {
    return s.DominoLeftCount >= 1 && s.DominoRightCount >= 1;
}

// The text is empty unless the line is laid and it is the player's turn. With a left end of 3 and
// a right end of 5, the domino (3,5) fits both ends, (3,3) fits the left end, and (6,1) fits
// neither.
QString FitText(const GameState& s, int first, int second) {
    if (!LineLaid(s) || s.GameStatus != StatusPlayerTurn)
        return {};
    const bool left = first == s.LeftEnd() || second == s.LeftEnd();
    const bool right = first == s.RightEnd() || second == s.RightEnd();
    if (left && right)
        return QStringLiteral(", fits both ends");
    if (left)
        return QStringLiteral(", fits the left end");
    if (right)
        return QStringLiteral(", fits the right end");
    return QStringLiteral(", fits neither end");
}

// These names serve both as action names and as their descriptions. Key bindings and doAction
// match on them by value.
const QString PlayLeftAction = QStringLiteral("Play on the left end");
const QString PlayRightAction = QStringLiteral("Play on the right end");
const QString SelectAction = QStringLiteral("Select");

// One domino in the hand, by its 1-based place. Its texts, state and rectangle are read from the
// game each time they are asked for, so one registered item serves whatever domino is at that
// place now.
class HandItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HandItem(QWidget* hand, Game* game, int place) : hand_(hand), game_(game), place_(place) {}

    bool isValid() const override { return !hand_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return hand_ ? hand_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return hand_ ? QAccessible::queryAccessibleInterface(hand_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // Items made for a larger hand stay registered after the hand shrinks. A place past
        // PlayerCount has no name.
        if (t != QAccessible::Name || !hand_ || place_ > game_->state.PlayerCount)
            return {};
        const GameState& s = game_->state;
        const int first = s.PlayerDominos[1][place_];
        const int second = s.PlayerDominos[2][place_];
        return QStringLiteral("%1 of %2: %3%4")
            .arg(place_)
            .arg(s.PlayerCount)
            .arg(QString::fromStdString(DominoText(first, second)))
            .arg(FitText(s, first, second));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!hand_)
            return {};
        // The slot's layout rectangle, offset by the hand widget's global origin, is converted by
        // ScreenPixels for the zoomed screen.
        const QPoint origin = hand_->mapToGlobal(QPoint(0, 0));
        const QRect layout(origin.x() + static_cast<int>(HandSlotX(place_)),
                           origin.y() + static_cast<int>(HandTop),
                           static_cast<int>(HandBoneWidthPx), static_cast<int>(HandBoneHeightPx));
        return ScreenPixels(hand_, layout);
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        // A place past the current hand is reported as invisible rather than removed.
        if (!hand_ || place_ > game_->state.PlayerCount) {
            s.invisible = true;
            return s;
        }
        s.disabled = !hand_->isEnabled();
        // Selected and focused are both set only for the chosen place, so a reader's focus follows
        // the choice.
        s.selected = s.focused = ChosenPlace(game_->state) == place_;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return {SelectAction, PlayLeftAction, PlayRightAction};
    }
    QString localizedActionDescription(const QString& name) const override { return name; }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == PlayLeftAction)
            return {QStringLiteral("L")};
        if (name == PlayRightAction)
            return {QStringLiteral("R")};
        // Place 10 is bound to "0", to match the hand's keys. Places 1 to 9 use their own digit.
        return {place_ == 10 ? QStringLiteral("0") : QString::number(place_)};
    }
    void doAction(const QString& name) override {
        // The move may run the computer's whole turn; the reader that asked
        // is answered first.
        QTimer::singleShot(0, hand_.data(), [hand = hand_, game = game_, place = place_, name] {
            if (!hand || !hand->isEnabled())
                return; // the game is busy: the hand takes no click either
            // The domino is chosen first and then played. For the Select action, the choice alone
            // is made.
            PlayKeyPressed(*game, PlayKey::ChooseDomino, place);
            if (name == PlayLeftAction)
                PlayKeyPressed(*game, PlayKey::PlayLeft);
            else if (name == PlayRightAction)
                PlayKeyPressed(*game, PlayKey::PlayRight);
        });
    }

private:
    QPointer<QWidget> hand_;
    Game* game_;
    int place_;
};

// Item interfaces are made lazily, up to the place asked for, and never removed while the hand
// lives. Asking for place 5 with 2 made registers places 3, 4 and 5. Each keeps its Id, so the
// same pointer comes back for a place every time. Places start at 1.
HandItem* Item(QWidget* hand, int place) {
    HandList& list = HandLists()[hand];
    if (list.items.size() < static_cast<size_t>(place)) {
        while (list.items.size() < static_cast<size_t>(place)) {
            const int made = static_cast<int>(list.items.size()) + 1;
            list.items.push_back(
                QAccessible::registerAccessibleInterface(new HandItem(hand, list.game, made)));
        }
    }
    return static_cast<HandItem*>(QAccessible::accessibleInterface(list.items[place - 1]));
}

// The hand as a list of its dominoes.
class HandAccessible : public LiveAccessible {
public:
    HandAccessible(QWidget* widget, Game* game)
        : LiveAccessible(widget, QAccessible::List), game_(game) {}

    // The child count follows PlayerCount at the moment it is asked. Child index i is hand place i
    // + 1.
    int childCount() const override { return game_->state.PlayerCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return Item(widget(), index + 1);
    }
    // This relies on Item returning the same registered interface for a place each time, so the
    // pointers compare equal.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (Item(widget(), i + 1) == child)
                return i;
        return -1;
    }
    // The points are screen coordinates, matched against each item's screen rectangle.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* item = child(i);
            if (item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    // A reader's focus within the list is the chosen domino, or none while ChosenPlace is 0.
    QAccessibleInterface* focusChild() const override {
        const int chosen = ChosenPlace(game_->state);
        return chosen > 0 ? Item(widget(), chosen) : nullptr;
    }

private:
    Game* game_;
};

// The widgets named live. One given a kind as well keeps it (the kit's
// factory, asked after this one, would give it the kind alone).
QAccessibleInterface* LiveFactory(const QString&, QObject* object) {
    // Returning null for any other object lets the kit's factory, or Qt's own, make the interface.
    if (object == nullptr || !object->isWidgetType() || !LiveNames().count(object))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A kind given explicitly takes precedence even for the hand, which becomes a list only when
    // no kind was given.
    if (const auto role = GivenAccessibleRole(object))
        return new LiveAccessible(widget, *role);
    if (const auto it = HandLists().find(object); it != HandLists().end())
        return new HandAccessible(widget, it->second.game);
    const bool label = qobject_cast<QLabel*>(object) != nullptr;
    // Live-named labels read as static text. Other live-named widgets read as graphics.
    return new LiveAccessible(widget, label ? QAccessible::StaticText : QAccessible::Graphic);
}

// Tells a reader of a new choice in the hand, and of a hand that changed.
class HandWatcher : public QObject {
public:
    // The watcher is parented to the hand, so it is deleted with it.
    explicit HandWatcher(QWidget* hand) : QObject(hand) { hand->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Every repaint of the hand checks for changes to announce. Returning false lets the paint
        // go on as normal.
        if (event->type() == QEvent::Paint)
            HandShown(static_cast<QWidget*>(watched));
        return false;
    }
};

// This is only called for widgets that are QLabels, through the label helper in NameGameWindows.
QString LabelText(QWidget* widget) {
    return static_cast<QLabel*>(widget)->text();
}

// Places whose first half is empty are skipped, but the remaining ones keep their place numbers.
// The result looks like "1 is ..., 3 is ..." when place 2 is empty.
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

// The line of play from its left end to its right, each domino as it lies.
std::string LineText(const GameState& s) {
    std::string text;
    const auto add = [&text](int first, int second) {
        text += (text.empty() ? "" : ", ") + DominoText(first, second);
    };
    // The left side is read from its far end inward, with row 3 before row 2. The right side is
    // read outward, with row 2 before row 3. With a left count of 2 and a right count of 3, the
    // order is left 2, then the set domino, then right 2 and right 3.
    for (int i = s.DominoLeftCount; i >= 2; --i)
        add(s.DominoLeft[3][i], s.DominoLeft[2][i]);
    add(s.DominoLeft[3][1], s.DominoRight[3][1]); // the set domino's two open halves
    for (int i = 2; i <= s.DominoRightCount; ++i)
        add(s.DominoRight[2][i], s.DominoRight[3][i]);
    return text;
}

std::string EndsText(const GameState& s) {
    if (s.DominoLeftCount < 1 || s.DominoRightCount < 1)
        return {};
    // The count is pluralised on its value: 1 gives "1 domino", and 0 or 2 give "dominoes".
    const int boneyard = UntakenBoneyardSlots(s);
    return "left end " + Str(s.LeftEnd()) + ", right end " + Str(s.RightEnd()) + "; line " +
           LineText(s) + "; " + Str(boneyard) + (boneyard == 1 ? " domino" : " dominoes") +
           " in the boneyard; the computer holds " + Str(s.ComputerCount) +
           (s.ComputerCount == 1 ? " domino" : " dominoes");
}

} // namespace

namespace {

void InstallFactory() {
    // The function-local static makes both factories install on the first call only, however often
    // naming is done.
    static const bool installed = [] {
        // Ours is asked first: it is installed after the kit's.
        InstallRoleFactory();
        QAccessible::installFactory(LiveFactory);
        return true;
    }();
    (void)installed;
}

// An interface made before is dropped, so the next question gets ours.
void DropMadeInterface(QWidget* widget) {
    // Only an interface that is not already a LiveAccessible is deleted, so naming the same widget
    // twice keeps the live one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
        made != nullptr && dynamic_cast<LiveAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void NameForAssistiveTechnology(QWidget* widget, const QString& name, const QString& description,
                                std::function<QString()> live) {
    InstallFactory();
    // Without a callback, the plain Qt name and description are set and no factory entry is made.
    if (!live) {
        widget->setAccessibleName(name);
        widget->setAccessibleDescription(description);
        return;
    }
    // With a callback, the widget's Qt accessible name is left unset. The name lives only in the
    // map, which a second call for the same widget overwrites.
    LiveNames()[widget] = LiveName{name, std::move(live)};
    // The widget pointer is kept only as a map key, so erasing it after destruction never
    // dereferences it.
    QObject::connect(widget, &QObject::destroyed,
                     [widget] { LiveNames().erase(static_cast<const QObject*>(widget)); });
    // An interface made before (a label made one when its text was first
    // set) is dropped, so the next question gets the live one.
    DropMadeInterface(widget);
    widget->setAccessibleDescription(description);
}

void AnnounceToAssistiveTechnology(QWidget* widget, const QString& text) {
    // Nothing is made when no reader is active, the text is empty or there is no widget.
    if (!widget || text.isEmpty() || !QAccessible::isActive())
        return;
    // A reader asks a notice for its text after it is told of it, maybe
    // while the next is said: the last few are kept.
    static std::deque<QAccessible::Id> kept;
    // Only the 32 newest notices stay registered. Adding the 33rd deletes the oldest, if Qt still
    // holds it.
    constexpr size_t Kept = 32;
    QAccessibleInterface* notice = new Notice(widget, text);
    kept.push_back(QAccessible::registerAccessibleInterface(notice));
    while (kept.size() > Kept) {
        if (QAccessible::accessibleInterface(kept.front()) != nullptr)
            QAccessible::deleteAccessibleInterface(kept.front());
        kept.pop_front();
    }
    // Showing the notice is what makes readers speak it, as the Notice comment explains.
    QAccessibleEvent event(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

void HandShown(QWidget* hand) {
    const auto it = HandLists().find(hand);
    if (it == HandLists().end() || !QAccessible::isActive())
        return;
    HandList& list = it->second;
    const GameState& s = list.game->state;
    const QString now = QString::fromStdString(HandText(s));
    // An event is raised only when the spoken hand text differs from what was last told, so an
    // ordinary repaint of an unchanged hand stays silent.
    if (now != list.shown) {
        list.shown = now;
        QAccessibleEvent reorder(hand, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    const int chosen = ChosenPlace(s);
    // Choosing the same domino again raises no event. When the choice clears to 0 it is recorded,
    // but nothing is announced.
    if (chosen == list.chosen)
        return;
    list.chosen = chosen;
    if (chosen == 0)
        return;
    // The selection event goes before the focus event, both on the chosen item.
    QAccessibleInterface* item = Item(hand, chosen);
    QAccessibleEvent selection(item, QAccessible::Selection);
    QAccessible::updateAccessibility(&selection);
    QAccessibleEvent focus(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void ListHandForAssistiveTechnology(QWidget* hand, Game& game) {
    HandLists()[hand].game = &game;
    // On destruction, every item still registered for this hand is deleted and the entry removed,
    // so no item outlives the hand.
    QObject::connect(hand, &QObject::destroyed, [hand] {
        const auto it = HandLists().find(hand);
        if (it == HandLists().end())
            return;
        for (const QAccessible::Id id : it->second.items)
            if (QAccessible::accessibleInterface(id) != nullptr)
                QAccessible::deleteAccessibleInterface(id);
        HandLists().erase(it);
    });
    // The watcher is what calls HandShown on each paint.
    new HandWatcher(hand);
}

void NameGameWindows(FrmDominos& playField, FrmPlayer& hand, Game& game) {
    const GameState& s = game.state;
    // Before its name: the hand's interface is then made as a list.
    ListHandForAssistiveTechnology(hand.PicPlayer(), game);
    // This makes, for each label, a callback that reads its current text, so the name follows
    // whatever the label shows.
    const auto label = [](QLabel* l) { return [l] { return LabelText(l); }; };

    // The callbacks hold the game state by reference, so the Game must outlive these widgets'
    // accessible names.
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
    // These two labels get a description only. Their names come from elsewhere.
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
    // Status panels 1 to 4 line up with the name and description tables by panel - 1.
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
    // Each hand panel is named live from its own label text, like the status panels.
    for (const PanelName& p : handPanels) {
        QLabel* l = hand.Panel(p.Panel);
        NameForAssistiveTechnology(l, QString::fromLatin1(p.Name),
                                   QString::fromLatin1(p.Description), label(l));
    }
    // Last, once every widget has its interface: the windows and their
    // containers at their places on the zoomed screen.
    PlaceInScreenPixels(&playField);
    // The hand window is placed after the play field, once both have all their interfaces.
    PlaceInScreenPixels(&hand);
}

} // namespace bw
