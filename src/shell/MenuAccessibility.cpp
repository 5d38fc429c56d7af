// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuAccessibility.h"

#include "kit/Accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>

namespace bw {

namespace {

// The items a reader is shown: the actions a player sees.
QList<QAction*> ShownActions(const QWidget* owner) {
    QList<QAction*> shown;
    for (QAction* action : owner->actions())
        if (action->isVisible())
            shown.push_back(action);
    return shown;
}

// Where the mnemonic's '&' stands in a caption, -1 for none ("&&" is a plain
// ampersand).
qsizetype MnemonicAt(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&')
            ++i;
        else
            return i;
    }
    return -1;
}

// A menu caption may carry the keys shown at its right after a tab
// ("Hint\tH"): the words are before it, the keys after.
QString CaptionWords(const QString& caption) {
    const qsizetype tab = caption.indexOf(u'\t');
    return tab < 0 ? caption : caption.left(tab);
}

QString CaptionKeys(const QString& caption) {
    const qsizetype tab = caption.indexOf(u'\t');
    return tab < 0 ? QString() : caption.mid(tab + 1);
}

// One item of a menu or of the menu bar, read as Qt reads it: the caption
// without its mnemonic, the shortcut (or the mnemonic key) as accelerator,
// enabled and checked states, and Press (or Show Menu for a submenu).
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action) : owner_(owner), action_(action) {}

    bool isValid() const override { return !owner_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return owner_ ? owner_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return owner_ ? QAccessible::queryAccessibleInterface(owner_.data()) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        QMenu* sub = Submenu();
        return index == 0 && sub != nullptr ? QAccessible::queryAccessibleInterface(sub) : nullptr;
    }
    int childCount() const override { return Submenu() != nullptr ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && Submenu() != nullptr && child->object() == Submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* sub = child(0);
        return sub != nullptr && sub->rect().contains(x, y) ? sub : nullptr;
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            place = bar->actionGeometry(action_);
        else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            place = menu->actionGeometry(action_);
        return ScreenPixels(owner_, place.translated(owner_->mapToGlobal(QPoint(0, 0))));
    }

    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        if (!owner_->testAttribute(Qt::WA_WState_Visible) || !action_->isVisible())
            s.invisible = true;
        if (ActiveAction() == action_)
            s.focused = true;
        if (owner_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner_))
            s.hotTracked = true;
        if (action_->isSeparator() || !action_->isEnabled())
            s.disabled = true;
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (!action_)
            return {};
        const QString caption = action_->text();
        if (t == QAccessible::Name)
            return WithoutMnemonic(CaptionWords(caption));
        if (t != QAccessible::Accelerator)
            return {};
        if (const QKeySequence keys = action_->shortcut(); !keys.isEmpty())
            return keys.toString();
        // The keys the menu shows beside the caption are the ones that run it.
        if (const QString shown = CaptionKeys(caption); !shown.isEmpty())
            return shown;
        const QString words = CaptionWords(caption);
        const qsizetype at = MnemonicAt(words);
        return at < 0 ? QString()
                      : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + words[at + 1];
    }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        if (!action_ || action_->isSeparator())
            return {};
        return {Submenu() != nullptr ? showMenuAction() : pressAction()};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (!isValid() || !action_->isEnabled())
            return;
        if (name == pressAction()) {
            // Run once the reader that asked has its answer: the command may
            // open a dialog and wait in it.
            QTimer::singleShot(0, action_.data(), [action = action_] {
                if (!action || !action->isEnabled())
                    return;
                // As a click would, the open menus close first.
                for (int open = 0; open < 8 && QApplication::activePopupWidget() != nullptr; ++open)
                    QApplication::activePopupWidget()->close();
                action->trigger();
            });
        } else if (name == showMenuAction()) {
            if (QMenu* sub = Submenu(); sub != nullptr && sub->isVisible())
                sub->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
                bar->setActiveAction(action_);
            else if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
                menu->setActiveAction(action_);
        }
    }

private:
    QMenu* Submenu() const { return action_ ? action_->menu() : nullptr; }
    QAction* ActiveAction() const {
        if (auto* bar = qobject_cast<QMenuBar*>(owner_.data()))
            return bar->activeAction();
        if (auto* menu = qobject_cast<QMenu*>(owner_.data()))
            return menu->activeAction();
        return nullptr;
    }

    QPointer<QWidget> owner_;
    QPointer<QAction> action_;
};

// An action's item, made once and kept until the action goes.
QAccessibleInterface* ItemFor(QWidget* owner, QAction* action) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(action);
    if (dynamic_cast<MenuItemAccessible*>(made) != nullptr)
        return made;
    if (made != nullptr) // Qt's own, made before ours: it would list the hidden items' places
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    auto* item = new MenuItemAccessible(owner, action);
    QAccessible::registerAccessibleInterface(item);
    return item;
}

