#include "webpages.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

QUrl pageOnSite(const char *path)
{
    // The site root is fixed at build time; only the fixed paths are appended.
    QUrl url(QStringLiteral(BRIVANTO_SITE));
    url.setPath(QLatin1String(path));
    return url;
}

} // namespace

namespace WebPages {

QUrl documentationPage()
{
    return pageOnSite("/brivanto/doc.html");
}

QUrl productPage()
{
    return pageOnSite("/brivanto/index.html");
}

void open(const QUrl &page)
{
    QDesktopServices::openUrl(page);
}

} // namespace WebPages
