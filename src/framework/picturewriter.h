#pragma once

// The whole of a build step that draws pictures into the files the program
// carries (picturefiles.h).

#include <QImage>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace vellacor {

// The pictures a build step draws, with the names of their files.
using DrawnPictures = std::vector<std::pair<QImage, QString>>;
// "TOOL DIRECTORY": draws the pictures offscreen with the program's fonts and
// writes each into the directory; a usage or write error goes to standard
// error and fails the step.
int writePictureFiles(int argc, char* argv[], const std::function<DrawnPictures()>& draw);

} // namespace vellacor
