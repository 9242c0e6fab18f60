#include "noisepages.h"

#include "form18.h"
#include "form20.h"
#include "form27.h"
#include "form46.h"
#include "form47.h"
#include "form5.h"
#include "registry.h"

namespace vellacor {

// The pages of the 声 menu, in its order.
void registerNoisePages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form5>());
    pages.push_back(pageInfo<Form18>());
    pages.push_back(pageInfo<Form20>());
    pages.push_back(pageInfo<Form27>());
    // Shares that add up to 100 %, the relative volume last.
    pages.push_back(pageInfo<Form47>({.colonEndedRows = true},
                                     {{"Text2", u"60"}, {"Text3", u"20"}, {"Text4", u"15"}, {"Text5", u"5"},
                                      {"Text10", u"80"}, {"Text11", u"3"}, {"Text12", u"1"}, {"Text13", u"16"},
                                      {"Text1", u"10000"}}));
    pages.push_back(pageInfo<Form46>({}, {{"Text2", u"60"}, {"Text3", u"30"}, {"Text4", u"10"}, {"Text10", u"2"},
                                          {"Text11", u"80"}, {"Text12", u"4"}, {"Text13", u"1"}, {"Text14", u"16"},
                                          {"Text1", u"13000"}}));
}

} // namespace vellacor
