#pragma once

#include <QFont>
#include <QString>

namespace vellacor {

// The pages are drawn in "微软雅黑", a few boxes in "宋体". Where the machine
// lacks them, an installed CJK face that draws every character the program
// shows stands in, chosen once, at the first use, from the faces installed.
struct PageFaces {
    QString page; // the face drawn for "微软雅黑"
    QString song; // the face drawn for "宋体"
};
// Needs the application object; the same faces for the whole run.
const PageFaces& pageFaces();

// Makes the faces the application's: its default font (menus, status bar,
// message boxes) is the page font, and a font asked for by either name is
// drawn in its stand-in.
void usePageFaces();

// Where the lines of a text in several lines stand: the first baseline below
// the top, and the baselines apart, in pixels, at the font's size whichever
// face draws it.
struct PageLineMetrics {
    int ascent;
    int spacing;
};
PageLineMetrics pageLineMetrics(const QFont& font);

QFont pageFont();          // "微软雅黑" 9 pt
QFont frameCaptionFont();  // "微软雅黑" 10.5 pt bold
QFont songFont();          // "宋体" 9 pt

} // namespace vellacor
