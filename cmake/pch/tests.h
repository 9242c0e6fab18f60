// The program's common headers and the test frameworks', compiled once for every test program.
#pragma once

#include "widgets.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
