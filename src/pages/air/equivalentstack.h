#pragma once

#include "resultrows.h"

#include <QString>

namespace vellacor {

// Two stacks of one pollutant closer than the sum of their heights, taken as
// one: its rate, its height and its distance from stack 1 on the line
// joining the two.
struct EquivalentStack {
    double rate;
    double height;
    double distance;
};
EquivalentStack equivalentStack(double height1, double rate1, double height2, double rate2, double distance);

// Which box the user edited last: the joining-line sentence reads a little
// differently after an edit of the distance.
enum class EditedBox { StackValue, Distance };

// One of the page's boxes: its caption label's text and the box's text.
struct CaptionedText {
    QString caption;
    QString text;
};

// What the page's five boxes show, stack 1's height and rate, stack 2's, then the distance.
struct EquivalentStackInput {
    CaptionedText height1, rate1, height2, rate2, distance;
};

// The rows of the results list; none while a box is empty.
ResultRows equivalentStackRows(const EquivalentStackInput& input, EditedBox edited);

} // namespace vellacor
