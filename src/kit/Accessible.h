// SPDX-License-Identifier: GPL-3.0-or-later
// What any window needs to tell assistive technology (screen readers,
// magnifiers) what one of its widgets is and where it lies on the screen.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace bw {

// A place in a widget's layout pixels (global), in the screen's own pixels:
// the game is laid out small and zoomed by Qt's scaling, but a magnifier or a
// focus highlight needs the places on the real screen.
QRect ScreenPixels(const QWidget* widget, const QRect& layoutRect);

// A widget as a reader knows it, placed in the screen's pixels.
class ScreenAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QRect rect() const override;
};

// Gives a widget the kind a reader announces it as (a dialog, a page tab
// list...).
void GiveAccessibleRole(QWidget* widget, QAccessible::Role role);

// The kind a widget was given, if any.
std::optional<QAccessible::Role> GivenAccessibleRole(const QObject* object);

// Installs the factory that makes the interfaces of the widgets given a kind.
// Qt asks the factory installed last first: a factory that makes richer
// interfaces for some of those widgets installs this one before its own, and
// honours the kind given itself.
void InstallRoleFactory();

// Places a window and its plain containers (the widgets Qt reads with its
// generic interface: windows, frames, panels, tool bars) in the screen's
// pixels, keeping the kind Qt gives them; a `dialog` of that plain kind reads
// as a dialog. Labels, buttons, text boxes and the like keep Qt's own
// interfaces, which read their texts and values.
void PlaceInScreenPixels(QWidget* window, bool dialog = false);

// Runs `change` without telling assistive technology of each widget it
// touches. Enabling a window tells a reader of every widget inside it, some
// sixty events for the game's two windows, and a reader flooded so drops what
// comes next, the computer's move with it.
void WithoutTellingEachWidget(const std::function<void()>& change);

// A caption as a reader says it: without the ampersand that marks its
// access key ("&&" stays a single "&").
QString WithoutMnemonic(const QString& caption);

} // namespace bw
