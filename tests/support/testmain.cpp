/*
 * Builds the Qt application every test shares, then runs all the registered Google Test tests.
 */
#include "testmain.h"

#include "fonts.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace vellacor::test {

int runTests(int argc, char* argv[])
{
    // Called first, so that Google Test removes its own flags from argv before QApplication reads
    // it.
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    usePageFaces();
    return RUN_ALL_TESTS();
}

} // namespace vellacor::test
