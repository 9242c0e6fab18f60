#include "testmain.h"
#include "virtualdisplay.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <memory>

// Tests of what only a real X server shows: the program's windows on an Xvfb
// of their own. Listing the tests needs no server.
int main(int argc, char* argv[])
{
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    std::unique_ptr<vellacor::test::VirtualDisplay> display;
    if (listing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        display = std::make_unique<vellacor::test::VirtualDisplay>();
        if (display->name().isEmpty()) {
            std::fputs("Xvfb did not start (scripts/setup.sh installs it)\n", stderr);
            return 1;
        }
        qputenv("DISPLAY", display->name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return vellacor::test::runTests(argc, argv);
}
