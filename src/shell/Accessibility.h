// SPDX-License-Identifier: GPL-3.0-or-later
// Names for assistive technology (screen readers and the like). Every panel
// and surface of the two game windows says what it is; the panels whose text
// changes (the prompt, the scores, the picks) say it with their current text,
// read live each time, so a reader always hears what the screen shows. The
// kinds and screen places every window gives are the kit's (kit/Accessible).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace bw {

class FrmDominos;
class FrmPlayer;
struct Game;

// Gives a widget a name and a description. With `live`, the name is the fixed
// part followed by ": " and what `live` gives at the moment it is asked (the
// fixed part alone while that is empty).
void NameForAssistiveTechnology(QWidget* widget, const QString& name, const QString& description,
                                std::function<QString()> live = {});

// Tells a screen reader the text at once: a notification below the widget
// starts showing, which readers speak whatever has the focus.
void AnnounceToAssistiveTechnology(QWidget* widget, const QString& text);

// Makes the hand surface a list of the dominoes in the game's hand, each with
// its place, its fit and the moves it can make.
void ListHandForAssistiveTechnology(QWidget* hand, Game& game);
// The hand surface is being drawn: a reader is told of a new choice (the
// chosen domino takes the reader's focus) and of a changed hand.
void HandShown(QWidget* hand);

// Names every panel and surface of the play-field window and the hand window.
void NameGameWindows(FrmDominos& playField, FrmPlayer& hand, Game& game);

} // namespace bw
