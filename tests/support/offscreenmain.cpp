#include "testmain.h"

#include <QtGlobal>

// Tests draw offscreen unless told otherwise.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return vellacor::test::runTests(argc, argv);
}
