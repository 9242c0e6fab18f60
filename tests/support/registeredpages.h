#pragma once

// For the tests run once for every registered page.

#include "registry.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vellacor::test {

// The window names of the registered pages, in the registry's order.
inline std::vector<QString> registeredWindowNames()
{
    const PageRegistry registry = buildPageRegistry();
    std::vector<QString> names;
    for (const PageInfo& page : registry.pages())
        names.push_back(page.windowName);
    return names;
}

// Names a page's test after the page, so that ctest -R …/Form33 runs one page's.
inline std::string windowNameOf(const testing::TestParamInfo<QString>& page) { return page.param.toStdString(); }

} // namespace vellacor::test
