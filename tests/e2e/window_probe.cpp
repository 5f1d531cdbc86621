// SPDX-License-Identifier: MIT
// The Windows scenarios' view of a window as Windows itself holds it, which the X11 side under
// Wine cannot show: the frame Windows computes around the client area, the work area of the
// window's monitor, and the topmost style.
//
//   window_probe TITLE   prints a line for each visible top-level window with exactly this
//                        title: "window X Y W H client X Y W H work X Y W H topmost 0|1";
//                        exits 1 when there is none
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search
{
    std::wstring title;
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM searchAddress)
{
    auto &search = *reinterpret_cast<Search *>(searchAddress);
    std::wstring title(size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(size_t(GetWindowTextW(window, title.data(), int(title.size()))));
    if (IsWindowVisible(window) && title == search.title)
        search.found.push_back(window);
    return TRUE;
}

void print(const char *name, const RECT &rect)
{
    std::printf("%s %ld %ld %ld %ld ", name, rect.left, rect.top, rect.right - rect.left,
                rect.bottom - rect.top);
}

void describe(HWND window)
{
    RECT frame;
    GetWindowRect(window, &frame);
    RECT client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    print("window", frame);
    print("client", client);
    print("work", monitor.rcWork);
    std::printf("topmost %d\n", (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
}

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count != 2) {
        std::fputs("usage: window_probe TITLE\n", stderr);
        return 2;
    }
    Search search{arguments[1], {}};
    LocalFree(arguments);
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    for (HWND window : search.found)
        describe(window);
    return search.found.empty() ? 1 : 0;
}
