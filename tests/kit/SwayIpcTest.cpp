// SPDX-License-Identifier: GPL-3.0-or-later
// The word with sway's command socket, against a stand-in for sway that
// reads one message and answers it.
#include "kit/SwayIpc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace bw {
namespace {

// A sway of one message: listens on a socket in a folder of its own,
// records the bytes of the message it reads and sends back the answer.
class FakeSway {
public:
    // Makes the socket in a fresh folder of its own and starts Serve on another thread, then
    // points SWAYSOCK at it. The listener is bound and listening before the thread starts, so a
    // client that connects at once waits in the backlog of one instead of being refused.
    explicit FakeSway(std::string answer) : answer_(std::move(answer)) {
        // mkdtemp fills in the six X's in place, so the template must be a writable array; folder_
        // keeps a copy of the result.
        char folder[] = "/tmp/bonewick-sway-XXXXXX";
        folder_ = mkdtemp(folder);
        path_ = folder_ + "/ipc.sock";
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path_.c_str());
        EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(listener_, 1), 0);
        thread_ = std::thread([this] { Serve(); });
        setenv("SWAYSOCK", path_.c_str(), 1);
    }
    // Undoes the constructor in reverse order: SWAYSOCK goes first, shutdown makes a pending
    // accept fail so Serve returns, and the thread is joined before the listener is closed and the
    // folder removed.
    ~FakeSway() {
        unsetenv("SWAYSOCK");
        // A client that never came must not leave the stand-in waiting.
        shutdown(listener_, SHUT_RDWR);
        thread_.join();
        close(listener_);
        std::filesystem::remove_all(folder_);
    }
    FakeSway(const FakeSway&) = delete;
    FakeSway& operator=(const FakeSway&) = delete;

    const std::string& Received() const { return received_; }

private:
    // Takes one client and reads until the bytes so far hold one whole framed message. It uses the
    // reply parser for this, since requests share the frame. A closed or failed read ends the loop
    // early. The answer goes back framed as a run-command message, even when it is empty.
    void Serve() {
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0)
            return;
        std::string payload;
        char buffer[256];
        while (!ReadSwayReply(received_, payload)) {
            const ssize_t n = read(client, buffer, sizeof buffer);
            if (n <= 0)
                break;
            received_.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string reply = SwayMessage(SwayRunCommand, answer_);
        EXPECT_EQ(write(client, reply.data(), reply.size()), static_cast<ssize_t>(reply.size()));
        close(client);
    }

    std::string answer_;
    std::string folder_;
    std::string path_;
    int listener_ = -1;
    std::string received_;
    std::thread thread_;
};

// The frame is the six bytes i3-ipc, a four-byte payload length at offset 6 and a four-byte type
// at offset 10, both in the machine's own byte order, then the payload: 14 + 23 bytes here.
TEST(SwayIpc, MessagesAreFramedAsSwayReadsThem) {
    const std::string m = SwayMessage(SwayRunCommand, "[pid=42 floating] focus");
    ASSERT_EQ(m.size(), 14u + 23u);
    EXPECT_EQ(m.substr(0, 6), "i3-ipc");
    std::uint32_t length = 0;
    // Starts at 7, so reading 0 shows the type bytes were really copied.
    std::uint32_t type = 7;
    std::memcpy(&length, m.data() + 6, 4);
    std::memcpy(&type, m.data() + 10, 4);
    EXPECT_EQ(length, 23u);
    EXPECT_EQ(type, 0u);
    std::string payload;
    ASSERT_TRUE(ReadSwayReply(m, payload));
    EXPECT_EQ(payload, "[pid=42 floating] focus");
    // Incomplete or foreign bytes are no reply yet.
    for (const std::string& bad :
         {m.substr(0, 13), m.substr(0, m.size() - 1), "i3-IPC" + m.substr(6), std::string()})
        EXPECT_FALSE(ReadSwayReply(bad, payload)) << bad.size() << " bytes";
}

TEST(SwayIpc, TheCommandNamesTheProcessAndItsFloatingWindows) {
    EXPECT_EQ(FocusDialogsCommand(1234), "[pid=1234 floating] focus");
}

TEST(SwayIpc, RunsACommandAndReadsSwaysVerdict) {
    const struct {
        const char* answer;
        bool ran;
    } cases[] = {
        {R"([ { "success": true } ])", true},
        {R"([{"success":true}])", true},
        {R"([ { "success": false, "parse_error": false, "error": "No matching node." } ])", false},
        {"", false},
    };
    for (const auto& c : cases) {
        FakeSway sway(c.answer);
        EXPECT_EQ(RunSwayCommand("[pid=7 floating] focus"), c.ran) << c.answer;
        EXPECT_EQ(sway.Received(), SwayMessage(SwayRunCommand, "[pid=7 floating] focus"));
    }
}

// A missing SWAYSOCK and one naming no socket both give false; it is unset again so no later test
// inherits the bad path.
TEST(SwayIpc, NoSocketNoCommand) {
    unsetenv("SWAYSOCK");
    EXPECT_FALSE(RunSwayCommand("focus"));
    setenv("SWAYSOCK", "/nonexistent/bonewick/sway.sock", 1);
    EXPECT_FALSE(RunSwayCommand("focus"));
    unsetenv("SWAYSOCK");
}

} // namespace
} // namespace bw