// A menu or the menu bar: its shown items, in order, at their screen places.
class ShownItemsAccessible : public ScreenAccessible {
public:
    ShownItemsAccessible(QWidget* owner, QAccessible::Role role) : ScreenAccessible(owner, role) {}

    int childCount() const override { return static_cast<int>(ShownActions(widget()).size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0)
            return nullptr;
        const QList<QAction*> shown = ShownActions(widget());
        if (index < shown.size())
            return ItemFor(widget(), shown[index]);
        // Past the shown items: an index Qt's menus give their own events,
        // counted among all the actions (see ReindexMenuEvent), is answered
        // with that item so Qt finds what it looks for. No reader is told
        // of such an index.
        const QList<QAction*> all = widget()->actions();
        if (index < all.size() && all[index]->isVisible())
            return ItemFor(widget(), all[index]);
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        return static_cast<int>(
            ShownActions(widget()).indexOf(qobject_cast<QAction*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* item = child(i);
            if (item->role() != QAccessible::Separator && item->rect().contains(x, y))
                return item;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (QAction* active = ActiveAction(); active != nullptr && active->isVisible())
            return ItemFor(widget(), active);
        return QAccessibleWidget::focusChild();
    }

protected:
    virtual QAction* ActiveAction() const = 0;
};

class MenuAccessible : public ShownItemsAccessible {
public:
    explicit MenuAccessible(QMenu* menu) : ShownItemsAccessible(menu, QAccessible::PopupMenu) {}

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        if (!text.isEmpty() || t != QAccessible::Name)
            return text;
        const QString title = Menu()->windowTitle();
        return title.isEmpty() ? WithoutMnemonic(Menu()->title()) : title;
    }

    // The item that opens the menu, in the menu bar or a menu above.
    QAccessibleInterface* parent() const override {
        if (QAction* opener = Menu()->menuAction()) {
            QList<QObject*> candidates{Menu()->parentWidget()};
            candidates += opener->associatedObjects();
            for (QObject* candidate : candidates) {
                auto* owner = qobject_cast<QWidget*>(candidate);
                if ((qobject_cast<QMenu*>(candidate) || qobject_cast<QMenuBar*>(candidate)) &&
                    owner->actions().contains(opener))
                    return ItemFor(owner, opener);
            }
        }
        return QAccessibleWidget::parent();
    }

protected:
    QAction* ActiveAction() const override { return Menu()->activeAction(); }

private:
    QMenu* Menu() const { return static_cast<QMenu*>(widget()); }
};

class MenuBarAccessible : public ShownItemsAccessible {
public:
    explicit MenuBarAccessible(QMenuBar* bar) : ShownItemsAccessible(bar, QAccessible::MenuBar) {}

protected:
    QAction* ActiveAction() const override {
        return static_cast<QMenuBar*>(widget())->activeAction();
    }
};

QAccessibleInterface* MenuFactory(const QString&, QObject* object) {
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new MenuAccessible(menu);
    if (auto* bar = qobject_cast<QMenuBar*>(object))
        return new MenuBarAccessible(bar);
    return nullptr;
}

QAccessible::UpdateHandler& PreviousHandler() {
    static QAccessible::UpdateHandler previous = nullptr;
    return previous;
}

// Every event a reader is told of passes here first (Qt calls this only
// while one listens), so a menu's events name the item the reader knows.
void MenuEvents(QAccessibleEvent* event) {
    if (!ReindexMenuEvent(event))
        return;
    if (QAccessible::UpdateHandler previous = PreviousHandler()) {
        previous(event);
        return;
    }
    // None was installed before: Qt hands an event to the platform's bridge
    // while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(MenuEvents);
}

} // namespace

bool ReindexMenuEvent(QAccessibleEvent* event) {
    QObject* object = event->object();
    const int index = event->child();
    if (index < 0 ||
        (qobject_cast<QMenu*>(object) == nullptr && qobject_cast<QMenuBar*>(object) == nullptr))
        return true;
    // A menu that kept Qt's interface counts all its actions itself.
    if (dynamic_cast<ShownItemsAccessible*>(QAccessible::queryAccessibleInterface(object)) ==
        nullptr)
        return true;
    auto* owner = static_cast<QWidget*>(object);
    const QList<QAction*> all = owner->actions();
    if (index >= all.size())
        return true;
    const qsizetype shown = ShownActions(owner).indexOf(all[index]);
    if (shown < 0)
        return false;
    event->setChild(static_cast<int>(shown));
    return true;
}

void ExposeVisibleMenuItems() {
    static const bool installed = [] {
        QAccessible::installFactory(MenuFactory);
        PreviousHandler() = QAccessible::installUpdateHandler(MenuEvents);
        return true;
    }();
    (void)installed;
}

} // namespace bw
