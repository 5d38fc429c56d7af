// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Zoom.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <wayland-client.h>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace bw {

namespace {

constexpr int LayoutWidthPx = 640;
constexpr int LayoutHeightPx = 480;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A positive whole number, or a decimal fraction rounded half away from zero.
std::optional<int> PositiveNumber(std::string_view text) {
    text = Trimmed(text);
    const char* end = text.data() + text.size();
    int whole = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, whole);
        error == std::errc() && stop == end)
        return whole > 0 ? std::optional<int>(whole) : std::nullopt;
    double fraction = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, fraction);
        error == std::errc() && stop == end && fraction >= 0.5 && fraction < 1e6)
        return static_cast<int>(std::floor(fraction + 0.5));
    return std::nullopt;
}

// The value of a Qt command-line option ("-name value" or "--name value"),
// the last one given; Qt reads the same options when the application starts.
std::string_view QtOption(int argc, char** argv, std::string_view name) {
    std::string_view value;
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        if (arg.starts_with('-') && arg.substr(1) == name)
            value = argv[++i];
    }
    return value;
}

std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

void CloseXConnection::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

std::optional<int> ParseZoom(const char* text) {
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    const char* end = text + std::strlen(text);
    int zoom = 0;
    const auto [stop, error] = std::from_chars(text, end, zoom);
    if (error != std::errc() || stop != end || zoom < 1 || zoom > LargestZoom)
        return std::nullopt;
    return zoom;
}

int ZoomForScreen(int widthPx, int heightPx) {
    const int zoom = std::min(widthPx / LayoutWidthPx, heightPx / LayoutHeightPx);
    return std::clamp(zoom, 1, LargestZoom);
}

std::optional<int> XftDotsPerInch(std::string_view resources) {
    // Qt takes the value of a line that begins exactly so, tab included
    // (xrdb writes it so), and the last such line wins.
    constexpr std::string_view Key = "Xft.dpi:\t";
    std::optional<int> dotsPerInch;
    while (!resources.empty()) {
        const size_t newline = resources.find('\n');
        const std::string_view line = resources.substr(0, newline);
        resources.remove_prefix(newline == std::string_view::npos ? resources.size() : newline + 1);
        if (line.starts_with(Key))
            if (const auto value = PositiveNumber(line.substr(Key.size())))
                dotsPerInch = value;
    }
    return dotsPerInch;
}

int DesktopFactor(int dotsPerInch) {
    const double raw = static_cast<double>(dotsPerInch) / LayoutDotsPerInch;
    return std::max(1, static_cast<int>(std::floor(raw + 0.5)));
}

bool ShowsThroughX(std::string_view platform, std::string_view display) {
    if (display.empty())
        return false;
    // A list of platforms to try ("xcb;wayland") starts with the one Qt
    // takes; a platform's options follow its name after a colon.
    platform = platform.substr(0, platform.find(';'));
    platform = platform.substr(0, platform.find(':'));
    return platform.empty() || platform == "xcb";
}

bool ShowsThroughWayland(std::string_view platform, std::string_view waylandDisplay) {
    platform = platform.substr(0, platform.find(';'));
    platform = platform.substr(0, platform.find(':'));
    return platform.starts_with("wayland") && !waylandDisplay.empty();
}

std::string_view SessionPlatform(std::string_view sessionType, std::string_view desktops) {
    if (sessionType != "wayland")
        return {};
    std::string lower(desktops);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("gnome") == std::string::npos ? "wayland" : "";
}

namespace {

// What the compositor tells of its outputs; the first one counts.
struct WaylandOutputs {
    struct Output {
        int Width = 0;
        int Height = 0;
        int Scale = 1;
        bool Turned = false; // a quarter turn: width and height change places
    };
    std::vector<std::unique_ptr<Output>> Outputs;
    std::vector<wl_output*> Proxies;
};

void OnGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*,
                const char*, int32_t transform) {
    const int turn = transform & 3; // the flipped transforms turn as the plain ones
    static_cast<WaylandOutputs::Output*>(data)->Turned = turn == 1 || turn == 3;
}

void OnMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        auto* output = static_cast<WaylandOutputs::Output*>(data);
        output->Width = width;
        output->Height = height;
    }
}

void OnDone(void*, wl_output*) {}

void OnScale(void* data, wl_output*, int32_t factor) {
    static_cast<WaylandOutputs::Output*>(data)->Scale = std::max(1, factor);
}

const wl_output_listener OutputListener = {OnGeometry, OnMode, OnDone, OnScale, nullptr, nullptr};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    if (std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    auto* outputs = static_cast<WaylandOutputs*>(data);
    // Version 2 brings the scale; the listener knows no later event.
    auto* proxy = static_cast<wl_output*>(
        wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
    outputs->Outputs.push_back(std::make_unique<WaylandOutputs::Output>());
    outputs->Proxies.push_back(proxy);
    wl_output_add_listener(proxy, &OutputListener, outputs->Outputs.back().get());
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

} // namespace

std::optional<ScreenFacts> AskWaylandCompositor(const char* displayName) {
    wl_display* display = wl_display_connect(displayName);
    if (display == nullptr)
        return std::nullopt;
    WaylandOutputs outputs;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &outputs);
    // The first round trip names the outputs, the second brings their facts.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    std::optional<ScreenFacts> facts;
    if (answered && !outputs.Outputs.empty()) {
        const WaylandOutputs::Output& first = *outputs.Outputs.front();
        if (first.Width > 0 && first.Height > 0) {
            facts = ScreenFacts{};
            facts->WidthPx = first.Turned ? first.Height : first.Width;
            facts->HeightPx = first.Turned ? first.Width : first.Height;
            facts->OutputScale = first.Scale;
        }
    }
    for (wl_output* proxy : outputs.Proxies)
        wl_proxy_destroy(reinterpret_cast<wl_proxy*>(proxy));
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return facts;
}

std::optional<ScreenFacts> AskXServer(const char* displayName, XConnection* keep) {
    int screenNumber = 0;
    XConnection connection(xcb_connect(displayName, &screenNumber));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return std::nullopt;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int n = 0; n < screenNumber && screens.rem > 0; ++n)
        xcb_screen_next(&screens);
    if (screens.rem <= 0)
        return std::nullopt;
    const xcb_screen_t& screen = *screens.data;

    // Every question goes out before the first answer is awaited: the whole
    // exchange costs about one round trip to the server.
    xcb_prefetch_extension_data(c, &xcb_randr_id);
    const auto resourcesCookie = xcb_get_property(c, 0, screen.root, XCB_ATOM_RESOURCE_MANAGER,
                                                  XCB_ATOM_STRING, 0, 1u << 20);
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    const bool hasRandr = randr != nullptr && randr->present;
    xcb_randr_query_version_cookie_t versionCookie{};
    xcb_randr_get_monitors_cookie_t monitorsCookie{};
    if (hasRandr) {
        versionCookie = xcb_randr_query_version(c, 1, 5);
        monitorsCookie = xcb_randr_get_monitors(c, screen.root, 1);
    }

    ScreenFacts facts;
    facts.WidthPx = screen.width_in_pixels;
    facts.HeightPx = screen.height_in_pixels;
    if (hasRandr) {
        const ReplyPtr<xcb_randr_query_version_reply_t> version(
            xcb_randr_query_version_reply(c, versionCookie, nullptr));
        ReplyPtr<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(c, monitorsCookie, nullptr));
        // A server before RandR 1.5 has no monitors to tell: the whole
        // screen stands for the monitor.
        const bool knowsMonitors =
            version && (version->major_version > 1 ||
                        (version->major_version == 1 && version->minor_version >= 5));
        if (knowsMonitors && monitors) {
            const xcb_randr_monitor_info_t* chosen = nullptr;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
                 xcb_randr_monitor_info_next(&it)) {
                if (chosen == nullptr || (it.data->primary && !chosen->primary))
                    chosen = it.data;
            }
            if (chosen != nullptr && chosen->width > 0 && chosen->height > 0) {
                facts.WidthPx = chosen->width;
                facts.HeightPx = chosen->height;
            }
        }
    }
    const ReplyPtr<xcb_get_property_reply_t> resources(
        xcb_get_property_reply(c, resourcesCookie, nullptr));
    if (resources && resources->format == 8 && resources->type == XCB_ATOM_STRING) {
        const std::string_view text(
            static_cast<const char*>(xcb_get_property_value(resources.get())),
            static_cast<size_t>(xcb_get_property_value_length(resources.get())));
        facts.DotsPerInch = XftDotsPerInch(text).value_or(LayoutDotsPerInch);
    }
    if (keep != nullptr)
        *keep = std::move(connection);
    return facts;
}

