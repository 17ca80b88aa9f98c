/*
 * Builds the product and how-to page addresses as HTTPS URLs on webHost.
 */
#include "core/help/web_pages.h"

QString productPageUrl()
{
    return QStringLiteral("https://") + QLatin1String(webHost) + QStringLiteral("/orvella.html");
}

QString howToPageUrl()
{
    return QStringLiteral("https://") + QLatin1String(webHost) + QStringLiteral("/how-to-orvella.html");
}
