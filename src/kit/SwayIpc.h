// SPDX-License-Identifier: GPL-3.0-or-later
// A word with sway, the tiling Wayland desktop, through its own command
// socket. sway gives no window the keyboard while a full-screen window
// stands on its workspace, not even a dialog of that window, and by default
// turns a window's request to be activated into a mere "urgent" mark; the
// player's own command socket is the one way left to hand the keyboard to
// the game's dialog, as the player would with a click.
#pragma once

#include <string>
#include <string_view>

namespace bw {

// The message of sway's command socket that runs commands.
inline constexpr unsigned SwayRunCommand = 0;

// One message in sway's framing: "i3-ipc", the payload's length and the
// message type (both in the machine's own byte order), then the payload.
std::string SwayMessage(unsigned type, std::string_view payload);

// The payload of a whole reply in that framing, or nothing when the bytes
// are not one (too short, another magic, a length past the end).
bool ReadSwayReply(std::string_view bytes, std::string& payload);

// The command that hands the keyboard to the floating windows of the
// process, the newest last (the game's dialogs; its own window is full
// screen, never floating).
std::string FocusDialogsCommand(long processId);

// Runs the command through the socket named by SWAYSOCK; true when sway
// answered that it ran (false without a socket, on a refusal, or when sway
// does not answer within a moment).
bool RunSwayCommand(const std::string& command);

} // namespace bw
