#pragma once

namespace vellacor {

// What the program sets up once its application object exists: its name and
// version (the status bar reads the version back), style, number locale,
// fonts and icon.
void prepareApplication();

} // namespace vellacor
