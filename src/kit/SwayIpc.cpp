// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/SwayIpc.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace bw {

namespace {

// Builds and reads messages in sway's socket framing and runs one command through the socket named
// by SWAYSOCK. RunSwayCommand frames the command with SwayMessage, sends it, then waits and reads
// into a growing buffer until ReadSwayReply finds a whole reply, and looks for a success mark in
// its payload. Every failure along the way returns false.
constexpr std::string_view Magic = "i3-ipc";
// Six magic bytes plus a 32-bit length and a 32-bit type make a 14-byte header.
constexpr std::size_t HeaderSize = Magic.size() + 2 * sizeof(std::uint32_t);
// sway answers at once; a desktop that does not must not hold up the game.
constexpr int LongestWaitMs = 500;

// Closes its descriptor when it leaves scope, so each early return in RunSwayCommand closes the
// socket; copying is deleted so the descriptor is closed only once.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// A poll cut short by a signal is retried. A timeout (0) or an error gives false, as does a
// wake-up without any of the asked events.
bool WaitFor(int fd, short events) {
    pollfd p{fd, events, 0};
    int r = 0;
    do
        r = poll(&p, 1, LongestWaitMs);
    while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events) != 0;
}

} // namespace

std::string SwayMessage(unsigned type, std::string_view payload) {
    std::string message(Magic);
    const auto length = static_cast<std::uint32_t>(payload.size());
    const auto kind = static_cast<std::uint32_t>(type);
    // The raw bytes of each number are copied, so they are in the machine's own byte order.
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&kind), sizeof kind);
    message.append(payload);
    return message;
}

bool ReadSwayReply(std::string_view bytes, std::string& payload) {
    if (bytes.size() < HeaderSize || bytes.substr(0, Magic.size()) != Magic)
        return false;
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + Magic.size(), sizeof length);
    // Size is at least HeaderSize here, so the subtraction cannot wrap. For example, length 20
    // needs 34 bytes in all, and any bytes past the payload are ignored.
    if (bytes.size() - HeaderSize < length)
        return false;
    payload.assign(bytes.substr(HeaderSize, length));
    return true;
}

std::string FocusDialogsCommand(long processId) {
    return "[pid=" + std::to_string(processId) + " floating] focus";
}

bool RunSwayCommand(const std::string& command) {
    const char* path = std::getenv("SWAYSOCK");
    sockaddr_un address{};
    // The path must fit in sun_path with its terminating null, so a path as long as sun_path is
    // refused.
    if (path == nullptr || *path == '\0' || std::strlen(path) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path);
    Socket s(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (s.fd() < 0 ||
        connect(s.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    const std::string message = SwayMessage(SwayRunCommand, command);
    // MSG_NOSIGNAL makes a closed peer give an error return rather than SIGPIPE. A partial send
    // counts as failure.
    if (send(s.fd(), message.data(), message.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(message.size()))
        return false;
    std::string reply;
    std::string payload;
    char buffer[4096];
    // A reply split over several reads is parsed only once it is whole. Each wait is bounded by
    // LongestWaitMs.
    while (!ReadSwayReply(reply, payload)) {
        if (!WaitFor(s.fd(), POLLIN))
            return false;
        const ssize_t n = recv(s.fd(), buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        reply.append(buffer, static_cast<std::size_t>(n));
    }
    // One result for each command run: [{"success": true}].
    return payload.find("\"success\": true") != std::string::npos ||
           payload.find("\"success\":true") != std::string::npos;
}

} // namespace bw
