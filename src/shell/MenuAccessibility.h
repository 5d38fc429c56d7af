// SPDX-License-Identifier: GPL-3.0-or-later
// Menus as assistive technology sees them: the menu bar and its menus list
// only the items a player can see (the hand window's Help menu keeps the
// diagnostic items as hidden actions), each read as Qt reads a menu item, at
// its place on the real screen however far the game is zoomed.
#pragma once

class QAccessibleEvent;

namespace bw {

// Makes every menu bar and menu from now on expose only its visible items.
// Called before the menus are made: a menu that already has Qt's interface
// keeps it. Safe to call again.
void ExposeVisibleMenuItems();

// Qt's menus name the item an event is about by its place among all the
// menu's actions; a reader counts only the items it is shown. Turns the one
// into the other. False for an event about an item a reader is never shown,
// which then goes nowhere.
bool ReindexMenuEvent(QAccessibleEvent* event);

} // namespace bw
