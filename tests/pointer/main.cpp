#include <gmock/gmock.h>

#include <QApplication>

#include "display.h"

// On a display Qt talks to the session's message bus, whose library keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const orv::test::VirtualDisplay display;
    // Without a server the tests skip themselves, and Qt still needs a platform to start on.
    qputenv("QT_QPA_PLATFORM", display.Running() ? "xcb" : "offscreen");
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
