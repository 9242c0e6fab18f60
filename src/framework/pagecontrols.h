#pragma once

// What a page unit's source file builds and drives: the framework's controls,
// the Qt widgets pages place, and the operations the pages share on them.

#include "choicelist.h"
#include "frame.h"
#include "lineshape.h"
#include "listbox.h"
#include "notespanel.h"
#include "optionbutton.h"
#include "pageoperations.h"
#include "picturebox.h"
#include "placeholderbox.h"
#include "resultlist.h"
#include "systemcolour.h"
#include "tabletexts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
