/*
 * Holds fixed texts that the program shows or opens: the publisher's site domain and notice line,
 * and the addresses of the home page, the document library, a site search and a new-version
 * article. It also holds a support mail address and a zoning platform's address. Each is an inline
 * constant with one instance across the program.
 */
#pragma once

// The program's settings: fixed values it never changes.

#include <QString>

namespace vellacor::settings {

inline const QString publisherSiteDomain = QStringLiteral("www.quillmarsh.example");
inline const QString publisherNotice = QStringLiteral("Quillmarsh 网站发布 · 计算结果仅供参考");
inline const QString homePageAddress = QStringLiteral("https://www.quillmarsh.example");
inline const QString documentLibraryAddress = QStringLiteral("https://www.quillmarsh.example/documents/");
inline const QString siteSearchAddress = QStringLiteral("https://cn.bing.example/search?q=site%3awww.quillmarsh.example");
inline const QString newVersionArticleAddress = QStringLiteral("https://www.quillmarsh.example/?p=7883");
inline const QString supportEmailAddress = QStringLiteral("support@quillmarsh.example");
inline const QString zoningPlatformAddress = QStringLiteral("https://zoning.gdep.example/");

} // namespace vellacor::settings
