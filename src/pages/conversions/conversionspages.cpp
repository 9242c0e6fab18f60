/*
 * Appends the conversions group's pages to the page list, one PageInfo per form, in the order
 * Form2, Form7, Form14, Form23, Form26.
 */
#include "conversionspages.h"

#include "form14.h"
#include "form2.h"
#include "form23.h"
#include "form26.h"
#include "form7.h"
#include "registry.h"

namespace vellacor {

void registerConversionPages(std::vector<PageInfo>& pages)
{
    pages.push_back(pageInfo<Form2>());
    pages.push_back(pageInfo<Form7>());
    pages.push_back(pageInfo<Form14>());
    pages.push_back(pageInfo<Form23>());
    pages.push_back(pageInfo<Form26>());
}

} // namespace vellacor