ZoomChoice ChooseZoom(const std::optional<ScreenFacts>& screen, double outerScale,
                      std::optional<int> asked) {
    if (!(outerScale > 0))
        outerScale = 1;
    ZoomChoice choice;
    if (screen) {
        // The desktop magnifies by its own whole factor first; the zoom fills
        // what is left of the screen in the desktop's pixels.
        // On X the desktop's factor is its font density's; on Wayland the
        // output's own scale, which Qt applies by itself.
        const int desktop =
            screen->OutputScale > 0 ? screen->OutputScale : DesktopFactor(screen->DotsPerInch);
        const double devicePerLayoutPx = desktop * outerScale;
        choice.Zoom = ZoomForScreen(static_cast<int>(screen->WidthPx / devicePerLayoutPx),
                                    static_cast<int>(screen->HeightPx / devicePerLayoutPx));
        // The text of the layout is measured at 96 dots per inch of its
        // pixels: a density the desktop's factor was rounded from (144 at a
        // factor of 2 would leave 72 to each pixel) becomes the density that
        // factor stands for.
        if (screen->OutputScale == 0 && screen->DotsPerInch != LayoutDotsPerInch * desktop)
            choice.FontDotsPerInch = LayoutDotsPerInch * desktop;
    }
    if (asked)
        choice.Zoom = *asked;
    if (choice.Zoom > 1)
        choice.ScaleFactor = outerScale * choice.Zoom;
    return choice;
}

XConnection ApplyZoom(int argc, char** argv) {
    // A desktop that scales by a fraction is rounded to a whole factor, so
    // that the zoom times the desktop's factor stays whole and every pixel
    // is magnified evenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);

    // The screen is asked of the X server directly, which costs a few
    // milliseconds where starting Qt to ask it would cost a hundred.
    std::string_view platform = QtOption(argc, argv, "platform");
    if (platform.empty())
        platform = Trimmed(Environment("QT_QPA_PLATFORM"));
    const std::string desktops = std::string(Environment("XDG_CURRENT_DESKTOP")) + ":" +
                                 std::string(Environment("XDG_SESSION_DESKTOP"));
    if (platform.empty())
        platform = SessionPlatform(Environment("XDG_SESSION_TYPE"), desktops);
    std::string_view display = QtOption(argc, argv, "display");
    if (display.empty())
        display = Environment("DISPLAY");
    std::optional<ScreenFacts> screen;
    XConnection connection;
    if (ShowsThroughX(platform, display)) {
        const std::string displayName(display);
        screen = AskXServer(displayName.c_str(), &connection);
        // Qt takes a density from the environment over the desktop's.
        if (const int forced = qEnvironmentVariableIntValue("QT_FONT_DPI"); screen && forced > 0)
            screen->DotsPerInch = forced;
    } else {
        // Qt reaches the compositor by WAYLAND_DISPLAY, or "wayland-0".
        std::string_view socket = Environment("WAYLAND_DISPLAY");
        if (socket.empty())
            socket = "wayland-0";
        if (ShowsThroughWayland(platform, socket)) {
            const std::string socketName(socket);
            screen = AskWaylandCompositor(socketName.c_str());
        }
    }

    bool given = false;
    const double outer = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    const ZoomChoice choice =
        ChooseZoom(screen, given ? outer : 1.0, ParseZoom(std::getenv(ZoomVariable)));
    if (choice.ScaleFactor)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(*choice.ScaleFactor));
    if (choice.FontDotsPerInch)
        qputenv("QT_FONT_DPI", QByteArray::number(*choice.FontDotsPerInch));
    return connection;
}

} // namespace bw
