// Headers nearly every rows source of the pages includes, compiled once; Qt
// Core only, as the rows library is.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
