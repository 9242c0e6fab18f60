#include "noisepages.h"

#include "form46.h"
#include "form47.h"
#include "registry.h"

namespace vellacor {

// The pages of the 声 menu, in its order.
void registerNoisePages(std::vector<PageInfo>& pages)
{
    // 城市道路噪声 › 交通部 1996 年版预测模型
    pages.push_back(pageInfo<Form47>({.colonEndedRows = true}));
    pages.push_back(pageInfo<Form46>());
}

} // namespace vellacor
