#pragma once

namespace vellacor::test {

// Runs the test program's tests in a Qt application set up as the program
// sets itself up: the Fusion style, Chinese (PRC) numbers and the page faces.
int runTests(int argc, char* argv[]);

} // namespace vellacor::test
